/*
 * Keeps a shared list of character records and saves or loads them as plain values. Entries are
 * matched by the address of the record, not by id, so a holder and the record it wraps count as
 * the same character. Add and Remove raise OnCharacterListUpdated; SortById does not.
 */
#include "characters/NpcListData.h"

#include "characters/NpcData.h"
#include "foundation/save/SaveManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Parlune::Data {

// Unwraps a holder to its record. The result is null for an empty holder or another kind of model.
const Npc::NpcModel* NpcListData::RecordOf(const Types::INpcModel& npcModel) {
    if (const auto* holder = dynamic_cast<const Npc::NpcData*>(&npcModel)) {
        return holder->Model().get();
    }
    return dynamic_cast<const Npc::NpcModel*>(&npcModel);
}

void NpcListData::Add(std::shared_ptr<Npc::NpcModel> npcModel) {
    if (!npcModel) {
        throw std::invalid_argument("NpcListData::Add was given no character.");
    }
    // Null never gets in, which SortById and Save rely on when they dereference entries.
    // Duplicates are accepted.
    _npcModels.push_back(std::move(npcModel));
    OnCharacterListUpdated.Invoke();
}

void NpcListData::Add(Types::INpcModel& npcModel) {
    const Npc::NpcModel* record = RecordOf(npcModel);
    std::shared_ptr<Npc::NpcModel> shared =
        record != nullptr ? std::const_pointer_cast<Npc::NpcModel>(record->weak_from_this().lock()) : nullptr;
    if (!shared) {
        throw std::invalid_argument(
            "NpcListData::Add can only keep a character record made with std::make_shared<NpcModel>.");
    }
    Add(std::move(shared));
}

void NpcListData::Remove(const Types::INpcModel& npcModel) {
    const Npc::NpcModel* record = RecordOf(npcModel);
    auto found = std::find_if(_npcModels.begin(), _npcModels.end(),
                              [record](const auto& listed) { return listed.get() == record; });
    // Only the first match is erased, and the event below is raised even if nothing was found.
    if (found != _npcModels.end()) {
        _npcModels.erase(found);
    }
    OnCharacterListUpdated.Invoke();
}

bool NpcListData::Contains(const Types::INpcModel& npcModel) const {
    const Npc::NpcModel* record = RecordOf(npcModel);
    return record != nullptr && std::any_of(_npcModels.begin(), _npcModels.end(),
                                            [record](const auto& listed) { return listed.get() == record; });
}

void NpcListData::SortById() {
    // Stable, so records with equal ids keep their order.
    std::stable_sort(_npcModels.begin(), _npcModels.end(),
                     [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
}

void NpcListData::Save(std::string_view filename) const {
    std::vector<Npc::NpcModel> records;
    records.reserve(_npcModels.size());
    for (const auto& model : _npcModels) {
        // Copies the records themselves, since the saved form is a list of values, not pointers.
        records.push_back(*model);
    }
    Core::SaveManager::Save(SAVE_KEY, records, filename);
}

std::optional<std::vector<Npc::NpcModel>> NpcListData::Load(std::string_view filename) {
    // Tells "never saved" (nullopt) apart from a saved empty list.
    if (!Core::SaveManager::KeyExists(SAVE_KEY, filename)) {
        return std::nullopt;
    }
    return Core::SaveManager::Load<std::vector<Npc::NpcModel>>(SAVE_KEY, filename);
}

} // namespace Parlune::Data

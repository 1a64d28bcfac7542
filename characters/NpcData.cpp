/*
 * Guards access to a shared character record and swaps it on each fill, with both FillData forms
 * ending in the one that stores and announces it.
 */
#include "characters/NpcData.h"

#include <stdexcept>

namespace Parlune::Npc {

NpcModel& NpcData::Record() const {
    if (!_npcModel) {
        throw std::logic_error("NpcData '" + _assetName +
                               "' was read before any character was filled into it. Fill it first (FillData), "
                               "or test Model() before reading.");
    }
    return *_npcModel;
}

bool NpcData::AllStoriesFinished() const {
    const NpcModel& record = Record();
    // With three chapters, progress 3 is finished; with none, progress 0 already is.
    return record.StoryProgress() >= static_cast<int>(record.Chapters().size());
}

void NpcData::FillData(Types::INpcModel& npcModel) {
    if (auto* holder = dynamic_cast<NpcData*>(&npcModel)) {
        // Takes the other holder's record, so holders never nest; an empty holder passes null,
        // which the other overload rejects.
        FillData(holder->Model());
        return;
    }
    auto* record = dynamic_cast<NpcModel*>(&npcModel);
    std::shared_ptr<NpcModel> shared = record != nullptr ? record->weak_from_this().lock() : nullptr;
    if (!shared) {
        throw std::invalid_argument("NpcData '" + _assetName +
                                    "' can only wrap a character record made with std::make_shared<NpcModel>.");
    }
    FillData(std::move(shared));
}

void NpcData::FillData(std::shared_ptr<NpcModel> npcModel) {
    if (!npcModel) {
        throw std::invalid_argument("NpcData '" + _assetName + "' was filled with no character.");
    }
    _npcModel = std::move(npcModel);
    // Raised after the assignment, so handlers reading this holder see the new record.
    OnDataFilled.Invoke(*_npcModel);
}

} // namespace Parlune::Npc

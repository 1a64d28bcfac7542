#pragma once

#include "characters/NpcModel.h"
#include "foundation/utils/MulticastEvent.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Parlune::Data {

// A shared, ordered list of character records: the whole roster, the matched characters. Lists share
// their records with each other (std::shared_ptr) and test membership by identity.
//
// The roster list is what the character set saves: Save and Load write and read the records under the key
// "NpcList" of the named file (see Npc::NpcModel for the stored fields).
class NpcListData {
public:
    static constexpr std::string_view SAVE_KEY = "NpcList";

    // Raised by Add and Remove.
    MulticastEvent<> OnCharacterListUpdated;

    const std::vector<std::shared_ptr<Npc::NpcModel>>& NpcModels() const { return _npcModels; }

    // Empties the list; raises nothing.
    void Clear() { _npcModels.clear(); }
    // Appends the record, then raises OnCharacterListUpdated. The INpcModel form takes the record behind
    // a record or a holder (Npc::NpcData); a record that is not shared-owned is std::invalid_argument.
    void Add(std::shared_ptr<Npc::NpcModel> npcModel);
    void Add(Types::INpcModel& npcModel);
    // Removes the first occurrence of that record (a holder stands for its record), then raises
    // OnCharacterListUpdated, also when the record was not listed.
    void Remove(const Types::INpcModel& npcModel);
    bool Contains(const Types::INpcModel& npcModel) const;
    // Stable sort by Id ascending: equal ids keep their order.
    void SortById();

    // Writes every record under "NpcList" into the file.
    void Save(std::string_view filename) const;
    // The records stored under "NpcList" in the file, or nullopt when the key is missing (a list that cannot
    // be read comes back empty). The list of this asset is not touched.
    static std::optional<std::vector<Npc::NpcModel>> Load(std::string_view filename);

private:
    static const Npc::NpcModel* RecordOf(const Types::INpcModel& npcModel);

    std::vector<std::shared_ptr<Npc::NpcModel>> _npcModels;
};

} // namespace Parlune::Data

#pragma once

#include "foundation/types/NpcColorSet.h"

namespace Parlune {

// One authored colour set for list cells. Nothing in the game reads it.
class CellColorData {
public:
    const Npc::NpcColorSet& NpcColorSet() const { return _npcColorSet; }
    void SetNpcColorSet(const Npc::NpcColorSet& set) { _npcColorSet = set; }

private:
    Npc::NpcColorSet _npcColorSet;
};

} // namespace Parlune

#pragma once

#include "foundation/types/NpcColorSet.h"

#include <vector>

namespace Parlune {

// The colour sets handed out, in turn, to characters as they are matched (and again at every load).
// The sets are authored data; the position starts at the first set on every start of the application.
class GradientData {
public:
    // An empty list is authoring error: it is logged and treated as one white set.
    explicit GradientData(std::vector<Npc::NpcColorSet> gradients);

    // The set at the current position; the position then moves on, wrapping to the first set.
    Npc::NpcColorSet GetNextGradient();

    const std::vector<Npc::NpcColorSet>& Gradients() const { return _gradients; }

private:
    std::vector<Npc::NpcColorSet> _gradients;
    int _index = 0;
};

} // namespace Parlune

/*
 * Hands out colour sets in rotation from a list that the constructor keeps from being empty, as
 * the unchecked indexing needs.
 */
#include "characters/GradientData.h"

#include "foundation/utils/CollectionExtensions.h"
#include "platform/engine/Log.h"

namespace Parlune {

GradientData::GradientData(std::vector<Npc::NpcColorSet> gradients) : _gradients(std::move(gradients)) {
    if (_gradients.empty()) {
        Engine::Log::Error("GradientData has no colour set; every character gets white. Author at least one set.");
        _gradients.emplace_back();
    }
}

Npc::NpcColorSet GradientData::GetNextGradient() {
    // Copied before the index moves: three sets come out as 0, 1, 2, 0.
    const Npc::NpcColorSet set = _gradients[static_cast<size_t>(_index)];
    _index = Korvex::Extentions::CollectionExtensions::GetNextIndex(_gradients, _index);
    return set;
}

} // namespace Parlune

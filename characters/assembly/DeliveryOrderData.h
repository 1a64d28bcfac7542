#pragma once

#include <vector>

namespace Parlune::Remote {

// The deck-lock steps that fit this run's roster: the ids of the remote deck-lock elements smaller than the
// roster's size, ascending (repeats kept). Written once by the start-up roster assembly; the deck lock reads
// it. A shared data asset: it outlives the loading scene.
struct DeliveryOrderData {
    std::vector<int> Data;
};

} // namespace Parlune::Remote

#pragma once

namespace Parlune::Prototype {

// How a released drag ends: back to rest inside the thresholds, or flown out as a like or a nope.
enum class MoveResult { Move = 0, Like = 1, Dislike = 2 };

} // namespace Parlune::Prototype

#pragma once

namespace Parlune::Types {

// The unit of a play-time report, carried by IPlayTimeListener. Stored as 32-bit integers; never saved.
enum class PlayTimeChangeType : int {
    Seconds = 0,
    Minutes = 1,
    Hours = 2,
};

} // namespace Parlune::Types

#pragma once

namespace Parlune::Types {

// Carried by the record and restored by the load; the game never sets it. Stored as a 32-bit integer.
enum class NotifyOnlineStatus : int {
    Unknown = 0,
    Accepted = 1,
    Rejected = 2,
};

} // namespace Parlune::Types

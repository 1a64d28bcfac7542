#pragma once

namespace Parlune::Timers {

// How far the game clock can be trusted.
enum class InternetTimeState {
    Unknown = 0, // no time request yet
    Pending = 1, // a request was sent and no usable reply has been compared since
    Correct = 2, // the device clock is within one minute of internet time
    Broken = 3,  // the device clock is off by one minute or more
};

} // namespace Parlune::Timers

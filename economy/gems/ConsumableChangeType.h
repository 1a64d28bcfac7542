#pragma once

namespace Parlune::Types {

// Which way a counted resource changed.
enum class ConsumableChangeType : int {
    Addition = 0,
    Subtraction = 1,
};

} // namespace Parlune::Types

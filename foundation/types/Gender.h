#pragma once

namespace Parlune::Types {

// A person's gender: a character's (remote data, the record) and the player's choice of whom to meet.
// Stored as 32-bit integers.
enum class Gender : int {
    Male = 0,
    Female = 1,
    Unknown = 2,
};

} // namespace Parlune::Types

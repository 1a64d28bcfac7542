#pragma once

namespace Parlune::Types {

// The steps of a date, carried by IDateStateListener. Stored as 32-bit integers; never saved.
enum class DateState : int {
    Start = 0,       // The date's story is built and the date begins.
    End = 1,         // The date view finished its closing fade; the date is over.
    LoadFailed = 2,  // The date asset could not be loaded.
    DateRequest = 3, // The player tapped the date answer in a chat.
};

} // namespace Parlune::Types

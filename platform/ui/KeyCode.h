#pragma once

namespace Ui {

// The keys the game reads as keys (typing goes to input fields as text instead). Escape is also what the
// platform's back button sends.
enum class KeyCode {
    Escape,
    F1,
    F2,
    F3,
    F4,
};

} // namespace Ui

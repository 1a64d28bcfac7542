#pragma once

namespace Parlune::Tools {

// Where the photo gallery was opened from: a gallery button opens it at its first photo, a chat photo at
// the photo the player tapped.
enum class NavigationPlace {
    UNKNOWN = 0,
    BTN_SHOW_GALLERY = 1,
    BTN_CHAT_IMAGE = 2,
};

} // namespace Parlune::Tools

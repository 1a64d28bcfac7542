#pragma once

#include <string>

namespace Parlune::Types {

// The popups the popup manager can open by id. Stored as 32-bit integers; never saved.
enum class PopupId : int {
    DatingLoadFailPopup = 0,
    WelcomePopup = 1,
    ChatMasterChallengePopup = 2,
    OfferPopup = 3,
    RewardPopup = 4, // the reward popup and its relation and chapter-end kinds
    TiredOfAds = 5,
    PhotoBuyError = 6,
};

// The id's name ("DatingLoadFailPopup"); the number for a value outside the list.
std::string ToString(PopupId popupId);

} // namespace Parlune::Types

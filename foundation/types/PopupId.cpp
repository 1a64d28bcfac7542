/*
 * Maps popup ids to their names with a switch that has no default, which lets compilers warn when
 * a new id lacks a case.
 */
#include "foundation/types/PopupId.h"

namespace Parlune::Types {

std::string ToString(PopupId popupId) {
    switch (popupId) {
    case PopupId::DatingLoadFailPopup:
        return "DatingLoadFailPopup";
    case PopupId::WelcomePopup:
        return "WelcomePopup";
    case PopupId::ChatMasterChallengePopup:
        return "ChatMasterChallengePopup";
    case PopupId::OfferPopup:
        return "OfferPopup";
    case PopupId::RewardPopup:
        return "RewardPopup";
    case PopupId::TiredOfAds:
        return "TiredOfAds";
    case PopupId::PhotoBuyError:
        return "PhotoBuyError";
    }
    // Only a value cast from outside the list gets here: 9 gives "9".
    return std::to_string(static_cast<int>(popupId));
}

} // namespace Parlune::Types

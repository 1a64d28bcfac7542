/*
 * Turns a screen id into text, which the screen classes use in their log messages.
 */
#include "foundation/ui/GameScreenId.h"

namespace Parlune::Screens {

std::string ToString(GameScreenId screenId) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out an id added to the enum but not here.
    switch (screenId) {
    case GameScreenId::Login:
        return "Login";
    case GameScreenId::Avatar:
        return "Avatar";
    case GameScreenId::Select:
        return "Select";
    case GameScreenId::Profile:
        return "Profile";
    case GameScreenId::Store:
        return "Store";
    case GameScreenId::Match:
        return "Match";
    case GameScreenId::Chat:
        return "Chat";
    case GameScreenId::MatchList:
        return "MatchList";
    case GameScreenId::NpcProfile:
        return "NpcProfile";
    case GameScreenId::NpcPhoto:
        return "NpcPhoto";
    case GameScreenId::Undefined:
        return "Undefined";
    case GameScreenId::Dating:
        return "Dating";
    case GameScreenId::OnBoarding:
        return "OnBoarding";
    case GameScreenId::Achievement:
        return "Achievement";
    case GameScreenId::SecretLike:
        return "SecretLike";
    }
    // Reached only by a value that matches no enumerator, such as 15 cast to the enum, which gives
    // "15".
    return std::to_string(static_cast<int>(screenId));
}

} // namespace Parlune::Screens

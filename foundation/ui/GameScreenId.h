#pragma once

#include <array>
#include <string>

namespace Parlune::Screens {

// The screens of the main scene. Stored as 32-bit integers; never saved.
enum class GameScreenId : int {
    Login = 0,        // LoginScreen
    Avatar = 1,       // the player's portrait choice
    Select = 2,       // the card deck
    Profile = 3,      // the player's profile
    Store = 4,        // the store
    Match = 5,        // a new match
    Chat = 6,         // the chat with the selected character
    MatchList = 7,    // the matched characters
    NpcProfile = 8,   // a character's profile
    NpcPhoto = 9,     // the photo gallery
    Undefined = 10,   // no screen: what CurrentScreenId and PreviousScreenId answer when there is none
    Dating = 11,      // a date, over the chat
    OnBoarding = 12,  // the first-start story
    Achievement = 13, // the achievements
    SecretLike = 14,  // the secret admirer
};

// Every id that names a screen (all but Undefined), in value order.
inline constexpr std::array<GameScreenId, 14> ALL_GAME_SCREEN_IDS{
    GameScreenId::Login,       GameScreenId::Avatar,    GameScreenId::Select, GameScreenId::Profile,
    GameScreenId::Store,       GameScreenId::Match,     GameScreenId::Chat,   GameScreenId::MatchList,
    GameScreenId::NpcProfile,  GameScreenId::NpcPhoto,  GameScreenId::Dating, GameScreenId::OnBoarding,
    GameScreenId::Achievement, GameScreenId::SecretLike};

// The id's name as written above ("MatchList"); the number in decimal for a value outside the list.
std::string ToString(GameScreenId screenId);

} // namespace Parlune::Screens

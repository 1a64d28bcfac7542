#pragma once

#include <memory>

namespace Engine {
class GameObject;
}
namespace Parlune::Player {
class PlayerAvatarData;
}

namespace Parlune::App {

struct MainSceneScreens;

// The most characters a player name takes (code points), on the login and in the profile's rename.
inline constexpr int PLAYER_NAME_CHARACTER_LIMIT = 20;

// The player's own screens, built while the scene is built:
//  - the login screen's content: the view "PlayerInfoView" with the name input "InputName" (its text
//    "TxtInput"), the gender buttons "BtnMale" and "BtnFemale" with their marks "MaleGenderOn" and
//    "FemaleGenderOn", and the confirm button "BtnConfirm" (text "TxtConfirm") under it;
//  - the portrait screen: the grid "ChooseAvatar" of one choice per portrait of `portraits` ("Avatar0" ...,
//    each with its outline and its "ImgAvatar") and its confirm button "BtnAvatarConfirm" ("TxtAvatarConfirm");
//  - the profile screen: the portrait button "BtnPortrait" ("ImgPortrait", opens the portrait screen), the name
//    "TxtName", the hint "TxtTap" and the rename input "InputEditName" over them.
// Every text that shows the player's name has rich text off. Screens the layer lacks are skipped.
void BuildMainSceneProfile(const MainSceneScreens& screens, std::shared_ptr<const Player::PlayerAvatarData> portraits);

// The swipe screen's button to the player's profile, in its upper-left corner: "BtnProfile", showing the
// player's portrait ("ImgPlayerPortrait").
void BuildProfileButton(Engine::GameObject& screen);

} // namespace Parlune::App

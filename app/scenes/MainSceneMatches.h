#pragma once

#include "app/scenes/MainSceneScreens.h"

#include <memory>

namespace Parlune::Data {
class NpcListData;
}
namespace Parlune::Npc {
class NpcData;
}

namespace Parlune::App {

// The hearts of the match screen: how many rise, the seconds between two, how long each flies and the alpha it
// fades to.
inline constexpr int MATCH_HEART_COUNT = 7;
inline constexpr float MATCH_HEART_DELAY = 0.3f;
inline constexpr float MATCH_HEART_FLIGHT = 1.2f;
inline constexpr float MATCH_HEART_FADE = 0.15f;

// The contents of the three screens of the player's matches, wired to their screens:
//  - the match screen: title "TxtMatchTitle", the new match's card avatar "ImgMatch", the pulsing "BtnMatch"
//    (to the chat), the close button "BtnClose" (to the deck) and the hearts "MatchHearts" ("Heart1" ...);
//  - the match list: title "TxtMatchListTitle"; "NewChatPanel" with the row "NewChatList" of new matches (cells
//    "NewChatCell": "MatchRoot" with "ImgAvatar", "TxtName", "TxtTime" to the chat; "SecretRoot" to the
//    secret-like screen); "ActiveChatPanel" with "ActiveChatList" (cells "ActiveChatCell": "BtnSelect" to the
//    chat, "ImgAvatar", "TxtName", "TxtLastPhrase", "BadgeOnline", "BadgeOffline" with "TxtOfflineClock",
//    "NotifyRoot", "BtnPhotoGallery" to the gallery); the empty message "NoActiveChats";
//  - the character's profile (an overlay): "BtnBack", the card "ImgNpc" with "TxtNpcName" and the chips
//    "HashTag0" ..., and "TxtNpcDescription".
// `matchedNpc` is the character set's matched list, `selectedNpc` the selected character the profile shows.
void BuildMainSceneMatches(const MainSceneScreens& screens, std::shared_ptr<Data::NpcListData> matchedNpc,
                           std::shared_ptr<Npc::NpcData> selectedNpc);

} // namespace Parlune::App

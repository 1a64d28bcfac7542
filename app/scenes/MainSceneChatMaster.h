#pragma once

#include "app/scenes/MainSceneScreens.h"

#include <memory>

namespace Engine {
class GameObject;
}
namespace Parlune::Store {
class GemData;
}

namespace Parlune::App {

// The collect period of the scene's chat-master challenge: one day.
inline constexpr int CHAT_MASTER_COLLECT_PERIOD = 24 * 60 * 60;

// The chat-master popup under `canvas` ("ChatMasterChallengePopup"): its UI root "UiRoot" with the veil, and the
// sheet "Content" resting out of sight below the bottom edge until it slides up, with the band of title, header
// "TxtHeader" and countdown "TxtTimer", the close button "BtnClose" and six day tiles "Day1".."Day6" (each with
// "BtnCollect", "TxtDay", "TxtGemCount" and the looks "Locked", "Active", "Collected"). It pays into `wallet`
// and schedules its reminder through the screens' push scheduler. Built hidden.
void BuildChatMasterChallenge(Engine::GameObject& canvas, const MainSceneScreens& screens,
                              std::shared_ptr<Store::GemData> wallet);

} // namespace Parlune::App

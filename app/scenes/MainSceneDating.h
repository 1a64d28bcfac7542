#pragma once

#include <memory>

namespace Parlune {
namespace Chat {
class DatingContainer;
class DatingView;
} // namespace Chat
namespace Npc {
class NpcData;
}
namespace Store {
class GemData;
}
} // namespace Parlune

namespace Parlune::App {

struct MainSceneScreens;

// The contents of the Dating screen: the date's story model "DatingModel" and its view "DatingView" on one
// channel, reading the date from `container` (the one the date provider fills). The view holds, bottom to top:
// "Background", "NpcSprite", "NextNpcSprite", the bubbles "NpcMessage", "OtherMessage", "PlayerMessage",
// "NarratorMessage" (each with its "Text"), the choices "BtnFirstChoice" and "BtnSecondChoice" (with "Text" and
// the paid marker "PayedRoot" holding "TxtPrice"), "BtnFuther" and the cover "FadeImage"; the screen's loading
// spinner "Loading" is above it. `selectedNpc` gives the player's colours, `wallet` pays for the paid choices.
// Nothing is built when the screens have no Dating screen.
Chat::DatingView* BuildMainSceneDating(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc,
                                       std::shared_ptr<Store::GemData> wallet,
                                       std::shared_ptr<Chat::DatingContainer> container);

} // namespace Parlune::App

#pragma once

#include "conversations/DatingData.h"

#include <memory>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
} // namespace Ui
namespace Parlune {
namespace UI {
class DatingMessage;
class GradientDatingMessage;
} // namespace UI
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

// The look of a date scene under `view`, bottom to top, as the date and the onboarding conversation share it:
// "Background", "NpcSprite", "NextNpcSprite" (with `crossFade` only), the bubbles "NpcMessage", "OtherMessage",
// "PlayerMessage", "NarratorMessage" (each with its "Text"), the choices "BtnFirstChoice" and "BtnSecondChoice"
// (with "Text" and the paid marker "PayedRoot" holding "TxtPrice") and "BtnFuther"; and the black picture a
// story's "Background-black" asks for. The borrowed pointers live as long as the view.
struct DateStage {
    Ui::Image* Background = nullptr;
    Ui::Image* NpcSprite = nullptr;
    Ui::Image* NextNpcSprite = nullptr;
    UI::DatingMessage* NpcMessage = nullptr;
    UI::DatingMessage* OtherMessage = nullptr;
    UI::GradientDatingMessage* PlayerMessage = nullptr;
    UI::DatingMessage* NarratorMessage = nullptr;
    UI::GradientDatingMessage* BtnFirstChoice = nullptr;
    UI::GradientDatingMessage* BtnSecondChoice = nullptr;
    Ui::Button* BtnFuther = nullptr;
    Chat::SpriteRef BackgroundBlack;
};
DateStage BuildDateStage(Engine::GameObject& view, bool crossFade);
// The full-screen black cover "FadeImage" over what `view` holds so far.
Ui::Image& BuildDateCover(Engine::GameObject& view);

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
// The date's story model "DatingModel" and its full-screen view "DatingView" (as above) under `parent`, on one
// channel, reading the date from `container`: the Dating screen's contents, and the developer scene's date.
Chat::DatingView& BuildDatingView(Engine::GameObject& parent, std::shared_ptr<Npc::NpcData> selectedNpc,
                                  std::shared_ptr<Store::GemData> wallet,
                                  std::shared_ptr<Chat::DatingContainer> container);

} // namespace Parlune::App

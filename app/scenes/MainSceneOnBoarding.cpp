/*
 * Builds the contents of the onboarding screen and loads the story they play. A caller first gets
 * the data from the asset catalogue, then passes it to the builder, which creates one controller
 * and gives it to both the story model and the view, so the two share a channel. The view borrows
 * the look of the date stage and adds a tap hint, a cover and a skip button as further children.
 * Pointers to these objects are gathered in one parts structure, and the screen is given its view
 * last, once those parts are set.
 */
#include "app/scenes/MainSceneOnBoarding.h"

#include "app/scenes/MainSceneDating.h"
#include "app/scenes/MainScenePopups.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/SceneLayout.h"
#include "conversations/DatingController.h"
#include "conversations/DatingData.h"
#include "conversations/OnBoardingModel.h"
#include "conversations/onboarding/OnBoardingScreen.h"
#include "conversations/onboarding/OnBoardingView.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/ScaleAnimation.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <exception>
#include <string>

namespace Parlune::App {
namespace {

using SceneLayout::Placed;
using SceneLayout::Stretch;
using UI::Style;

constexpr const char* HAND_SPRITE = "TapHand";
constexpr const char* ONBOARDING_PREFIX = "OnBoarding";

// The hand's fingertip (near its picture's top centre) on the Further button, left of its arrow.
Engine::GameObject& ClickHand(Engine::GameObject& view) {
    Engine::GameObject& object = view.CreateChild("ImgClickHand");
    const float buttonCentreX = Style::SCREEN_MARGIN + Style::DATE_FURTHER_SIZE * 0.5f; // from the right edge
    const float size = Style::ONBOARDING_HAND_SIZE;
    // The offset is that of the hand's right edge. Say the button's centre is 100 from the
    // screen's right edge, the hand is 80 wide and the shift is 10: 100 - 40 + 10 = 70, which puts
    // the hand's centre at 110, that is 10 left of the button's centre.
    Placed(object, {1.0f, 0.0f}, {size, size}, {-(buttonCentreX - size * 0.5f + Style::ONBOARDING_HAND_SHIFT), 0.0f});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.LoadSprite(HAND_SPRITE);
    image.SetRaycastTarget(false); // the tap is the Further button's
    object.SetActive(false);
    return object;
}

Ui::Button& SkipButton(Engine::GameObject& view) {
    Engine::GameObject& object = view.CreateChild("BtnSkip");
    // Raised by half the height difference so that the pill shares a midline with a Further button
    // standing at SPACE_L. With heights 60 and 120 it is lifted by 30, and both midlines lie 60
    // above SPACE_L.
    Placed(object, {0.0f, 0.0f}, {Style::ONBOARDING_SKIP_WIDTH, Style::ONBOARDING_SKIP_HEIGHT},
           {Style::SCREEN_MARGIN, Style::SPACE_L + (Style::DATE_FURTHER_SIZE - Style::ONBOARDING_SKIP_HEIGHT) * 0.5f});
    Style::ApplyOnBoardingSkip(object.AddComponent<Ui::Image>());
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& caption = object.CreateChild("Text");
    Stretch(caption);
    Ui::Text& text = caption.AddComponent<Ui::Text>();
    Style::ApplyOnBoardingSkipText(text);
    text.SetText(Style::Bold("Skip"));
    return button;
}

UI::ScaleAnimation& FurtherPulse(Ui::Button& further) {
    Engine::GameObject& object = further.GetGameObject();
    // The pulse scales the button's own rect with a curve that begins and ends at 1, so a finished
    // pulse leaves the button at its normal size.
    UI::ScaleAnimation& pulse = object.AddComponent<UI::ScaleAnimation>();
    pulse.SetSettings(
        {1.0f, Style::ONBOARDING_FURTHER_PULSE_PAUSE, object.GetComponent<Ui::RectTransform>(), ButtonPulseCurve()});
    return pulse;
}

// The stage's objects carry the date's names; every part of the view is prefixed here, so that a search of the scene by
// name (the tools, the tests) finds the date's parts and the onboarding's apart.
void NameApart(Engine::GameObject& view) {
    // Only direct children are renamed: "BtnSkip" becomes "OnBoardingBtnSkip", but the "Text"
    // inside it keeps its name. A second call would add the prefix twice.
    for (size_t i = 0; i < view.ChildCount(); ++i) {
        Engine::GameObject& child = view.Child(i);
        child.SetName(std::string(ONBOARDING_PREFIX) + child.Name());
    }
}

} // namespace

std::shared_ptr<const Chat::DatingData> LoadOnBoardingData() {
    const Assets::ResourceLocation* location =
        Assets::AssetStore::Instance().FindLocation(ONBOARDING_ADDRESS, Chat::DatingData::ASSET_TYPE);
    if (location == nullptr) {
        Engine::Log::Error(std::string("The catalogue has no \"") + ONBOARDING_ADDRESS +
                           "\" story: the onboarding has nothing to play");
        return nullptr;
    }
    // A read failure becomes the same null as a missing entry, so a caller has one result to test.
    try {
        return Chat::DatingData::FromManifest(*location, Engine::Application::StreamingAssetsPath());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The onboarding's story cannot be read: ") + e.what());
        return nullptr;
    }
}

UI::OnBoardingView* BuildMainSceneOnBoarding(const MainSceneScreens& screens,
                                             std::shared_ptr<const Chat::DatingData> data) {
    const auto found = screens.ScreensById.find(Screens::GameScreenId::OnBoarding);
    if (found == screens.ScreensById.end()) {
        return nullptr;
    }
    // A null entry and a screen of another class both end in null here, before any object has been
    // created.
    auto* screen = dynamic_cast<Screens::OnBoardingScreen*>(found->second);
    if (screen == nullptr) {
        return nullptr;
    }
    Engine::GameObject& screenObject = screen->GetGameObject();
    auto controller = std::make_shared<Chat::DatingController>();
    // The model must take its copy of `data` before the std::move into the parts further down,
    // which leaves `data` empty.
    screenObject.CreateChild("OnBoardingModel").AddComponent<Chat::OnBoardingModel>(controller, data);

    Engine::GameObject& view = screenObject.CreateChild("OnBoardingView");
    Stretch(view);
    const DateStage stage = BuildDateStage(view, false);
    UI::OnBoardingView::Parts parts;
    parts.Background = stage.Background;
    parts.NpcSprite = stage.NpcSprite;
    parts.NpcMessage = stage.NpcMessage;
    parts.OtherMessage = stage.OtherMessage;
    parts.PlayerMessage = stage.PlayerMessage;
    parts.NarratorMessage = stage.NarratorMessage;
    parts.BtnFirstChoice = stage.BtnFirstChoice;
    parts.BtnSecondChoice = stage.BtnSecondChoice;
    parts.BtnFuther = stage.BtnFuther;
    parts.BtnFutherAnimation = &FurtherPulse(*stage.BtnFuther);
    parts.ImgClickHand = &ClickHand(view);
    // Child order matters here: the cover comes after the stage and the hand, and the skip button
    // after the cover, so that it stays on top.
    parts.FadeImage = &BuildDateCover(view);
    parts.BtnSkip = &SkipButton(view);
    // Walks the children that exist now, so a part created after this call would keep its plain
    // name.
    NameApart(view);
    parts.BackgroundBlack = stage.BackgroundBlack;
    parts.DatingData = std::move(data);
    parts.PlayerMessageColorA = Style::ONBOARDING_PLAYER_A;
    parts.PlayerMessageColorB = Style::ONBOARDING_PLAYER_B;
    UI::OnBoardingView& onBoardingView = view.AddComponent<UI::OnBoardingView>(controller);
    onBoardingView.SetParts(std::move(parts));
    screen->SetOnBoardingView(onBoardingView);
    return &onBoardingView;
}

} // namespace Parlune::App

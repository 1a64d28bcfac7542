/*
 * Builds a challenge scene for tests: a configuration double, a screen manager with four
 * placeholder screens, a wallet and a popup with six day buttons. A test calls LaunchChallenge or
 * StartLadder first, because the pointers behind the other helpers are set there. It then drives
 * the popup through Show, Pass, Collect and CloseTap, and reads the result through Open, States
 * and the text pointers. Game time and frame time are separate: Pass moves `now` and ticks the
 * popup, while Slide steps frames and leaves `now` as it is.
 */
#pragma once

#include "NotificationTestScene.h"
#include "economy/challenge/ChatMasterButton.h"
#include "economy/challenge/ChatMasterChallengePopup.h"
#include "economy/gems/GemData.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/PlaceholderScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace ChatMasterTesting {

using Parlune::Core::ChatMasterChallengePopup;
using Parlune::Screens::GameScreenId;
using Parlune::UI::ChatMasterButton;
using Parlune::UI::ChatMasterButtonState;

// The remote configuration with the value list the test chooses.
class FakeRemoteConfig : public Engine::Component, public Parlune::Remote::IRemoteConfig {
public:
    // ConfigData returns a reference to this member, so values changed here after the service is
    // registered are still seen through the interface.
    Parlune::Remote::RemoteConfigData Data = Parlune::Remote::RemoteConfigDefaults::LiveRecord();
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
    const Parlune::Remote::IRemoteConfigData& ConfigData() const override { return Data; }
    // The data is there from the start, so the handler is dropped without being called. Each
    // subscriber gets the token 0, and unsubscribing has nothing to undo.
    int SubscribeOnConfigInitialized(ConfigInitializedHandler) override { return 0; }
    void UnsubscribeOnConfigInitialized(int) override {}
    // The explicit template argument files the object under the interface, not under the fake's
    // own type; RemoveService has to name the same type to find it.
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<Parlune::Remote::IRemoteConfig>(this); }
    void UnregisterService() override {
        Parlune::Core::ServiceLocator::RemoveService<Parlune::Remote::IRemoteConfig>();
    }
};

// The chat-master popup with its six day buttons, a screen manager over the four screens it watches (the card
// screen first, as for a returning player), the wallet and the push scheduler, on a game clock the test moves.
class ChatMasterScene : public NotificationTesting::NotificationScene {
protected:
    void TearDown() override {
        // The clock set in LaunchChallenge captures this fixture, so it has to be cleared before
        // the fixture is destroyed; a later read of the time would otherwise use a dead object.
        Parlune::Timers::TimeManager::SetDeviceClockForTests(nullptr);
        NotificationScene::TearDown();
    }

    // A run of the game; the popup and the screen manager start on its first frame.
    void LaunchChallenge(int collectPeriod = 60, std::vector<int> values = {10, 15, 20, 25, 30, 40, 60}) {
        Launch();
        ApplySettings();
        // The lambda reads `now` at each call, so moving `now` in Pass is enough to move the time
        // for everything that asks TimeManager.
        Parlune::Timers::TimeManager::SetDeviceClockForTests([this] { return now; });
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Challenge");
        scene.CreateGameObject("RemoteConfig")
            .AddComponent<FakeRemoteConfig>()
            .Data.SetChatMasterChallengeValues(std::move(values));
        Engine::GameObject& managerObject = scene.CreateGameObject("ScreenManager");
        _screens = &managerObject.AddComponent<Parlune::Screens::ScreenManager>();
        for (GameScreenId id :
             {GameScreenId::Select, GameScreenId::Match, GameScreenId::MatchList, GameScreenId::Chat}) {
            Engine::GameObject& screen = managerObject.CreateChild(ToString(id));
            screen.AddComponent<Ui::RectTransform>();
            auto& placeholder = screen.AddComponent<Parlune::Screens::PlaceholderScreen>(id);
            placeholder.SetCanvasGroup(screen.AddComponent<Ui::CanvasGroup>());
            _screens->AddScreen(placeholder);
        }
        // The wallet is no component that a scene would enable, so Enable is called by hand. The
        // popup gets this same wallet below, which lets a test read the collected gems from it.
        gems = std::make_shared<Parlune::Store::GemData>();
        gems->Enable();

        Engine::GameObject& object = scene.CreateGameObject("ChatMasterChallengePopup");
        object.AddComponent<Ui::RectTransform>();
        Engine::GameObject& root = object.CreateChild("UiRoot");
        root.AddComponent<Ui::RectTransform>();
        ChatMasterChallengePopup::Parts parts;
        parts.Background = &root.AddComponent<Ui::Image>();
        Engine::GameObject& content = root.CreateChild("Content");
        parts.Content = &content.AddComponent<Ui::RectTransform>();
        // The content starts at its hidden height, the place of a closed popup, so an opening
        // slide has its full way to go.
        parts.Content->SetAnchoredPosition({0.0f, ChatMasterChallengePopup::HIDDEN_CONTENT_Y});
        parts.TxtTimer = &content.CreateChild("TxtTimer").AddComponent<Ui::Text>();
        parts.TxtHeader = &content.CreateChild("TxtHeader").AddComponent<Ui::Text>();
        parts.BtnClose = &content.CreateChild("BtnClose").AddComponent<Ui::Button>();
        for (int index = 0; index < 6; ++index) {
            // Names run from Day0 to Day5 and Index carries the same zero-based number, so
            // Collect(0) taps the first day.
            Engine::GameObject& day = content.CreateChild("Day" + std::to_string(index));
            day.AddComponent<Ui::RectTransform>();
            ChatMasterButton::Parts looks;
            looks.Index = index;
            looks.TxtGemCount = &day.CreateChild("TxtGemCount").AddComponent<Ui::Text>();
            looks.TxtDay = &day.CreateChild("TxtDay").AddComponent<Ui::Text>();
            // The clickable button sits on the day object itself, beside the ChatMasterButton
            // added below. Collect depends on this, because it looks for a Ui::Button on the
            // object that holds the ChatMasterButton.
            looks.BtnCollect = &day.AddComponent<Ui::Button>();
            looks.Locked = &day.CreateChild("Locked");
            looks.Active = &day.CreateChild("Active");
            looks.Collected = &day.CreateChild("Collected");
            auto& button = day.AddComponent<ChatMasterButton>();
            button.SetParts(looks);
            parts.Buttons.push_back(&button);
        }
        parts.CollectPeriod = collectPeriod;
        parts.Scheduler = _scheduler;
        parts.GemData = gems;
        // Only the inner root is switched off. The popup component goes on the outer object, which
        // stays active, so it can start and be ticked while nothing is shown.
        root.SetActive(false);
        _popup = &object.AddComponent<ChatMasterChallengePopup>();
        _popup->SetParts(parts);
        _popup->SetUiRoot(root);
        popupRef = _popup->Weak<ChatMasterChallengePopup>();
        _buttons = parts.Buttons;
        _timer = parts.TxtTimer;
        _header = parts.TxtHeader;
        _close = parts.BtnClose;
        Engine::FrameLoop::Step(0.02);
    }

    // Seconds of game time pass, then the clock ticks once.
    void Pass(double seconds) {
        now += Engine::TimeSpan::FromSeconds(seconds);
        // Before LaunchChallenge there is no popup and just the time moves. Afterwards
        // Pass(3600.0) is a single tick that finds an hour gone, not 3600 ticks.
        if (_popup != nullptr) {
            _popup->OnTimerTick();
        }
    }
    // Lets a slide run to its end.
    static void Slide() {
        // Thirty frames of 1/60 s make half a second of frame time; a slide that lasts longer
        // would still be moving when this returns.
        for (int frame = 0; frame < 30; ++frame) {
            Engine::FrameLoop::Step(1.0 / 60.0);
        }
    }
    void Show(GameScreenId id) { _screens->ShowScreen(id); }
    bool Open() const { return _popup->IsOpen(); }
    // The result follows the order of the buttons, so element 0 is the state of Day0 and element 5
    // that of Day5.
    std::vector<ChatMasterButtonState> States() const {
        std::vector<ChatMasterButtonState> states;
        for (const ChatMasterButton* button : _buttons) {
            states.push_back(button->State());
        }
        return states;
    }
    // The first launch's card screen has been shown and the first tick has reset the ladder to day 1; then a
    // later card screen opens the popup (its buttons listen from the next frame on).
    void StartLadder(int collectPeriod = 60) {
        LaunchChallenge(collectPeriod);
        Pass(1.0);
        Show(GameScreenId::Select);
        // These frames finish the opening slide and also give the buttons the frame they need
        // before they listen, so a test may call Collect right after StartLadder.
        Slide();
    }
    void Collect(int index) {
        // The click event is invoked directly, with no pointer or raycast involved. The index must
        // be 0 to 5, as the vector access does not check it.
        _buttons[static_cast<size_t>(index)]->GetGameObject().GetComponent<Ui::Button>()->OnClick().Invoke();
    }
    void CloseTap() { _close->OnClick().Invoke(); }

    std::shared_ptr<Parlune::Store::GemData> gems;
    Parlune::Screens::ScreenManager* _screens = nullptr;
    ChatMasterChallengePopup* _popup = nullptr;
    Engine::WeakRef<ChatMasterChallengePopup> popupRef; // empty once a completed challenge's popup is gone
    std::vector<ChatMasterButton*> _buttons;
    Ui::Text* _timer = nullptr;
    Ui::Text* _header = nullptr;
    Ui::Button* _close = nullptr;
};

} // namespace ChatMasterTesting

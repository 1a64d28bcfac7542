#pragma once

#include "characters/NotificationData.h"
#include "characters/player/PlayerAvatarData.h"
#include "characters/player/PlayerInfoService.h"
#include "foundation/components/DelayedEvent.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/tools/InternetConnection.h"
#include "foundation/ui/ControlPanel.h"
#include "foundation/ui/InputBlocker.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/LoginScreen.h"
#include "foundation/ui/PlaceholderScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/ToggleByScreen.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/common/FakePlayerInfo.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Parlune::Screens {
// Failure messages name the screen.
inline void PrintTo(GameScreenId id, std::ostream* os) {
    *os << ToString(id);
}
} // namespace Parlune::Screens

namespace ScreenTesting {

using Parlune::Screens::GameScreen;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;

// Every navigation event, as text: "before Chat", "show Chat", "show Dating overlay".
class NavigationRecorder {
public:
    NavigationRecorder() {
        _before = ScreenManager::OnBeforeShowScreen().AddListener(
            [this](GameScreenId id) { events.push_back("before " + ToString(id)); });
        _show = ScreenManager::OnShowScreen().AddListener([this](GameScreenId id, bool isOverlay) {
            events.push_back("show " + ToString(id) + (isOverlay ? " overlay" : ""));
        });
    }
    ~NavigationRecorder() {
        ScreenManager::OnBeforeShowScreen().RemoveListener(_before);
        ScreenManager::OnShowScreen().RemoveListener(_show);
    }
    NavigationRecorder(const NavigationRecorder&) = delete;
    NavigationRecorder& operator=(const NavigationRecorder&) = delete;

    std::vector<std::string> events;

private:
    Ui::UiEvent<GameScreenId>::Token _before = 0;
    Ui::UiEvent<GameScreenId, bool>::Token _show = 0;
};

using FakePlayerInfo = Testing::FakePlayerInfo;

// What the scene of a test is made of.
struct Layout {
    std::string playerName = "Odalie";
    // The game's own profile service, loading the name saved in "PlayerData.sav", instead of a fake.
    bool savedProfile = false;
    // The screens under the manager, in registration order; every screen id by default.
    std::vector<GameScreenId> screens;
    float matchDelay = 1.0f;
};

// A main scene's screen layer, loaded the way the game loads scenes (one activation batch), over a fresh
// runtime: a canvas with a full-screen object per screen, the bottom bar with its named buttons and badges,
// the input blocker and the connection screen, and the screen manager with its delayed match link.
class ScreenScene : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.02;

    void SetUp() override {
        ResetRuntime();
        static std::atomic<int> counter{0};
        _folder = std::filesystem::temp_directory_path() /
                  ("parlune-screens-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Engine::Application::SetPersistentDataPath(_folder);
        Engine::Settings::Current().Set("save.passPhrase", "screens-test-phrase");
    }
    void TearDown() override {
        ResetRuntime();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    static void ResetRuntime() { Engine::ProcessState::ResetAll(); }

    // Builds and loads the scene; `extra` adds to the scene while it is built. The first frame runs.
    void Load(Layout layout, const std::function<void(Engine::Scene&)>& extra = {}) {
        if (layout.screens.empty()) {
            layout.screens.assign(Parlune::Screens::ALL_GAME_SCREEN_IDS.begin(),
                                  Parlune::Screens::ALL_GAME_SCREEN_IDS.end());
        }
        Engine::SceneManager::RegisterScene("ScreenTest", [this, layout, extra](Engine::Scene& scene) {
            Build(scene, layout);
            if (extra) {
                extra(scene);
            }
        });
        _scene = Engine::SceneManager::LoadScene("ScreenTest");
        Engine::FrameLoop::Step(FRAME);
    }

    ScreenManager& Manager() const { return *_manager; }
    GameScreen& ScreenOf(GameScreenId id) const { return *_screens.at(id).front(); }
    const std::vector<GameScreen*>& ScreensOf(GameScreenId id) const { return _screens.at(id); }
    Engine::GameObject& Find(const std::string& path) const { return *_scene->Find(path); }
    Parlune::NotificationData& Notifications() const { return *_notificationData; }
    Ui::CanvasGroup& BarGroup() const { return *Find("Canvas/ControlPanel").GetComponent<Ui::CanvasGroup>(); }
    bool BarShown() const { return BarGroup().Alpha() == 1.0f && BarGroup().BlocksRaycasts(); }
    bool Active(const std::string& path) const { return Find(path).ActiveSelf(); }
    bool Tap(const std::string& path) const { return Ui::EventSystem::Tap(Find(path)); }
    static bool Shown(const GameScreen& screen) {
        return screen.IsScreenActive() && screen.CanvasGroup()->Alpha() == 1.0f &&
               screen.CanvasGroup()->BlocksRaycasts() && screen.CanvasGroup()->Interactable();
    }
    static bool Hidden(const GameScreen& screen) {
        return !screen.IsScreenActive() && screen.CanvasGroup()->Alpha() == 0.0f &&
               !screen.CanvasGroup()->BlocksRaycasts() && !screen.CanvasGroup()->Interactable();
    }

    Engine::Scene* _scene = nullptr;
    std::filesystem::path _folder;

private:
    static Ui::RectTransform& Stretch(Engine::GameObject& object) {
        auto& rect = object.AddComponent<Ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return rect;
    }

    void Build(Engine::Scene& scene, const Layout& layout) {
        _screens.clear();
        Engine::GameObject& managerObject = scene.CreateGameObject("ScreenManager");
        _manager = &managerObject.AddComponent<ScreenManager>();
        if (layout.savedProfile) {
            // After the manager in the scene on purpose: only the execution order loads the name in time.
            auto portrait = std::make_shared<const Assets::Sprite>(Assets::Sprite{"Fox", nullptr});
            scene.CreateGameObject("PlayerInfo")
                .AddComponent<Parlune::Services::PlayerInfoService>()
                .SetPlayerAvatarData(std::make_shared<Parlune::Player::PlayerAvatarData>(
                    std::vector<Parlune::Player::PlayerAvatarData::Picture>{portrait}));
        } else {
            scene.CreateGameObject("PlayerInfo").AddComponent<FakePlayerInfo>().name = layout.playerName;
        }

        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        Engine::GameObject& screens = canvas.CreateChild("Screens");
        Stretch(screens);
        for (GameScreenId id : layout.screens) {
            Engine::GameObject& object = screens.CreateChild(ToString(id) + "Screen");
            Stretch(object);
            object.AddComponent<Ui::Image>();
            auto& group = object.AddComponent<Ui::CanvasGroup>();
            GameScreen& screen = id == GameScreenId::Login
                                     ? static_cast<GameScreen&>(object.AddComponent<Parlune::Screens::LoginScreen>())
                                     : object.AddComponent<Parlune::Screens::PlaceholderScreen>(id);
            screen.SetCanvasGroup(group);
            _manager->AddScreen(screen);
            _screens[id].push_back(&screen);
        }
        BuildBar(canvas);

        Engine::GameObject& blocker = canvas.CreateChild("InputBlocker");
        Stretch(blocker);
        Engine::GameObject& panel = blocker.CreateChild("BlockPanel");
        auto& panelRect = Stretch(panel);
        panel.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear());
        panel.SetActive(false);
        blocker.AddComponent<Parlune::UI::InputBlocker>().SetBlockPanel(panelRect);

        Engine::GameObject& connection = canvas.CreateChild("ConnectionScreen");
        Stretch(connection);
        connection.SetActive(false);
        _manager->SetConnectionScreen(connection);

        Engine::GameObject& matchLink = managerObject.CreateChild("ShowMatchScreenDelayed");
        auto& delayed = matchLink.AddComponent<Korvex::DelayedEvent>(layout.matchDelay);
        auto& link = matchLink.AddComponent<Parlune::Screens::LinkToScreen>(GameScreenId::Match);
        delayed.OnEvent = [&link] { link.GoToScreen(); };
        _manager->SetShowMatchScreenDelayed(delayed);
    }

    void BuildBar(Engine::GameObject& canvas) {
        Engine::GameObject& bar = canvas.CreateChild("ControlPanel");
        auto& rect = bar.AddComponent<Ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({0, 110});
        auto& group = bar.AddComponent<Ui::CanvasGroup>();
        Parlune::UI::ControlPanel::Parts parts;
        parts.CanvasGroup = &group;
        const std::pair<const char*, GameScreenId> buttons[] = {{"BtnStore", GameScreenId::Store},
                                                                {"BtnSelect", GameScreenId::Select},
                                                                {"BtnChat", GameScreenId::MatchList}};
        for (int slot = 0; slot < 3; ++slot) {
            Engine::GameObject& object = bar.CreateChild(buttons[slot].first);
            auto& buttonRect = object.AddComponent<Ui::RectTransform>();
            buttonRect.SetAnchorMin({slot / 3.0f, 0});
            buttonRect.SetAnchorMax({(slot + 1) / 3.0f, 1});
            buttonRect.SetSizeDelta({0, 0});
            object.AddComponent<Ui::Image>();
            auto& button = object.AddComponent<Ui::Button>();
            Engine::GameObject& icon = object.CreateChild("Icon");
            Engine::GameObject& iconActive = object.CreateChild("IconActive");
            auto& toggle = object.AddComponent<Parlune::Screens::ToggleByScreen>();
            toggle.SetObjects(icon, iconActive);
            toggle.SetTargetScreen(buttons[slot].second);
            parts.Togleables.push_back(&toggle);
            Engine::GameObject& badge = object.CreateChild("Badge");
            badge.SetActive(false);
            (slot == 0 ? parts.BtnStore : slot == 1 ? parts.BtnSelect : parts.BtnChat) = &button;
            (slot == 0 ? parts.NotifyStore : slot == 1 ? parts.NotifyProfile : parts.NotifyChat) = &badge;
        }
        Engine::GameObject& count = parts.NotifyChat->CreateChild("TxtNotifyChatCount");
        parts.TxtNotifyChatCount = &count.AddComponent<Ui::Text>();
        auto& panel = bar.AddComponent<Parlune::UI::ControlPanel>();
        panel.SetParts(parts);
        _notificationData = std::make_shared<Parlune::NotificationData>();
        panel.SetNotificationData(_notificationData);
    }

    ScreenManager* _manager = nullptr;
    std::map<GameScreenId, std::vector<GameScreen*>> _screens;
    std::shared_ptr<Parlune::NotificationData> _notificationData;
};

} // namespace ScreenTesting

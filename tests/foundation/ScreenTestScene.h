#pragma once

#include "app/scenes/MainSceneScreens.h"
#include "characters/player/PlayerAvatarData.h"
#include "characters/player/PlayerInfoService.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/tools/InternetConnection.h"
#include "foundation/types/NotificationData.h"
#include "foundation/ui/ControlPanel.h"
#include "foundation/ui/InputBlocker.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/PlaceholderScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/ToggleByScreen.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/common/FakePlayerInfo.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>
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
            [this](GameScreenId id) { Events.push_back("before " + ToString(id)); });
        _show = ScreenManager::OnShowScreen().AddListener([this](GameScreenId id, bool isOverlay) {
            Events.push_back("show " + ToString(id) + (isOverlay ? " overlay" : ""));
        });
    }
    ~NavigationRecorder() {
        ScreenManager::OnBeforeShowScreen().RemoveListener(_before);
        ScreenManager::OnShowScreen().RemoveListener(_show);
    }
    NavigationRecorder(const NavigationRecorder&) = delete;
    NavigationRecorder& operator=(const NavigationRecorder&) = delete;

    std::vector<std::string> Events;

private:
    Ui::UiEvent<GameScreenId>::Token _before = 0;
    Ui::UiEvent<GameScreenId, bool>::Token _show = 0;
};

using FakePlayerInfo = Testing::FakePlayerInfo;

// What the scene of a test is made of.
struct Layout {
    std::string PlayerName = "Odalie";
    // The game's own profile service, loading the name saved in "PlayerData.sav", instead of a fake.
    bool SavedProfile = false;
    // Empty: the main scene's screen layer as the game builds it. Otherwise a bare screen manager with only
    // these screens, in registration order (repeats allowed), for the cases the game's scene never has.
    std::vector<GameScreenId> Screens;
};

// A main scene's screen layer built by the game's own builder and loaded the way the game loads scenes (one
// activation batch), over a fresh runtime and the game's own content catalogue (the bar's icons load from it),
// with a player profile beside it.
class ScreenScene : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.02;

    void SetUp() override {
        ResetRuntime();
        _folder = _tempFolder.Path();
        _tempFolder.UseAsDataFolder("screens-test-phrase");
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
    }
    void TearDown() override { ResetRuntime(); }

    static void ResetRuntime() { Engine::ProcessState::ResetAll(); }

    // Builds and loads the scene; `extra` adds to the scene while it is built. The first frame runs.
    void Load(Layout layout, const std::function<void(Engine::Scene&)>& extra = {}) {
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
    Testing::TestFolder _tempFolder{"screens"};
    std::filesystem::path _folder;

private:
    void Build(Engine::Scene& scene, const Layout& layout) {
        _screens.clear();
        _notificationData = std::make_shared<Parlune::NotificationData>();
        if (layout.Screens.empty()) {
            Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
            canvas.AddComponent<Ui::Canvas>();
            const Parlune::App::MainSceneScreens built =
                Parlune::App::BuildMainSceneScreens(scene, canvas, _notificationData);
            _manager = built.Manager;
            for (const auto& [id, screen] : built.ScreensById) {
                _screens[id].push_back(screen);
            }
        } else {
            _manager = &scene.CreateGameObject("ScreenManager").AddComponent<ScreenManager>();
            Engine::GameObject& screens = scene.CreateGameObject("Canvas").CreateChild("Screens");
            for (GameScreenId id : layout.Screens) {
                Engine::GameObject& object = screens.CreateChild(ToString(id) + "Screen");
                auto& group = object.AddComponent<Ui::CanvasGroup>();
                auto& screen = object.AddComponent<Parlune::Screens::PlaceholderScreen>(id);
                screen.SetCanvasGroup(group);
                _manager->AddScreen(screen);
                _screens[id].push_back(&screen);
            }
        }
        // After the manager in the scene on purpose: only the execution order loads the name in time.
        if (layout.SavedProfile) {
            auto portrait = std::make_shared<const Assets::Sprite>(Assets::Sprite{"Fox", nullptr});
            scene.CreateGameObject("PlayerInfo")
                .AddComponent<Parlune::Services::PlayerInfoService>()
                .SetPlayerAvatarData(std::make_shared<Parlune::Player::PlayerAvatarData>(
                    std::vector<Parlune::Player::PlayerAvatarData::Picture>{portrait}));
        } else {
            scene.CreateGameObject("PlayerInfo").AddComponent<FakePlayerInfo>().Name = layout.PlayerName;
        }
    }

    ScreenManager* _manager = nullptr;
    std::map<GameScreenId, std::vector<GameScreen*>> _screens;
    std::shared_ptr<Parlune::NotificationData> _notificationData;
};

} // namespace ScreenTesting

// Cost of one frame of the assembled main scene, headless, with the sample content: the game boots as it does
// for a player (fresh data folder, fast mode) until the main scene's first frame, then frames of 1/60 s are
// stepped: updates, routines, tweens and the canvas layout. The screen layer (screens, bottom bar, input
// blocker, connection screen, notification service) is part of the scene; the navigation variant also taps a
// bar button every frame, which switches the base screen and raises the navigation events.
#include "app/ParluneApp.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A booted game whose main scene has run its first frame; the data folder goes with it.
class BootedGame {
public:
    BootedGame() {
        Engine::Log::SetEchoToStderr(false);
        _folder = std::filesystem::temp_directory_path() / ("parlune-mainframe-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        Engine::ProcessState::ResetAll();
        std::string error;
        _app = std::make_unique<Parlune::App::ParluneApp>(
            *Parlune::App::AppOptions::Parse({"--headless", "--fast", "--data-dir", _folder.string()}, error));
        if (!_app->Boot()) {
            return;
        }
        for (int frames = 0; !_app->MainSceneStarted() && frames < 10000; ++frames) {
            Parlune::App::ParluneApp::WaitForRequestsInFlight();
            _app->Step(Parlune::App::ParluneApp::FAST_STEP_SECONDS);
        }
        // A few more frames: the scene settles (first screen, first connectivity answer).
        for (int frames = 0; frames < 120; ++frames) {
            Engine::FrameLoop::Step(FRAME);
        }
        _ready = _app->MainSceneStarted() && Parlune::Screens::ScreenManager::Instance() != nullptr;
    }
    ~BootedGame() {
        _app.reset();
        Engine::ProcessState::ResetAll();
        std::filesystem::remove_all(_folder);
        Engine::Log::SetEchoToStderr(true);
    }
    bool Ready() const { return _ready; }
    Engine::GameObject* Find(const char* path) const {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->Find(path) : nullptr;
    }

private:
    std::filesystem::path _folder;
    std::unique_ptr<Parlune::App::ParluneApp> _app;
    bool _ready = false;
};

void BM_MainSceneFrame(benchmark::State& state) {
    BootedGame game;
    if (!game.Ready()) {
        state.SkipWithError("the main scene with its screens did not start");
        return;
    }
    for (auto _ : state) {
        Engine::FrameLoop::Step(FRAME);
    }
    state.counters["tweens"] = Tween::Tweens::ActiveCount();
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameWithNavigation(benchmark::State& state) {
    BootedGame game;
    Engine::GameObject* chat = game.Find("Canvas/ControlPanel/BtnChat");
    Engine::GameObject* store = game.Find("Canvas/ControlPanel/BtnStore");
    Parlune::Screens::ScreenManager* manager = Parlune::Screens::ScreenManager::Instance();
    if (!game.Ready() || chat == nullptr || store == nullptr) {
        state.SkipWithError("the main scene with its screens did not start");
        return;
    }
    // The bar is shown on the card deck, the store and the match list: the taps alternate between the last two.
    manager->ShowScreen(Parlune::Screens::GameScreenId::Select);
    bool toChat = true;
    for (auto _ : state) {
        Ui::EventSystem::Tap(toChat ? *chat : *store);
        toChat = !toChat;
        Engine::FrameLoop::Step(FRAME);
    }
    if (manager->CurrentScreenId() != Parlune::Screens::GameScreenId::MatchList &&
        manager->CurrentScreenId() != Parlune::Screens::GameScreenId::Store) {
        state.SkipWithError("the bar's taps did not navigate");
    }
}
BENCHMARK(BM_MainSceneFrameWithNavigation)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

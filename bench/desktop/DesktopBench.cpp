// Frame cost of the desktop front end, off screen with the software renderer (the slowest path a player
// meets): a whole frame of the real game's loading scene (events, the game's frame, drawing), and the drawing
// alone of a busy screen of rounded cards, gradients and text.
#include "app/AppOptions.h"
#include "app/ParluneApp.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Both benchmarks open their runner with these options; only the off-screen flag is changed, the
// rest stay at the runner's defaults.
Desktop::DesktopRunner::Options Offscreen() {
    Desktop::DesktopRunner::Options options;
    options.Window.Offscreen = true;
    return options;
}

// The game's data folder for one benchmark, removed with what the game wrote into it.
class BenchDataFolder {
public:
    // The process id in the name keeps two benches running at once apart. A folder left behind by
    // an earlier process with the same id is deleted first, so the game starts with no saved data.
    BenchDataFolder()
        : _path(std::filesystem::temp_directory_path() / ("parlune-desktop-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
    }
    ~BenchDataFolder() {
        // The overload that fills an error code does not report a failed delete by throwing; an
        // exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder in its own destructor while the first object still hands out
    // its path.
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void BM_LoadingSceneFrame(benchmark::State& state) {
    Engine::ProcessState::ResetAll();
    // Declared before the app and the runner, so it is destroyed after both, on the early returns
    // too: the folder goes only once the game that writes into it is gone.
    const BenchDataFolder data;
    Parlune::App::AppOptions options;
    options.DataDir = data.Path();
    options.ContentDir = Parlune::App::AppOptions::DefaultContentDir();
    options.SettingsFile = Parlune::App::AppOptions::DefaultSettingsFile();
    Parlune::App::ParluneApp app(options);
    if (!app.Boot()) {
        state.SkipWithError("the game did not boot");
        return;
    }
    Desktop::DesktopRunner runner(Offscreen());
    std::string error;
    if (!runner.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        // With no manual time set, the library's clock covers the whole call. The step is fixed at
        // 1/60 s, so game time advances equally per iteration however long the drawing takes.
        runner.Frame(1.0 / 60.0, [&](double delta) { app.Step(delta); });
    }
    state.counters["max_ms"] = runner.MaxFrameSeconds() * 1000.0;
    runner.Close();
    app.Shutdown();
}
BENCHMARK(BM_LoadingSceneFrame)->Unit(benchmark::kMillisecond);

// Boots no game: a scene is built by hand, untimed, and the loop calls only the drawing, without
// events or a frame step.
void BM_DrawBusyScreen(benchmark::State& state) {
    Engine::ProcessState::ResetAll();
    Desktop::DesktopRunner runner(Offscreen());
    std::string error;
    if (!runner.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::GameObject& canvas = Engine::SceneManager::CreateScene("Bench").CreateGameObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    for (int i = 0; i < 12; ++i) {
        Engine::GameObject& card = canvas.CreateChild("Card");
        auto& rect = card.AddComponent<Ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        // Cards are 90 high and placed every 100, which leaves gaps of 10: card 0 starts at 40,
        // card 3 at 340, and the last, card 11, at 1140.
        rect.SetAnchoredPosition({40.0f, 40.0f + 100.0f * static_cast<float>(i)});
        rect.SetSizeDelta({640, 90});
        Ui::Image& image = card.AddComponent<Ui::Image>();
        image.SetCornerRadii({30, 30, 30, 30});
        image.SetOutline({0.9f, 0.85f, 0.83f, 1}, 2);
        card.AddComponent<Ui::Gradient>().SetColors({1, 0.97f, 0.95f, 1}, {1, 0.9f, 0.87f, 1});
        Engine::GameObject& label = card.CreateChild("Label");
        auto& labelRect = label.AddComponent<Ui::RectTransform>();
        labelRect.SetAnchorMin({0, 0});
        labelRect.SetAnchorMax({1, 1});
        // With anchors stretched over the whole card, the size is relative to it: 640 - 40 by 90 -
        // 20 gives a label of 600 by 70.
        labelRect.SetSizeDelta({-40, -20});
        label.AddComponent<Ui::Text>().SetText("Message number " + std::to_string(i) + " <b>with bold</b> words");
    }
    for (auto _ : state) {
        runner.Render();
    }
    // The loop changes nothing in the scene, so the last draw's count stands for the others.
    state.counters["triangles"] = runner.Renderer().LastCounts().Triangles;
    runner.Close();
    Engine::ProcessState::ResetAll();
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Start-up time of the assembled game, headless, with the sample content and a fresh data folder each time:
// from the boot (settings, catalogue, scenes) to the main scene's first frame, frames stepped back to back at
// the fixed step (each waiting for the file reads in flight, as the game's fast mode does). Run with
// --benchmark_repetitions to get the median.
#include "app/ParluneApp.h"
#include "bench/app/BenchGame.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

void BM_StartupToMainSceneFirstFrame(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const auto folder = Bench::BenchGame::DataFolder("startup");
    const Parlune::App::AppOptions options = Bench::BenchGame::Options(folder);
    int frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        Engine::ProcessState::ResetAll();
        const auto start = std::chrono::steady_clock::now();
        {
            Parlune::App::ParluneApp app(options);
            if (!app.Boot()) {
                state.SkipWithError("the game did not boot");
                break;
            }
            frames = Bench::BenchGame::StepUntilMainSceneStarts(app);
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            if (!app.MainSceneStarted()) {
                state.SkipWithError("the main scene never started");
                break;
            }
        }
    }
    state.counters["frames"] = frames;
    Engine::ProcessState::ResetAll();
    std::filesystem::remove_all(folder);
    Engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_StartupToMainSceneFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();

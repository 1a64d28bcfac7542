// The cost of one achievement increment: the manager adds 1 and writes its whole file, nine achievements of
// three levels each (36 keys), every key one save of the store (encrypt, write, flush, rename, folder flush).
#include "economy/achievements/Achievement.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementProvider.h"
#include "economy/gems/GemData.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Parlune::AchievementSystem;

// No game boots here, so the function sets up the folder, data path, pass phrase and components
// itself. The library may call it several times while choosing an iteration count, and each call
// begins with an empty folder.
void BM_AchievementIncrement(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("parlune-achievement-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Comes before the data path and the pass phrase are set, so the reset cannot undo them.
    Engine::ProcessState::ResetAll();
    Engine::Application::SetPersistentDataPath(folder);
    Engine::Settings::Current().Set("save.passPhrase", "achievement-bench-phrase");
    {
        std::vector<Achievement> achievements;
        // Types 0 to 8 inclusive make the nine achievements, each given the same three levels.
        for (int type = 0; type <= 8; ++type) {
            achievements.emplace_back(static_cast<AchievementType>(type), "Do it # times",
                                      std::vector<AchievementLevel>{{1, 5}, {5, 15}, {15, 40}});
        }
        auto gems = std::make_shared<Parlune::Store::GemData>();
        gems->Enable();
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Bench").CreateGameObject("Achievements");
        // The provider has its list before the manager joins the same object, and the gems are set
        // before the first frame is stepped, so start-up work in that frame finds both.
        object.AddComponent<AchievementProvider>().SetAchievements(std::move(achievements));
        AchievementManager& manager = object.AddComponent<AchievementManager>();
        manager.SetGemData(gems);
        Engine::FrameLoop::Step(0.02);
        for (auto _ : state) {
            // Progress carries over between iterations: the value keeps growing, and each call
            // saves again.
            manager.AddAchievementValue(AchievementType::GetMactches, 1);
        }
        // Read while the folder still exists; this overload throws if the file is missing.
        state.counters["file_bytes"] = double(std::filesystem::file_size(folder / "Achievements"));
        Engine::ProcessState::ResetAll();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AchievementIncrement)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

#include "platform/engine/Component.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <benchmark/benchmark.h>

namespace {

// A component with a little per-frame work, as the game's views and timers have.
class Ticker : public Engine::Component {
public:
    void Update() override { _elapsed += Engine::Time::DeltaTime(); }
    float Elapsed() const { return _elapsed; }

private:
    float _elapsed = 0.0f;
};

// One frame of a scene of `components` components with Update, spread 10 per object.
void BM_FrameOfUpdatingComponents(benchmark::State& state) {
    Engine::ProcessState::ResetAll();
    const int components = static_cast<int>(state.range(0));
    auto& scene = Engine::SceneManager::CreateScene("Bench");
    Ticker* last = nullptr;
    for (int i = 0; i < components; i += 10) {
        auto& object = scene.CreateGameObject("Object");
        for (int j = 0; j < 10 && i + j < components; ++j) {
            last = &object.AddComponent<Ticker>();
        }
    }
    Engine::FrameLoop::Step(1.0 / 60); // Starts
    for (auto _ : state) {
        Engine::FrameLoop::Step(1.0 / 60);
    }
    benchmark::DoNotOptimize(last->Elapsed());
    state.SetItemsProcessed(state.iterations() * components);
    Engine::ProcessState::ResetAll();
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(1000)->Arg(10000);

} // namespace

BENCHMARK_MAIN();

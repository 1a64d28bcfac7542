// Ink runtime speed on the long benchmark stories: story load, whole playthroughs (policy "first": always
// choice 0; policy "lcg": the pseudo-random picks of the benchmark rules) and state save/load cost.
// bench/ink/compare.sh runs this next to the same playthroughs under inkjs.

#include "platform/ink/Story.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const STORIES[] = {"the_intercept", "swindlestones", "pontoon_example", "synthetic_dates"};

const std::string& StoryJson(int story) {
    static std::vector<std::string> cache(std::size(STORIES));
    std::string& json = cache[static_cast<size_t>(story)];
    if (json.empty()) {
        std::ifstream in(std::string(PARLUNE_SOURCE_DIR) + "/bench/ink/stories/" + STORIES[story] + ".json",
                         std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        json = text.str();
    }
    return json;
}

// One playthrough by the benchmark rules; returns the number of Continue() calls. `onChoice` runs after
// every choice is taken.
template <typename OnChoice>
int Playthrough(Ink::Story& story, int k, bool lcg, OnChoice&& onChoice) {
    story.ResetState();
    story.SetStorySeed(k);
    story.SetPreviousRandom(0);
    uint64_t x = 1000 + static_cast<uint64_t>(k);
    int steps = 0;
    for (;;) {
        while (story.CanContinue()) {
            benchmark::DoNotOptimize(story.Continue());
            benchmark::DoNotOptimize(story.CurrentTags().size());
            ++steps;
        }
        std::vector<Ink::Choice> choices = story.CurrentChoices();
        if (choices.empty())
            return steps;
        int pick = 0;
        if (lcg) {
            x = (x * 1103515245u + 12345u) % (uint64_t{1} << 31);
            pick = static_cast<int>(x % choices.size());
        }
        story.ChooseChoiceIndex(pick);
        onChoice(story);
    }
}

void BM_Load(benchmark::State& state) {
    const std::string& json = StoryJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Ink::Story story(json);
        benchmark::DoNotOptimize(story.CanContinue());
    }
    state.SetLabel(STORIES[state.range(0)]);
}

void BM_Playthrough(benchmark::State& state) {
    Ink::Story story(StoryJson(static_cast<int>(state.range(0))));
    bool lcg = state.range(1) != 0;
    int k = 0;
    int64_t steps = 0;
    for (auto _ : state)
        steps += Playthrough(story, k++, lcg, [](Ink::Story&) {});
    state.SetItemsProcessed(state.iterations());
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.SetLabel(std::string(STORIES[state.range(0)]) + (lcg ? "/lcg" : "/first"));
}

// Time of one StateToJson() after a choice, averaged over the saves of lcg playthrough 0: the
// "per_save_us" counter (an iteration is the whole playthrough with its saves).
void BM_SaveState(benchmark::State& state) {
    Ink::Story story(StoryJson(static_cast<int>(state.range(0))));
    double totalSeconds = 0;
    int64_t totalSaves = 0;
    for (auto _ : state) {
        std::chrono::duration<double> total{};
        Playthrough(story, 0, true, [&](Ink::Story& s) {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(s.StateToJson());
            total += std::chrono::steady_clock::now() - start;
            ++totalSaves;
        });
        totalSeconds += total.count();
    }
    state.counters["per_save_us"] = totalSaves ? totalSeconds * 1e6 / static_cast<double>(totalSaves) : 0.0;
    state.SetLabel(STORIES[state.range(0)]);
}

// Time of one LoadStateJson() of those saves ("per_load_us").
void BM_LoadState(benchmark::State& state) {
    Ink::Story story(StoryJson(static_cast<int>(state.range(0))));
    std::vector<std::string> saves;
    Playthrough(story, 0, true, [&](Ink::Story& s) { saves.push_back(s.StateToJson()); });
    int64_t loads = 0;
    for (auto _ : state) {
        for (const auto& saved : saves)
            story.LoadStateJson(saved);
        loads += static_cast<int64_t>(saves.size());
    }
    state.counters["per_load_us"] = benchmark::Counter(static_cast<double>(loads) * 1e-6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(STORIES[state.range(0)]);
}

void AllStories(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(std::size(STORIES)); ++i)
        b->Arg(i);
}

void AllStoriesAndPolicies(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(std::size(STORIES)); ++i) {
        b->Args({i, 0});
        b->Args({i, 1});
    }
}

} // namespace

BENCHMARK(BM_Load)->Apply(AllStories)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Playthrough)->Apply(AllStoriesAndPolicies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveState)->Apply(AllStories)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadState)->Apply(AllStories)->Iterations(30)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// Cost of a long chat history on the chat screen of the assembled game, headless, with the sample content: the
// game boots as for a player (fresh data folder, fast mode), the bench writes a history of HISTORY_ROWS lines
// into a sample character's save file and shows the chat screen with that character.
//   - Opening: the history adapter built by the scene assembly is initialized for the character (the file read,
//     every row created), then frames of 1/60 s are stepped until the list has placed its visible rows.
//   - Scrolling: one frame of 1/60 s while a smooth scroll runs from one end of the history to the other (a new
//     one starts, untimed, whenever the last has arrived).
// Each iteration is timed on its own; the counters give the median, the fastest and the slowest in microseconds.
#include "bench/app/BenchGame.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/lists/VariableHeightList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Parlune::Chat::ParluneChatAdapter;

constexpr double FRAME = 1.0 / 60.0;
constexpr int HISTORY_ROWS = 2000;
constexpr float SCROLL_SECONDS = 3.0f; // from one end of the history to the other
constexpr int PLACE_FRAME_LIMIT = 60;
constexpr const char* CHARACTER = "Mira Sollen";

// Lines of the lengths a chat has: short answers, one-liners and lines that wrap over several rows.
std::string HistoryLine(int index) {
    static const char* const LINES[] = {
        "Mira Sollen: Hey!",
        "Player: Hi :) How was your day?",
        "Mira Sollen: Long. The library got a delivery of forty boxes and every one of them was poetry, which "
        "sounds lovely until you carry them up three floors.",
        "Player: Forty boxes of poetry? That's a lot of feelings to lift.",
        "Mira Sollen: Exactly what I said to my back.",
        "Player: Ha. What are you reading right now?",
        "Mira Sollen: Something about lighthouses. I pick books by their covers and I'm not ashamed of it.",
    };
    constexpr int COUNT = static_cast<int>(sizeof(LINES) / sizeof(LINES[0]));
    return LINES[index % COUNT];
}

// The game booted to its main scene, the chat screen shown with the character whose long history the bench
// wrote; the data folder goes with it.
class ChatWithLongHistory {
public:
    ChatWithLongHistory() {
        if (!_game.Started() || !ShowTheChat()) {
            return;
        }
        WriteHistory();
        _ready = true;
    }
    bool Ready() const { return _ready; }
    ParluneChatAdapter& Adapter() const { return *_adapter; }
    Lists::VariableHeightList& List() const { return *_list; }

    // Opens the chat and steps frames until its visible rows are placed; false when they never are.
    bool Open() {
        _adapter->Initialize(CHARACTER);
        for (int frames = 0; frames < PLACE_FRAME_LIMIT; ++frames) {
            Engine::FrameLoop::Step(FRAME);
            if (!_list->VisibleCells().empty()) {
                return true;
            }
        }
        return false;
    }
    // Closes the chat as the chat screen does when it hides, and lets the list empty itself.
    void Close() {
        _adapter->Clear();
        Engine::FrameLoop::Step(FRAME);
    }

private:
    bool ShowTheChat() {
        for (const auto& record : _game.App().Context().AllNpc->NpcModels()) {
            if (record->NpcName() == CHARACTER) {
                _game.App().Context().SelectedNpc->FillData(record);
            }
        }
        Parlune::Screens::ScreenManager* manager = Parlune::Screens::ScreenManager::Instance();
        if (manager == nullptr) {
            return false;
        }
        manager->ShowScreen(Parlune::Screens::GameScreenId::Chat);
        Engine::FrameLoop::Step(FRAME);
        _adapter = Engine::SceneManager::FindObjectOfType<ParluneChatAdapter>();
        if (_adapter == nullptr) {
            return false;
        }
        _list = _adapter->GetGameObject().GetComponent<Lists::VariableHeightList>();
        return _list != nullptr;
    }
    void WriteHistory() const {
        std::vector<std::string> lines;
        for (int i = 0; i < HISTORY_ROWS; ++i) {
            lines.push_back(HistoryLine(i));
        }
        const nlohmann::json json = {{"Messages", lines}};
        Parlune::Core::SaveManager::Save(ParluneChatAdapter::SAVE_KEY, json.dump(),
                                         Parlune::SaveStrings::CharacterFile(CHARACTER));
    }

    Bench::BenchGame _game{"chat"};
    ParluneChatAdapter* _adapter = nullptr;
    Lists::VariableHeightList* _list = nullptr;
    bool _ready = false;
};

// The iterations' own times, for the median and the extremes beside the mean the library reports.
class IterationTimes {
public:
    void Add(std::chrono::steady_clock::duration time) {
        _micros.push_back(std::chrono::duration<double, std::micro>(time).count());
    }
    void Report(benchmark::State& state) {
        if (_micros.empty()) {
            return;
        }
        std::sort(_micros.begin(), _micros.end());
        state.counters["median_us"] = _micros[_micros.size() / 2];
        state.counters["min_us"] = _micros.front();
        state.counters["max_us"] = _micros.back();
    }

private:
    std::vector<double> _micros;
};

void BM_OpenChatWithLongHistory(benchmark::State& state) {
    ChatWithLongHistory chat;
    if (!chat.Ready()) {
        state.SkipWithError("the chat screen with its history did not start");
        return;
    }
    IterationTimes times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool placed = chat.Open();
        const auto time = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(time).count());
        times.Add(time);
        if (!placed || chat.List().RowCount() != HISTORY_ROWS) {
            state.SkipWithError("the history was not opened with all its rows");
            return;
        }
        chat.Close();
    }
    times.Report(state);
}
BENCHMARK(BM_OpenChatWithLongHistory)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChatHistorySmoothScrollFrame(benchmark::State& state) {
    ChatWithLongHistory chat;
    if (!chat.Ready() || !chat.Open()) {
        state.SkipWithError("the chat screen with its history did not start");
        return;
    }
    Lists::VariableHeightList& list = chat.List();
    bool toTop = true;
    IterationTimes times;
    for (auto _ : state) {
        if (!list.IsSmoothScrolling()) {
            list.SmoothScrollToIndex(toTop ? 0 : HISTORY_ROWS - 1, SCROLL_SECONDS);
            toTop = !toTop;
        }
        const auto start = std::chrono::steady_clock::now();
        Engine::FrameLoop::Step(FRAME);
        const auto time = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(time).count());
        times.Add(time);
    }
    if (list.MaxScrollPosition() <= list.ViewportLength()) {
        state.SkipWithError("the history is too short to scroll through");
    }
    times.Report(state);
    state.counters["cells"] = list.CreatedCellCount();
}
BENCHMARK(BM_ChatHistorySmoothScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

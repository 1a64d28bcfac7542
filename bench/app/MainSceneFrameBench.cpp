// Cost of one frame of the assembled main scene, headless, with the sample content: the game boots as it does
// for a player (fresh data folder, fast mode) until the main scene's first frame, then frames of 1/60 s are
// stepped: updates, routines, tweens and the canvas layout. The screen layer (screens, bottom bar, input
// blocker, connection screen, notification service) is part of the scene; the navigation variant also taps a
// bar button every frame, which switches the base screen and raises the navigation events.
//   - Chat typing: the chat screen is open with a matched, online sample character who types one line after
//     another, so the typing row shows and the chat view's typing wait runs; only the frames in which the typing
//     row shows are timed.
//   - Match list: the match list shows MATCH_COUNT matches, the new ones in the row at the top, the chats below,
//     some of them offline with their clocks counting down.
// Each frame is timed on its own; the counters give the median, the 99th percentile, the fastest and the slowest
// in microseconds.
#include "app/ParluneApp.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "characters/matches/ActiveChatScrollView.h"
#include "characters/matches/NewChatScrollView.h"
#include "conversations/InkStoryModel.h"
#include "conversations/chat/InkStoryView.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int TIMED_FRAMES = 3000;
constexpr const char* CHARACTER = "Mira Sollen";
constexpr int STORY_LINES = 400; // more lines than the timed frames can type
constexpr int MATCH_COUNT = 20;
constexpr int NEW_MATCHES = 6;    // the first matches stay new; the others have chats
constexpr int SETTLE_FRAMES = 60; // frames before the timing: the screen shown, its lists placed

using Parlune::Npc::NpcModel;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;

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
    Parlune::App::ParluneApp& App() const { return *_app; }
    Engine::GameObject* Find(const char* path) const {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->Find(path) : nullptr;
    }
    // The first object of that name in the active scene, at any depth.
    static Engine::GameObject* FindNamed(std::string_view name) {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (Engine::GameObject* root : scene->RootGameObjects()) {
            if (Engine::GameObject* found = FindIn(*root, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // The roster record of the sample character of that name, or null.
    std::shared_ptr<NpcModel> Roster(std::string_view name) const {
        for (const auto& record : _app->Context().AllNpc->NpcModels()) {
            if (record->NpcName() == name) {
                return record;
            }
        }
        return nullptr;
    }

private:
    static Engine::GameObject* FindIn(Engine::GameObject& root, std::string_view name) {
        if (root.Name() == name) {
            return &root;
        }
        for (size_t i = 0; i < root.ChildCount(); ++i) {
            if (Engine::GameObject* found = FindIn(root.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    std::filesystem::path _folder;
    std::unique_ptr<Parlune::App::ParluneApp> _app;
    bool _ready = false;
};

// The frames' own times, for the median and the extremes beside the mean the library reports.
class FrameTimes {
public:
    // Steps one frame, timed.
    void Step(benchmark::State& state) {
        Time(state, [] { Engine::FrameLoop::Step(FRAME); });
    }
    // Runs the work of one frame, timed.
    template <typename Work>
    void Time(benchmark::State& state, Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto time = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(time).count());
        _micros.push_back(std::chrono::duration<double, std::micro>(time).count());
    }
    void Report(benchmark::State& state) {
        if (_micros.empty()) {
            return;
        }
        std::sort(_micros.begin(), _micros.end());
        state.counters["median_us"] = _micros[_micros.size() / 2];
        // The slowest frame alone is mostly the machine; the 99th percentile shows whether slow frames recur.
        state.counters["p99_us"] = _micros[_micros.size() * 99 / 100];
        state.counters["min_us"] = _micros.front();
        state.counters["max_us"] = _micros.back();
    }

private:
    std::vector<double> _micros;
};

// A chapter of the character's lines only, each typed for a while, one after another with no answer between.
std::shared_ptr<Assets::TextAsset> TypingStory() {
    static const char* const LINES[] = {
        "Back from the observatory roof, my fingers are still cold.",
        "Forty-one meteors tonight, and I counted every one of them twice.",
        "The library got a delivery of forty boxes and all of them were poetry.",
        "I pick books by their covers and I am not ashamed of it.",
    };
    std::string json = R"({"inkVersion":20,"root":[[)";
    for (int i = 0; i < STORY_LINES; ++i) {
        json += "\"^" + std::string(CHARACTER) + ": " + LINES[i % 4] + "\",\"\\n\",";
    }
    json += R"("end",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})";
    auto story = std::make_shared<Assets::TextAsset>();
    story->Name = "MIRA-SOLLEN-BENCH";
    story->Text = json;
    return story;
}

// The character set of the main scene, or null.
Parlune::Npc::NpcSet* CharacterSet() {
    Engine::GameObject* object = BootedGame::FindNamed("NpcSet");
    return object != nullptr ? object->GetComponent<Parlune::Npc::NpcSet>() : nullptr;
}

// Matches the record through the character set and steps frames until its match screen has come.
bool Match(NpcModel& record) {
    Parlune::Npc::NpcSet* set = CharacterSet();
    if (set == nullptr) {
        return false;
    }
    // From the deck, as a swipe matches: the match screen comes for this match alone.
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    Engine::FrameLoop::Step(FRAME);
    set->AddToMatchList(record, false);
    for (int frames = 0; frames < 120; ++frames) {
        Engine::FrameLoop::Step(FRAME);
        if (ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Match) {
            return true;
        }
    }
    return false;
}

void BM_MainSceneFrame(benchmark::State& state) {
    BootedGame game;
    if (!game.Ready()) {
        state.SkipWithError("the main scene with its screens did not start");
        return;
    }
    FrameTimes times;
    for (auto _ : state) {
        times.Step(state);
    }
    times.Report(state);
    state.counters["tweens"] = Tween::Tweens::ActiveCount();
}
BENCHMARK(BM_MainSceneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
    FrameTimes times;
    for (auto _ : state) {
        times.Time(state, [&] {
            Ui::EventSystem::Tap(toChat ? *chat : *store);
            Engine::FrameLoop::Step(FRAME);
        });
        toChat = !toChat;
    }
    times.Report(state);
    if (manager->CurrentScreenId() != Parlune::Screens::GameScreenId::MatchList &&
        manager->CurrentScreenId() != Parlune::Screens::GameScreenId::Store) {
        state.SkipWithError("the bar's taps did not navigate");
    }
}
BENCHMARK(BM_MainSceneFrameWithNavigation)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameWithChatTyping(benchmark::State& state) {
    BootedGame game;
    const std::shared_ptr<NpcModel> mira = game.Ready() ? game.Roster(CHARACTER) : nullptr;
    if (mira == nullptr || !Match(*mira)) {
        state.SkipWithError("the main scene did not start or the character was not matched");
        return;
    }
    mira->SetIsNew(false);
    // Opened while she is away, the chat loads no chapter of hers; she then comes back to the bench's own.
    mira->SetIsOnline(false);
    game.App().Context().SelectedNpc->FillData(mira);
    ScreenManager::Instance()->ShowScreen(GameScreenId::Chat);
    Engine::FrameLoop::Step(FRAME);
    Engine::GameObject* modelObject = BootedGame::FindNamed("InkStoryModel");
    Engine::GameObject* viewObject = BootedGame::FindNamed("InkStoryView");
    auto* adapter = Engine::SceneManager::FindObjectOfType<Parlune::Chat::ParluneChatAdapter>();
    if (modelObject == nullptr || viewObject == nullptr || adapter == nullptr ||
        ScreenManager::Instance()->CurrentScreenId() != GameScreenId::Chat) {
        state.SkipWithError("the chat screen did not open");
        return;
    }
    mira->SetIsOnline(true);
    modelObject->GetComponent<Parlune::Chat::InkStoryModel>()->LoadStory(TypingStory(), CHARACTER);
    viewObject->GetComponent<Parlune::Chat::InkStoryView>()->RestartChat();
    const auto typing = [adapter] {
        return !adapter->Data().empty() && adapter->Data().back().RawString == Parlune::GlobalStrings::TYPING;
    };
    for (int frames = 0; frames < SETTLE_FRAMES || !typing(); ++frames) {
        if (frames > 10 * SETTLE_FRAMES) {
            state.SkipWithError("the character never started typing");
            return;
        }
        Engine::FrameLoop::Step(FRAME);
    }
    FrameTimes times;
    for (auto _ : state) {
        // The frame between two lines, with no typing row, is stepped untimed.
        for (int frames = 0; !typing(); ++frames) {
            if (frames > SETTLE_FRAMES) {
                state.SkipWithError("the character stopped typing");
                return;
            }
            Engine::FrameLoop::Step(FRAME);
        }
        times.Step(state);
    }
    times.Report(state);
    state.counters["rows"] = static_cast<double>(adapter->Data().size());
}
BENCHMARK(BM_MainSceneFrameWithChatTyping)->Iterations(TIMED_FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameWithMatchList(benchmark::State& state) {
    BootedGame game;
    if (!game.Ready()) {
        state.SkipWithError("the main scene with its screens did not start");
        return;
    }
    // The sample roster's characters first, then made-up ones copied from them under names of their own.
    std::vector<std::shared_ptr<NpcModel>> matches = game.App().Context().AllNpc->NpcModels();
    matches.resize(std::min<size_t>(matches.size(), MATCH_COUNT));
    const size_t rosterCount = matches.size();
    for (size_t i = 0; rosterCount > 0 && matches.size() < MATCH_COUNT; ++i) {
        auto copy = std::make_shared<NpcModel>(*matches[i % rosterCount]);
        copy->SetNpcName(copy->NpcName() + " " + std::to_string(i + 2));
        matches.push_back(copy);
    }
    const Engine::DateTime now = Parlune::Timers::TimeManager::GetDateTime();
    for (size_t i = 0; i < matches.size(); ++i) {
        NpcModel& record = *matches[i];
        if (!Match(record)) {
            state.SkipWithError("a character was not matched");
            return;
        }
        const int chat = static_cast<int>(i) - NEW_MATCHES;
        record.SetIsNew(chat < 0);
        if (chat >= 0) {
            // Every other chat is offline, back in a few hours; the online ones have written last.
            const bool offline = chat % 2 == 0;
            record.SetIsOnline(!offline);
            record.SetHasNewMessages(!offline);
            record.SetLastPhrase(record.NpcName() + ": That was the best evening in ages :emo_heart:");
            if (offline) {
                record.SetBackToOnlineTime(now + Engine::TimeSpan::FromHours(1 + chat) +
                                           Engine::TimeSpan::FromMinutes(31));
            }
        }
    }
    ScreenManager::Instance()->ShowScreen(GameScreenId::MatchList);
    for (int frames = 0; frames < SETTLE_FRAMES; ++frames) {
        Engine::FrameLoop::Step(FRAME);
    }
    if (ScreenManager::Instance()->CurrentScreenId() != GameScreenId::MatchList) {
        state.SkipWithError(("the match list did not show, but screen " +
                             std::to_string(static_cast<int>(ScreenManager::Instance()->CurrentScreenId())))
                                .c_str());
        return;
    }
    const auto* chats = Engine::SceneManager::FindObjectOfType<Parlune::UI::ActiveChatScrollView>();
    const auto* news = Engine::SceneManager::FindObjectOfType<Parlune::UI::NewChatScrollView>();
    if (chats == nullptr || news == nullptr || chats->Data().size() + news->Data().size() < MATCH_COUNT) {
        state.SkipWithError("the match list does not show every match");
        return;
    }
    FrameTimes times;
    for (auto _ : state) {
        times.Step(state);
    }
    times.Report(state);
    state.counters["new"] = static_cast<double>(news->Data().size());
    state.counters["chats"] = static_cast<double>(chats->Data().size());
}
BENCHMARK(BM_MainSceneFrameWithMatchList)->Iterations(TIMED_FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

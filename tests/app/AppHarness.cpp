/*
 * Runs the assembled game inside a test process: it boots the app, steps it, sends it pointer
 * events and reads back its pictures and saves. SetUp fills `options`, Boot builds `app` from
 * them, and the helpers that step or tap need that `app`. Input goes from an object to its screen
 * centre, then to pointer events with a frame after each, so the game handles a press before it
 * sees the release. Frame time and device time are separate: Frame passes a fixed step to the app,
 * while `_deviceNow`, which the game clock reads, is set at Boot and moved by AdvanceGameTime and
 * PlayRandomly.
 */
#include "tests/app/AppHarness.h"

#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "characters/player/PlayerInfoService.h"
#include "conversations/chat/ChatButton.h"
#include "economy/gems/GemData.h"
#include "economy/store/OfferPopup.h"
#ifdef PARLUNE_DEVTOOLS
#include "devtools/debug/FPSDisplay.h"
#endif
#include "economy/challenge/ChatMasterChallengePopup.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/timers/TimeManager.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/save/SaveCipher.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

namespace Testing {

namespace {

// Depth first, the object itself before its children: a parent wins over a descendant of the same
// name, and the whole subtree of one child is searched before the next child. Activity is not
// looked at, so hidden objects are found too.
Engine::GameObject* FindIn(Engine::GameObject& object, std::string_view name) {
    if (object.Name() == name) {
        return &object;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (Engine::GameObject* found = FindIn(object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// A file that cannot be loaded leaves `_surface` null. Width, Height and At read through that
// pointer, so a caller checks Loaded() first.
Picture::Picture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return;
    }
    // The conversion gives every picture 32 bits per pixel whatever the file held, which At relies
    // on when it reads whole uint32_t values. It makes a new surface, so the loaded one is freed
    // separately.
    _surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
}

uint32_t Picture::At(int x, int y) const {
    // The pitch is a row's length in bytes and may include padding, so the row is found in bytes
    // before the cast to pixels. The mask then drops the alpha byte. Both x and y must lie inside
    // the picture.
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}

bool Picture::SaveHalfSize(const std::filesystem::path& file) const {
    // Integer division leaves out an odd last column or row: 1081 pixels give 540, and the blocks
    // read columns 0 to 1079, so 2 * x + 1 stays inside the source.
    const int width = Width() / 2;
    const int height = Height() / 2;
    std::unique_ptr<SDL_Surface, Free> half(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (half == nullptr) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(half->pixels) + y * half->pitch);
        for (int x = 0; x < width; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                const uint32_t pixel = At(2 * x + dx, 2 * y + dy);
                sum[0] += (pixel >> 16) & 0xFFu;
                sum[1] += (pixel >> 8) & 0xFFu;
                sum[2] += pixel & 0xFFu;
            }
            // A channel's sum is at most 4 * 255 = 1020, so its quarter fits in 8 bits and cannot
            // spill into the next channel. The mean is cut down, not rounded: 10, 10, 11 and 12
            // add up to 43 and give 10. Alpha is set to opaque because At has removed it.
            row[x] = 0xFF000000u | ((sum[0] / 4) << 16) | ((sum[1] / 4) << 8) | (sum[2] / 4);
        }
    }
    return IMG_SavePNG(half.get(), file.c_str()) == 0;
}

void AppHarness::SetUp() {
    Engine::ProcessState::ResetAll();
    folder = _tempFolder.Path();
    std::filesystem::create_directories(folder);
    // The path belongs to the process, not to this test, so it is kept here for TearDown to put
    // back.
    _savedData = Engine::Application::PersistentDataPath();
    // Start-up ends at the connection screen without a network; the test machine may have none.
    ::setenv("PARLUNE_NET_REACHABILITY", "reachable", 1);
    // A culture that is not asked for consent, so that only the tests that want the consent question meet it
    // (they pass options.Culture, which wins over the setting).
    ::setenv("PARLUNE_APP_CULTURE", "en-US", 1);
    std::string error;
    options = *Parlune::App::AppOptions::Parse({}, error);
    options.DataDir = folder / "data";
    options.Fast = true;
    // Off screen: the shot itself is only taken at an exit time, which the harness does not set.
    options.Screenshot = folder / "unused.png";
}

// The game goes first, while the environment and the data path it ran with still hold, because it
// saves as it shuts down. The path from before the test comes back last.
void AppHarness::TearDown() {
    Shutdown();
    ::unsetenv("PARLUNE_NET_REACHABILITY");
    ::unsetenv("PARLUNE_APP_CULTURE");
    Engine::Application::SetPersistentDataPath(_savedData);
}

// The app is destroyed before the process state it ran on is reset. Without an app the first line
// does nothing, so a test that never booted can still be torn down.
void AppHarness::Shutdown() {
    app.reset();
    Engine::ProcessState::ResetAll();
}

bool AppHarness::Boot() {
    app = std::make_unique<Parlune::App::ParluneApp>(options);
    if (!app->Boot()) {
        ADD_FAILURE() << "the game did not boot";
        return false;
    }
    // A headless game has no window by choice; for any other, going on without one would make
    // Frame quietly step the app directly and leave the picture helpers nothing to draw from.
    if (!options.Headless && app->Desktop() == nullptr) {
        ADD_FAILURE() << "no off-screen window";
        return false;
    }
    // The game clock measures its offset against this clock at its first request; from then on moving it
    // moves game time and nothing else does.
    _deviceNow = Engine::DateTime::SystemUtcNow();
    // The lambda reads `_deviceNow` at each call, so changing the field is enough to move the
    // clock. Reboot passes through here again and starts from the system's time, so jumps made
    // before it are not carried over.
    Parlune::Timers::TimeManager::SetDeviceClockForTests([this] { return _deviceNow; });
    return true;
}

bool AppHarness::Reboot() {
    Shutdown();
    return Boot();
}

// Waiting for the requests before stepping keeps the frame in which an answer arrives from
// depending on how fast the machine is. Both branches use the same step length, so a headless game
// advances like one with a window.
void AppHarness::Frame() {
    Parlune::App::ParluneApp::WaitForRequestsInFlight();
    auto step = [this](double delta) { app->Step(delta); };
    if (app->Desktop() != nullptr) {
        app->Desktop()->Frame(Parlune::App::ParluneApp::FAST_STEP_SECONDS, step);
    } else {
        step(Parlune::App::ParluneApp::FAST_STEP_SECONDS);
    }
}

void AppHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

// `done` is asked before each frame, so no frame runs when it already holds, and once more at the
// end, so the last frame counts. With a limit of 2 that is ask, frame, ask, frame, ask. When it
// holds early it is asked twice with no frame between, so it must give the same answer both times.
// A false result records no failure here; that is left to the caller.
bool AppHarness::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
        Frame();
    }
    return done();
}

bool AppHarness::FramesUntilTheMainSceneStarts() {
    if (!FramesUntil([this] { return app->MainSceneStarted(); })) {
        ADD_FAILURE() << "the main scene did not start";
        return false;
    }
    return true;
}

bool AppHarness::BootReturningPlayer(const std::string& name) {
    if (!Boot()) {
        return false;
    }
    // No frame runs between Boot and these saves, so they are in place before the main scene can
    // start.
    SavePlayerName(name);
    SaveGreetingTaken();
    return FramesUntilTheMainSceneStarts();
}

void AppHarness::SaveGreetingTaken() {
    Parlune::Core::SaveManager::Save<bool>(Parlune::Store::GemData::GREETING_GEMS_KEY, true,
                                           Parlune::Store::GemData::FILE_NAME);
}

void AppHarness::SavePlayerName(const std::string& name) {
    using Parlune::Services::PlayerInfoService;
    Parlune::Core::SaveManager::Save<std::string>(PlayerInfoService::PLAYER_NAME_KEY, name,
                                                  PlayerInfoService::FILE_NAME);
    Parlune::Core::SaveManager::Save(Parlune::UI::OfferPopup::WAS_MADE_PURCHASE_KEY, true,
                                     Parlune::SaveStrings::Application);
    if (!keepChatMasterChallenge) {
        using Parlune::Core::ChatMasterChallengePopup;
        Parlune::Core::SaveManager::Save(ChatMasterChallengePopup::CHALLENGE_STATE_KEY,
                                         Parlune::Core::ChatMasterChallengeState::Completed,
                                         ChatMasterChallengePopup::FILE_NAME);
    }
}

bool AppHarness::AdvanceGameTime(Engine::TimeSpan by) {
    if (!Parlune::Timers::TimeManager::IsInitialized()) {
        ADD_FAILURE() << "the game clock is not ready yet: step frames until TimeManager::IsInitialized()";
        return false;
    }
    // The next reading of the game clock already shows the jump; no frame has to run first.
    _deviceNow += by;
    return true;
}

Engine::GameObject* AppHarness::FindNamed(std::string_view name) {
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (Engine::GameObject* root : scene->RootGameObjects()) {
            if (Engine::GameObject* found = FindIn(*root, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool AppHarness::CenterOf(std::string_view name, Ui::Vector2& point) {
    const Engine::GameObject* object = FindNamed(name);
    if (object == nullptr || !Ui::EventSystem::ScreenCenterOf(*object, point)) {
        ADD_FAILURE() << "no object named " << name << " on a canvas";
        return false;
    }
    return true;
}

// With zero steps Drag's loop does not run, which leaves a press and a release at the same point,
// a frame after each.
bool AppHarness::Tap(std::string_view name) {
    return Drag(name, {0.0f, 0.0f}, 0);
}

// The start is measured once, before the press, so an object that follows the finger does not bend
// the path. A move of 100 pixels in 10 steps visits 10, 20 and so on up to 100, then releases at
// 100, taking 12 frames in all. Zero steps skip the loop and with it the division by `steps`.
bool AppHarness::Drag(std::string_view name, Ui::Vector2 by, int steps) {
    Ui::Vector2 start;
    if (!CenterOf(name, start)) {
        return false;
    }
    // Each part of the gesture in a frame of its own, as a finger on the phone gives it.
    Ui::EventSystem::PointerDown(start);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Ui::EventSystem::PointerMove({start.X + by.X * t, start.Y + by.Y * t});
        Frame();
    }
    Ui::EventSystem::PointerUp({start.X + by.X, start.Y + by.Y});
    Frame();
    return true;
}

// Takes the object itself, for objects whose name is not unique. The point is measured before the
// press and used again for the release, even if the object moves in the frame between.
bool AppHarness::TapOn(const Engine::GameObject& object) {
    Ui::Vector2 point;
    if (!Ui::EventSystem::ScreenCenterOf(object, point)) {
        ADD_FAILURE() << object.Name() << " is on no canvas";
        return false;
    }
    Ui::EventSystem::PointerDown(point);
    Frame();
    Ui::EventSystem::PointerUp(point);
    Frame();
    return true;
}

bool AppHarness::Reaches(const Engine::GameObject& object) {
    Ui::Vector2 point;
    if (!Ui::EventSystem::ScreenCenterOf(object, point)) {
        ADD_FAILURE() << object.Name() << " is on no canvas";
        return false;
    }
    // Hit testing may answer with a child, such as a label on a button, so the walk goes up
    // through the parents until it meets the object. Running out of parents means that something
    // else takes the tap.
    for (const Engine::GameObject* hit = Ui::EventSystem::Raycast(point); hit != nullptr; hit = hit->Parent()) {
        if (hit == &object) {
            return true;
        }
    }
    // The loop has used up its own pointer by now, so the point is tested again to name the cover.
    const Engine::GameObject* cover = Ui::EventSystem::Raycast(point);
    ADD_FAILURE() << object.Name() << " is covered by " << (cover != nullptr ? cover->Name() : "nothing");
    return false;
}

// Counts up from ChatButton0 and ends at the first number that no object has, so the numbering
// must have no gaps. A hidden button does not end the search, as FindNamed finds inactive objects
// too; it is just left out of the result.
std::vector<Parlune::UI::ChatButton*> AppHarness::OfferedAnswers() {
    std::vector<Parlune::UI::ChatButton*> offered;
    for (int i = 0;; ++i) {
        Engine::GameObject* object = FindNamed("ChatButton" + std::to_string(i));
        if (object == nullptr) {
            return offered;
        }
        auto* button = object->GetComponent<Parlune::UI::ChatButton>();
        if (object->ActiveInHierarchy() && button->Button().Interactable() && !button->Text().GetText().empty()) {
            offered.push_back(button);
        }
    }
}

bool AppHarness::AnswerUntil(const std::function<bool()>& done, const std::vector<std::string>& wanted) {
    for (int taps = 0; taps < 100; ++taps) {
        std::vector<Parlune::UI::ChatButton*> offered;
        // The condition also fills `offered`, and does so anew at each asking, so the buttons used
        // below belong to the current frame. `done` is asked first, so a finished chat needs no
        // offered answer.
        if (!FramesUntil([&] { return done() || !(offered = OfferedAnswers()).empty(); })) {
            ADD_FAILURE() << "the chat stalled";
            return false;
        }
        if (done()) {
            return true;
        }
        Parlune::UI::ChatButton* chosen = nullptr;
        for (Parlune::UI::ChatButton* button : offered) {
            const bool free = !button->IsPayed && !button->IsExtraPayed;
            const bool isWanted = std::find(wanted.begin(), wanted.end(), button->Text().PlainText()) != wanted.end();
            // A wanted answer replaces whatever was chosen before, even if it must be paid for,
            // while a free one is taken just when nothing is chosen yet. With free A, free B and a
            // paid, wanted C, the choice goes from A to C. Of two wanted answers the later one
            // wins.
            if (isWanted || (chosen == nullptr && free)) {
                chosen = button;
            }
        }
        if (chosen == nullptr) {
            ADD_FAILURE() << "no answer to take";
            return false;
        }
        // A covered button would pass the tap to whatever lies over it and the chat would seem to
        // stall, so the cover is reported here instead.
        if (!Reaches(chosen->GetGameObject())) {
            return false;
        }
        if (!TapOn(chosen->GetGameObject())) {
            return false;
        }
    }
    ADD_FAILURE() << "the chat never got there";
    return false;
}

// The popup object can be found while it is hidden; whether it is open shows in the active state
// of its UiRoot. That is awaited as active before the tap and as inactive after it, for at most 60
// frames each.
bool AppHarness::CollectTheChapterEndReward() {
    Engine::GameObject* popup = FindNamed("ChapterEndPopup");
    const Engine::GameObject* root = popup != nullptr ? popup->Find("UiRoot") : nullptr;
    if (root == nullptr || !FramesUntil([root] { return root->ActiveSelf(); }, 60)) {
        ADD_FAILURE() << "no chapter-end popup";
        return false;
    }
    Frames(30); // at rest
    return Tap("BtnCollectNew") && FramesUntil([root] { return !root->ActiveSelf(); }, 60);
}

bool AppHarness::PlayRandomly(uint32_t seed, double gameSeconds) {
    std::mt19937 random(seed);
    // Draws from 1 to 100 inclusive, so chance(30) holds for 1 to 30. Each call uses up a number
    // from the seeded sequence, so adding, removing or reordering calls changes the game that a
    // seed plays.
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
    };
    const auto shows = [](std::string_view name) {
        const Engine::GameObject* object = FindNamed(name);
        return object != nullptr && object->ActiveInHierarchy();
    };
    double played = 0.0;
    // Ticks as long as half a second, so that a minute of game time takes a few hundred frames.
    const auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const double delta =
                std::uniform_real_distribution<double>(Parlune::App::ParluneApp::FAST_STEP_SECONDS, 0.5)(random);
            Parlune::App::ParluneApp::WaitForRequestsInFlight();
            // Device time moves by the same delta as the frame, so the game's timers keep pace
            // with what is stepped. Before the clock is ready it must stand still, as
            // AdvanceGameTime also demands.
            if (Parlune::Timers::TimeManager::IsInitialized()) {
                _deviceNow += Engine::TimeSpan::FromSeconds(delta);
            }
            if (app->Desktop() != nullptr) {
                app->Desktop()->Frame(delta, [this](double step) { app->Step(step); });
            } else {
                app->Step(delta);
            }
            played += delta;
        }
    };
    const Ui::Vector2 screen{static_cast<float>(Ui::Screen::Width()), static_cast<float>(Ui::Screen::Height())};
    // `played` counts the ticks alone: the frames inside Drag, Tap and TapOn add nothing to it and
    // do not move device time. Each pass ends with at least one tick, so the loop comes to an end
    // whichever branch ran.
    while (played < gameSeconds) {
        // A branch whose chance fails hands over to the next. With both a card and the match
        // button showing, 30% of passes drag the card, 60% of the other 70%, or 42%, tap the
        // button, and 28% go on to the answers or a random point.
        if (shows("ActiveCard") && chance(30)) {
            const float way = chance(50) ? 1.0f : -1.0f;
            if (!Drag("ActiveCard", {way * 0.45f * screen.X, 0.0f})) {
                return false;
            }
        } else if (shows("BtnMatch") && chance(60)) {
            if (!Tap("BtnMatch")) {
                return false;
            }
        } else if (const auto answers = OfferedAnswers(); !answers.empty() && chance(50)) {
            // The upper bound is inclusive, hence size - 1, which cannot wrap because the branch
            // needs a non-empty list. Paid answers may be picked here, unlike in AnswerUntil
            // without wanted labels.
            const size_t index = std::uniform_int_distribution<size_t>(0, answers.size() - 1)(random);
            if (!TapOn(answers[index]->GetGameObject())) {
                return false;
            }
        } else if (chance(50)) {
            const Ui::Vector2 point{std::uniform_real_distribution<float>(0.0f, screen.X)(random),
                                    std::uniform_real_distribution<float>(0.0f, screen.Y)(random)};
            Ui::EventSystem::PointerDown(point);
            tick(1);
            Ui::EventSystem::PointerUp(point);
        }
        tick(std::uniform_int_distribution<int>(1, 6)(random));
    }
    return true;
}

Picture AppHarness::Shoot(const std::string& name) {
    const std::filesystem::path file = folder / name;
#ifdef PARLUNE_DEVTOOLS
    // A developer build's frame-time display would stand in the corner of every picture of the game.
    for (Korvex::FPSDisplay* display : Engine::SceneManager::FindObjectsOfType<Korvex::FPSDisplay>()) {
        display->SetEnabled(false);
    }
#endif
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the function carries on to return a Picture. Callers check Loaded() on it.
    EXPECT_NE(app->Desktop(), nullptr) << "a headless game takes no screenshot";
    if (app->Desktop() != nullptr) {
        EXPECT_TRUE(app->Desktop()->Screenshot(file));
    }
    return Picture(file);
}

Picture AppHarness::ShootAndKeep(const std::string& name) {
    Picture picture = Shoot(name);
    if (const char* keep = std::getenv("PARLUNE_SCREENSHOT_DIR"); keep != nullptr && picture.Loaded()) {
        // Replaces the picture of an earlier run. The target folder must exist already, as
        // copy_file does not create it and throws on failure.
        std::filesystem::copy_file(folder / name, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return picture;
}

std::shared_ptr<Parlune::Npc::NpcModel> AppHarness::Character(std::string_view name) const {
    for (const auto& record : app->Context().AllNpc->NpcModels()) {
        if (record->NpcName() == name) {
            return record;
        }
    }
    return nullptr;
}

Ui::Vector2 AppHarness::ToOutput(Ui::Vector2 screen) const {
    return app->Desktop()->GetViewport().ScreenToOutput(screen);
}

std::map<std::string, std::string> AppHarness::DecryptedSaves(const std::filesystem::path& data) {
    const auto settings = Engine::Settings::FromFile(Parlune::App::AppOptions::DefaultSettingsFile());
    Save::SaveStore store(data, settings.GetString("save.passPhrase", ""));
    std::map<std::string, std::string> values;
    for (const std::string& file : store.FolderFiles()) {
        std::ifstream in(data / file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the game's save files go through the store: it would set any other file aside as damaged.
        if (file != "receipt.key" && Save::SaveCipher::ReadHeader(bytes)) {
            for (const std::string& key : store.Keys(file)) {
                // The file name is part of the key because two files may use the same key.
                values[file + "/" + key] = store.Find(file, key)->ToJson().dump();
            }
        }
    }
    return values;
}

} // namespace Testing

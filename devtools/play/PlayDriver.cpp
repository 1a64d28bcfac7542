/*
 * Plays a script of steps against the running game as a person would, by fingers, typed text,
 * waits and store or advert choices, and checks what is on screen. Play takes the steps in order,
 * Run picks the method for a step's verb, and the first failure ends the run with its line and
 * reason. The driver's own clock moves with its frames and jumps for time away, and the services
 * read it once InstallClock has run. Resolve finds the element for a path; CheckPopups and
 * NoneUnforeseen stop acting steps at a popup the script never named.
 */
#include "devtools/play/PlayDriver.h"

#include "conversations/chat/InkStoryView.h"
#include "devtools/play/IPlayHost.h"
#include "devtools/play/RandomPlayer.h"
#include "devtools/play/SceneQuery.h"
#include "foundation/popups/Popup.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/files/AtomicWriter.h"
#include "platform/ink/Story.h"
#include "platform/services/LocalTimeEndpoint.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/services/purchases/PurchasingService.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeDump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace Parlune::Tools {

namespace {

using SceneQuery::AllObjects;
using SceneQuery::IsInside;
using SceneQuery::IsShown;
using SceneQuery::ShownTexts;

// A play run's seeded story seeds end with the game that used them.
const Engine::ProcessState::Registrar storySeedsReset("Ink::Story seed source",
                                                      [] { Ink::Story::SetSeedSourceForTests({}); });

// The whole text must be one finite number: "12px" fails because parsing stops before the end, and
// "inf" or "nan" parse but are refused by the finite check.
std::optional<double> Number(const std::string& text) {
    double value = 0.0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// "DX DY [FRAMES]" from `first` on: a distance in canvas units over 1 to 600 frames (10 when not given).
struct Offset {
    float X = 0.0f;
    float Y = 0.0f;
    int Frames = 0;
};
// The caller must make sure that words[first] and words[first + 1] exist; only the frame count is
// optional. A count of 2.5 is refused, as is 0, which would leave MoveFinger with no step to take.
std::optional<Offset> OffsetOf(const std::vector<std::string>& words, size_t first) {
    const std::optional<double> dx = Number(words[first]);
    const std::optional<double> dy = Number(words[first + 1]);
    const std::optional<double> frames =
        words.size() > first + 2 ? Number(words[first + 2]) : std::optional<double>(PlayDriver::DEFAULT_DRAG_FRAMES);
    if (!dx || !dy || !frames || *frames < 1.0 || *frames > 600.0 || std::floor(*frames) != *frames) {
        return std::nullopt;
    }
    return Offset{static_cast<float>(*dx), static_cast<float>(*dy), static_cast<int>(*frames)};
}

bool Seconds(const std::string& text, double& seconds, std::string& error) {
    const std::optional<double> value = Number(text);
    if (!value || *value < 0.0) {
        error = "\"" + text + "\" is not a number of seconds";
        return false;
    }
    seconds = *value;
    return true;
}

// A shot's name becomes a file name: nothing that could climb out of the shot folder or hide a file.
bool IsSafeName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<Screens::GameScreenId> ScreenId(const std::string& name) {
    for (Screens::GameScreenId id : Screens::ALL_GAME_SCREEN_IDS) {
        if (Screens::ToString(id) == name) {
            return id;
        }
    }
    return std::nullopt;
}

// The object's own text wins; otherwise the first one found among its children is read, so a
// button's path can stand for its caption. No text at all reads as empty.
std::string TextOf(const Engine::GameObject& object) {
    if (const Ui::Text* text = object.GetComponent<Ui::Text>()) {
        return text->PlainText();
    }
    const Ui::Text* text = object.GetComponentInChildren<Ui::Text>();
    return text != nullptr ? text->PlainText() : std::string();
}

// Tweens on inactive objects don't count, or one left on a hidden screen would keep WaitFor from
// ever taking long frames.
bool AnyTweenRuns() {
    const std::vector<Tween::TweenRunner*>& runners = Tween::TweenRunner::All();
    return std::any_of(runners.begin(), runners.end(), [](const Tween::TweenRunner* runner) {
        return runner->ActiveCount() > 0 && runner->GetGameObject().ActiveInHierarchy();
    });
}

std::vector<Popups::Popup*> OpenPopups() {
    std::vector<Popups::Popup*> open;
    for (Popups::Popup* popup : Engine::SceneManager::FindObjectsOfType<Popups::Popup>()) {
        if (popup->IsOpen()) {
            open.push_back(popup);
        }
    }
    return open;
}

// Steps that act on the game: they must not run past a popup nobody foresaw.
bool Acts(const std::string& verb) {
    static const std::vector<std::string> ACTING = {"tap",  "drag",    "press",  "type",    "away",
                                                    "quit", "restart", "advert", "purchase"};
    return std::find(ACTING.begin(), ACTING.end(), verb) != ACTING.end();
}

} // namespace

// The clock is built from `_options`, since the parameter has been moved from by then; `_options`
// must therefore be declared before `_clock`.
PlayDriver::PlayDriver(IPlayHost& host, Options options)
    : _host(host), _options(std::move(options)), _clock(std::make_shared<Engine::DateTime>(_options.Start)) {}

PlayDriver::~PlayDriver() = default;

void PlayDriver::InstallClock() {
    // The callbacks share ownership of the clock and don't hold the driver, so they stay valid
    // even if they outlive it.
    std::shared_ptr<Engine::DateTime> clock = _clock;
    Timers::TimeManager::SetDeviceClockForTests([clock] { return *clock; });
    ::Services::LocalTimeEndpoint::SetClockForTests([clock] { return *clock; });
    ::Services::LocalNotificationCenter::SetClockForTests([clock] { return *clock; });
    ::Services::PurchasingService::SetClockForTests([clock] { return *clock; });
    ::Services::PurchasingService::SeedTransactionIdsForTests(_options.Seed);
    Chat::InkStoryView::SeedRandomForTests(_options.Seed);
    // Every story's own seed (its shuffles and RANDOM, saved with its state) from one seeded sequence.
    auto seeds = std::make_shared<std::mt19937>(_options.Seed);
    // The generator lives in the callback and moves on with each story, so the seeds, 0 to 99,
    // depend on the order in which stories ask for them.
    Ink::Story::SetSeedSourceForTests([seeds] { return static_cast<int32_t>((*seeds)() % 100); });
}

// Stops at the first step that fails, which is still recorded, and leaves the reason in
// `_failure`. Once the game has quit, any further step fails, a restart too.
bool PlayDriver::Play(const PlayScript& script) {
    _failure.clear();
    // The record is this run's alone.
    std::error_code ignored;
    std::filesystem::remove(_options.ShotFolder / "play.jsonl", ignored);
    for (const PlayScript::Step& step : script.Steps()) {
        std::string error;
        if (_quit) {
            error = "the game has quit";
        } else {
            Engine::Log::Info("Play line " + std::to_string(step.Line) + ": " + step.Source);
            _host.Show(step.Source, _options.Pace);
        }
        const double started = GameSeconds();
        // The order matters: popups are checked before the step acts, and a step that already has
        // an error does neither.
        const bool played = error.empty() && CheckPopups(step, error) && Run(step, error);
        Record(step, started);
        if (!played) {
            _failure = "line " + std::to_string(step.Line) + " (" + step.Source + "): " + error;
            Engine::Log::Error("Play failed at " + _failure);
            return false;
        }
    }
    return true;
}

bool PlayDriver::Run(const PlayScript::Step& step, std::string& error) {
    const std::string& verb = step.Verb;
    if (verb == "tap") {
        return Tap(step, error);
    }
    if (verb == "drag") {
        return Drag(step, error);
    }
    if (verb == "type") {
        return Type(step, error);
    }
    if (verb == "press") {
        return Press(step, error);
    }
    if (verb == "move") {
        return Move(step, error);
    }
    if (verb == "release") {
        return Release(error);
    }
    if (verb == "wait") {
        double seconds = 0.0;
        if (!Seconds(step.Arguments[0], seconds, error)) {
            return false;
        }
        // A plain wait has no condition to miss, so it alone may take long frames.
        WaitFor(seconds, {}, true);
        return true;
    }
    if (verb == "until") {
        return Until(step, error);
    }
    if (verb == "away") {
        return Away(step, error);
    }
    if (verb == "quit") {
        Engine::Application::Quit();
        // The flag makes later steps fail and keeps Record from asking the host for a balance.
        _quit = true;
        return true;
    }
    if (verb == "restart") {
        return Restart(error);
    }
    if (verb == "shot") {
        return Shot(step, error);
    }
    if (verb == "expect") {
        return Expect(step, error);
    }
    if (verb == "advert") {
        return Advert(step, error);
    }
    if (verb == "random") {
        return Random(step, error);
    }
    // A verb not matched above ends up here, so a new verb needs its own branch before this line.
    return Purchase(step, error);
}

// Finds the one element a full path or the tail of a path names. Among several matches the only
// shown one wins; two or more shown are an error. Finding a single element also foresees the popup
// it lies in, so even an expect or a wait on a popup's element lets later steps act.
Engine::GameObject* PlayDriver::Resolve(const std::string& path, std::string& error) {
    std::vector<Engine::GameObject*> matches;
    // Waits ask every frame: the object's own name, the path's last part, is compared before its path is built.
    const size_t slash = path.rfind('/');
    const std::string_view last =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    for (Engine::GameObject* object : AllObjects()) {
        if (object->Name() != last) {
            continue;
        }
        const std::string full = Ui::UiTreeDump::PathOf(*object);
        // A tail must start at a whole name: "Shop/Buy" matches "Canvas/Shop/Buy" but not
        // "Canvas/BigShop/Buy", where the character before the tail is "g" and not a slash.
        if (full == path ||
            (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/')) {
            matches.push_back(object);
        }
    }
    if (matches.empty()) {
        error = "no element " + path;
        return nullptr;
    }
    // A single match is returned even when hidden, so that callers can test or report its state.
    if (matches.size() == 1) {
        Foresee(matches.front());
        return matches.front();
    }
    std::vector<Engine::GameObject*> shown;
    std::copy_if(matches.begin(), matches.end(), std::back_inserter(shown), [](auto* o) { return IsShown(*o); });
    if (shown.size() == 1) {
        Foresee(shown.front());
        return shown.front();
    }
    if (shown.empty()) {
        return matches.front(); // none shown: the step says so
    }
    error = std::to_string(shown.size()) + " shown elements match " + path + ": " + Ui::UiTreeDump::PathOf(*shown[0]) +
            ", " + Ui::UiTreeDump::PathOf(*shown[1]) + ", ...";
    return nullptr;
}

// More than two words can only be the "until" form. With two, the first must be "text", and
// exactly one shown text may match, so that a tap never picks between equals.
bool PlayDriver::Tap(const PlayScript::Step& step, std::string& error) {
    if (step.Arguments.size() > 2) {
        return TapUntil(step, error);
    }
    Engine::GameObject* target = nullptr;
    if (step.Arguments.size() == 2) {
        if (step.Arguments[0] != "text") {
            error = "write tap PATH or tap text \"SHOWN TEXT\"";
            return false;
        }
        const std::vector<Engine::GameObject*> found = ShownTexts(step.Arguments[1]);
        if (found.size() != 1) {
            error = found.empty() ? "no shown text reads \"" + step.Arguments[1] + "\""
                                  : std::to_string(found.size()) + " shown texts read \"" + step.Arguments[1] + "\"";
            return false;
        }
        target = found.front();
        // This element did not come from Resolve, so its popup is foreseen here.
        Foresee(target);
    } else if ((target = Resolve(step.Arguments[0], error)) == nullptr) {
        return false;
    }
    return NoneUnforeseen(error) && TapAt(*target, error);
}

// Taps an element again and again until another element or text is shown or hidden, as for paging
// through a conversation. If the goal already holds at the start, nothing is tapped.
bool PlayDriver::TapUntil(const PlayScript::Step& step, std::string& error) {
    const std::vector<std::string>& words = step.Arguments;
    const bool byText = words.size() >= 5 && words[2] == "text";
    // Index of the word "shown" or "hidden". In `tap Next until text "Hi" shown 5` it is 4, the
    // text is word 3 and the seconds are word 5; without "text" it is 3 and the path is word 2.
    const size_t state = byText ? 4 : 3;
    double limit = DEFAULT_TAP_UNTIL_SECONDS;
    if (words[1] != "until" || words.size() <= state || (words[state] != "shown" && words[state] != "hidden") ||
        words.size() > state + 2 || (words.size() == state + 2 && !Seconds(words[state + 1], limit, error))) {
        // Seconds may already have given a more exact reason, which is kept.
        if (error.empty()) {
            error = "write tap PATH until PATH shown|hidden [SECONDS] or tap PATH until text \"TEXT\" shown|hidden "
                    "[SECONDS]";
        }
        return false;
    }
    const std::string& wanted = words[state - 1];
    const bool wantShown = words[state] == "shown";
    auto reached = [&] { return Holds(wanted, byText, wantShown); };
    const std::string& path = words[0];
    // The wait before a tap also ends when the goal is reached, because the element to tap may be
    // gone by then.
    auto tappable = [&] { return reached() || Holds(path, false, true); };
    double waited = 0.0;
    while (!reached()) {
        const double before = GameSeconds();
        if (!WaitFor(limit - waited, tappable, false)) {
            error = (byText ? "the text \"" + wanted + "\"" : wanted) + " was not " + words[state] + " within " +
                    std::to_string(static_cast<int>(limit)) + " s of tapping " + path;
            return false;
        }
        // Reaching the goal during the wait must not lead to one tap too many.
        if (reached()) {
            break;
        }
        // Looked up anew in each round, since the game may have replaced the element since the
        // last tap.
        Engine::GameObject* target = Resolve(path, error);
        if (target == nullptr || !NoneUnforeseen(error) || !TapAt(*target, error)) {
            return false;
        }
        // The next line takes a moment: the element hides until it is there (or stays, and is tapped again
        // after a second, as a person would).
        WaitFor(
            1.0, [&] { return reached() || !IsShown(*target); }, false);
        waited += GameSeconds() - before;
    }
    return true;
}

bool PlayDriver::Drag(const PlayScript::Step& step, std::string& error) {
    Engine::GameObject* target = Resolve(step.Arguments[0], error);
    if (target == nullptr || !NoneUnforeseen(error)) {
        return false;
    }
    // The numbers are read before the press, so a badly written step leaves no finger down.
    const std::optional<Offset> by = OffsetOf(step.Arguments, 1);
    if (!by) {
        error = "write drag PATH DX DY [FRAMES] with numbers (FRAMES 1 to 600)";
        return false;
    }
    if (!PressAt(*target, error)) {
        return false;
    }
    // Script distances are in canvas units and the pointer's are not: with a scale factor of 2, a
    // DX of 50 moves the finger by 100.
    MoveFinger(by->X * _fingerScale, by->Y * _fingerScale, by->Frames);
    ReleaseFinger();
    return true;
}

bool PlayDriver::TapAt(Engine::GameObject& object, std::string& error) {
    if (!PressAt(object, error)) {
        return false;
    }
    ReleaseFinger();
    return true;
}

// Puts the finger down at the element's centre and leaves it there; TapAt and Drag lift it
// themselves, while a press step leaves that to a later release. It fails without touching the
// game when a finger is down, the element is not shown or something else would take the press.
bool PlayDriver::PressAt(Engine::GameObject& object, std::string& error) {
    if (_finger) {
        error = "a finger is already down (release it first)";
        return false;
    }
    const std::string path = Ui::UiTreeDump::PathOf(object);
    Ui::Vector2 start;
    const Engine::GameObject* hit = nullptr;
    if (!SceneQuery::HitAtCentre(object, start, hit)) {
        error = path + " is not shown";
        return false;
    }
    // What lies on top at the centre gets the press.
    if (!SceneQuery::Reaches(object, hit)) {
        error = hit == nullptr
                    ? "nothing at the centre of " + path + " takes a tap"
                    : "the tap on " + path + " reaches " + Ui::UiTreeDump::PathOf(*hit) + ", which covers it";
        return false;
    }
    const Ui::Canvas* canvas = object.GetComponentInParent<Ui::Canvas>();
    // Kept for the whole gesture, because a later move step names no element to take the scale
    // from.
    _fingerScale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    _finger = start;
    // Each part of a gesture in a frame of its own, as a finger on the phone gives it.
    Ui::EventSystem::PointerDown(start);
    Frame(FRAME_SECONDS);
    return true;
}

// Needs a finger down and at least one frame; the callers check both.
void PlayDriver::MoveFinger(float byX, float byY, int frames) {
    const Ui::Vector2 from = *_finger;
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // Each position is worked out from the start and not from the last one, so rounding does
        // not add up and the last frame, where t is 1, gets the full distance. A move of 200 over
        // 10 frames goes 20, 40 and so on to 200.
        _finger = Ui::Vector2{from.X + byX * t, from.Y + byY * t};
        Ui::EventSystem::PointerMove(*_finger);
        Frame(FRAME_SECONDS);
    }
}

void PlayDriver::ReleaseFinger() {
    Ui::EventSystem::PointerUp(*_finger);
    // Cleared only after the pointer-up has used the position, and before the frame, so the driver
    // counts the finger as lifted from here on.
    _finger.reset();
    Frame(FRAME_SECONDS);
}

bool PlayDriver::Press(const PlayScript::Step& step, std::string& error) {
    Engine::GameObject* target = Resolve(step.Arguments[0], error);
    return target != nullptr && NoneUnforeseen(error) && PressAt(*target, error);
}

bool PlayDriver::Move(const PlayScript::Step& step, std::string& error) {
    const std::optional<Offset> by = OffsetOf(step.Arguments, 0);
    if (!by) {
        error = "write move DX DY [FRAMES] with numbers (FRAMES 1 to 600)";
        return false;
    }
    // The popup check is not made here: the gesture passed it when it was pressed.
    if (!_finger) {
        error = "no finger is down (press first)";
        return false;
    }
    MoveFinger(by->X * _fingerScale, by->Y * _fingerScale, by->Frames);
    return true;
}

bool PlayDriver::Release(std::string& error) {
    if (!_finger) {
        error = "no finger is down (press first)";
        return false;
    }
    ReleaseFinger();
    return true;
}

bool PlayDriver::Type(const PlayScript::Step& step, std::string& error) {
    // Text goes to the selected field, so a tap must have selected one first.
    if (Ui::EventSystem::Selected() == nullptr) {
        error = "no field is being edited (tap it first)";
        return false;
    }
    Ui::EventSystem::TextInput(step.Arguments[0]);
    // The text gets a frame of its own before the submit, so the game can react to it while the
    // field is still being edited.
    Frame(FRAME_SECONDS);
    Ui::EventSystem::Submit();
    Frame(FRAME_SECONDS);
    return true;
}

bool PlayDriver::Until(const PlayScript::Step& step, std::string& error) {
    // At least three words are needed for the text form, so `until text shown` still waits for an
    // element named "text".
    const bool byText = step.Arguments[0] == "text" && step.Arguments.size() >= 3;
    const size_t first = byText ? 1 : 0;
    const std::string& path = step.Arguments[first];
    const std::string& state = step.Arguments[first + 1];
    double limit = DEFAULT_UNTIL_SECONDS;
    if ((state != "shown" && state != "hidden") || step.Arguments.size() > first + 3 ||
        (step.Arguments.size() > first + 2 && !Seconds(step.Arguments[first + 2], limit, error))) {
        if (error.empty()) {
            error = "write until PATH shown|hidden [SECONDS] or until text \"TEXT\" shown|hidden [SECONDS]";
        }
        return false;
    }
    const bool wantShown = state == "shown";
    auto holds = [&] { return Holds(path, byText, wantShown); };
    // Long frames are not allowed, as a state that lasts less than a second could pass unseen
    // between two checks.
    if (!WaitFor(limit, holds, false)) {
        char seconds[32];
        // The short format keeps fractions without trailing zeros: 2.5 reads "2.5" and 10 reads
        // "10".
        std::snprintf(seconds, sizeof seconds, "%g", limit);
        error = path + " was not " + state + " within " + seconds + " s";
        return false;
    }
    return true;
}

// Plays time spent outside the game: pause, move the clock, resume. The game gets one frame on
// each side and none for the time between, so only what reads the clock sees the gap.
bool PlayDriver::Away(const PlayScript::Step& step, std::string& error) {
    double seconds = 0.0;
    if (!Seconds(step.Arguments[0], seconds, error)) {
        return false;
    }
    // The pause comes before the clock moves, so whatever the game notes on pausing carries the
    // time it was left.
    Engine::Application::Pause(true);
    Frame(FRAME_SECONDS);
    *_clock += Engine::TimeSpan::FromSeconds(seconds);
    Engine::Application::Pause(false);
    Frame(FRAME_SECONDS);
    return true;
}

// Writes the UI tree with the game time and balance as JSON, and a picture beside it under the
// same name if the host can draw one. Without a picture the step still succeeds.
bool PlayDriver::Shot(const PlayScript::Step& step, std::string& error) {
    const std::string& name = step.Arguments[0];
    if (!IsSafeName(name)) {
        error = "a shot's name is 1 to 64 letters, digits, \"-\" or \"_\"";
        return false;
    }
    std::error_code ignored;
    // A failure here is ignored because the write below then fails and gives the reason.
    std::filesystem::create_directories(_options.ShotFolder, ignored);
    std::string problem;
    nlohmann::json dump = nlohmann::json::parse(Ui::UiTreeDump::Json());
    dump["gameSeconds"] = GameSeconds();
    dump["balance"] = _host.Balance();
    if (!Files::AtomicWriter::Write(_options.ShotFolder / (name + ".json"), dump.dump(2), problem)) {
        error = "the dump could not be written: " + problem;
        return false;
    }
    if (_host.CanShoot() && !_host.Shoot(_options.ShotFolder / (name + ".png"))) {
        error = "the picture could not be written";
        return false;
    }
    return true;
}

bool PlayDriver::Expect(const PlayScript::Step& step, std::string& error) {
    const std::string& what = step.Arguments[0];
    const size_t count = step.Arguments.size();
    if (what == "screen") {
        return ExpectScreen(step, error);
    }
    if ((what == "shown" || what == "hidden") && count == 2) {
        std::string missing;
        Engine::GameObject* object = Resolve(step.Arguments[1], missing);
        // A missing element is fine here and counts as not shown, but a path with several shown
        // matches is an error for both forms. The test relies on the wording Resolve uses for its
        // first error.
        if (object == nullptr && !missing.starts_with("no element")) {
            error = missing;
            return false;
        }
        const bool shown = object != nullptr && IsShown(*object);
        if (shown != (what == "shown")) {
            error = step.Arguments[1] + (shown ? " is shown" : " is not shown");
            return false;
        }
        return true;
    }
    if (what == "blocked" && count == 4 && step.Arguments[2] == "by") {
        return ExpectBlocked(step.Arguments[1], step.Arguments[3], error);
    }
    if (what == "text" && count == 3) {
        Engine::GameObject* object = Resolve(step.Arguments[1], error);
        if (object == nullptr) {
            return false;
        }
        // The text is compared whole, and the element need not be shown.
        const std::string text = TextOf(*object);
        if (text != step.Arguments[2]) {
            error = step.Arguments[1] + " reads \"" + text + "\"";
            return false;
        }
        return true;
    }
    if (what == "balance" && count == 2) {
        const std::optional<double> wanted = Number(step.Arguments[1]);
        if (!wanted) {
            error = "\"" + step.Arguments[1] + "\" is not a number of gems";
            return false;
        }
        // Compared as doubles, so a wanted 10.5 never equals a whole balance and fails as a
        // mismatch.
        if (_host.Balance() != *wanted) {
            error = "the balance is " + std::to_string(_host.Balance());
            return false;
        }
        return true;
    }
    error = "write expect screen ID [overlay ID ...], expect shown|hidden PATH, expect blocked PATH by COVER, "
            "expect text PATH \"TEXT\" or expect balance N";
    return false;
}

// Checks where a tap at the element's centre would land, without pressing. Both paths go through
// Resolve, so naming a popup as the cover also foresees it.
bool PlayDriver::ExpectBlocked(const std::string& path, const std::string& coverPath, std::string& error) {
    Engine::GameObject* object = Resolve(path, error);
    Engine::GameObject* cover = object != nullptr ? Resolve(coverPath, error) : nullptr;
    if (cover == nullptr) {
        return false;
    }
    Ui::Vector2 centre;
    const Engine::GameObject* hit = nullptr;
    if (!SceneQuery::HitAtCentre(*object, centre, hit)) {
        error = path + " is not shown";
        return false;
    }
    // The hit must lie in the cover and not in the element itself; otherwise an element inside its
    // own cover would pass while still taking the tap.
    if (hit == nullptr || !IsInside(hit, *cover) || IsInside(hit, *object)) {
        error = "a tap on " + path + " reaches " + (hit != nullptr ? Ui::UiTreeDump::PathOf(*hit) : "nothing");
        return false;
    }
    return true;
}

// The match is exact both ways: the base screen, the set of overlays and the open popups must be
// those named, so an extra one fails as a missing one does.
bool PlayDriver::ExpectScreen(const PlayScript::Step& step, std::string& error) {
    const std::optional<Screens::GameScreenId> base = ScreenId(step.Arguments[1]);
    std::vector<Screens::GameScreenId> overlays;
    std::vector<std::string> popups;
    bool readable = base.has_value();
    // The words after the base screen come in pairs of kind and name; a kind without a name makes
    // the step unreadable.
    for (size_t i = 2; readable && i < step.Arguments.size(); i += 2) {
        readable = i + 1 < step.Arguments.size();
        if (!readable) {
            break;
        }
        const std::string& kind = step.Arguments[i];
        const std::string& name = step.Arguments[i + 1];
        if (kind == "popup") {
            popups.push_back(name);
            continue;
        }
        const std::optional<Screens::GameScreenId> overlay = kind == "overlay" ? ScreenId(name) : std::nullopt;
        readable = overlay.has_value();
        if (overlay) {
            overlays.push_back(*overlay);
        }
    }
    if (!readable) {
        error = "write expect screen ID [overlay ID ...] [popup NAME ...] with screen ids such as Select or Chat";
        return false;
    }
    const Screens::ScreenManager* manager = Screens::ScreenManager::Instance();
    if (manager == nullptr) {
        error = "no screens yet";
        return false;
    }
    const Screens::ScreenManager& screens = *manager;
    std::string shown = Screens::ToString(screens.CurrentScreenId());
    bool same = screens.CurrentScreenId() == *base;
    for (Screens::GameScreenId id : Screens::ALL_GAME_SCREEN_IDS) {
        const bool over = screens.IsScreenOverlay(id);
        if (over) {
            shown += " overlay " + Screens::ToString(id);
        }
        // An overlay must be up exactly when it was named: up but not named fails, and so does
        // named but not up.
        same = same && over == (std::find(overlays.begin(), overlays.end(), id) != overlays.end());
    }
    std::vector<std::string> open;
    for (Popups::Popup* popup : OpenPopups()) {
        open.push_back(popup->GetGameObject().Name());
        shown += " popup " + open.back();
        // Only popups named in the step are foreseen, so steps after it may act with them open.
        if (std::find(popups.begin(), popups.end(), open.back()) != popups.end()) {
            Foresee(&popup->GetGameObject());
        }
    }
    // Both lists are sorted because the order doesn't matter, but duplicates do: two open popups
    // with the same name must be named twice.
    std::sort(open.begin(), open.end());
    std::sort(popups.begin(), popups.end());
    if (!same || open != popups) {
        error = "the screen is " + shown;
        return false;
    }
    return true;
}

bool PlayDriver::Advert(const PlayScript::Step& step, std::string& error) {
    ::Services::AdsMediation& ads = ::Services::AdsMediation::Instance();
    const std::string& what = step.Arguments[0];
    if (what != "watch" && what != "close") {
        error = "write advert watch or advert close";
        return false;
    }
    // The advert comes up a little after the tap that asked for it (it may still be loading).
    WaitFor(
        DEFAULT_UNTIL_SECONDS, [&] { return ads.Showing().has_value(); }, false);
    // The wait's result isn't used; the state is asked again, which covers both an advert that
    // came up and a wait that ran out.
    if (!ads.Showing()) {
        error = "no advert is shown";
        return false;
    }
    if (what == "close") {
        ads.Close();
        Frame(FRAME_SECONDS);
        return true;
    }
    if (ads.Showing()->Kind != ::Services::AdKind::Rewarded) {
        error = "the advert shown is not a rewarded one";
        return false;
    }
    // The advert's own remaining time plus a margin, so a long advert is not taken for a stuck
    // one.
    const double limit = ads.Showing()->SecondsLeft + DEFAULT_UNTIL_SECONDS;
    WaitFor(
        limit, [&] { return !ads.Showing().has_value(); }, false);
    if (ads.Showing()) {
        error = "the advert did not end";
        return false;
    }
    Frame(FRAME_SECONDS);
    return true;
}

bool PlayDriver::Purchase(const PlayScript::Step& step, std::string& error) {
    const std::string& what = step.Arguments[0];
    ::Services::PaymentOutcome outcome = ::Services::PaymentOutcome::Succeed;
    if (what == "cancel") {
        outcome = ::Services::PaymentOutcome::Cancel;
    } else if (what == "fail") {
        outcome = ::Services::PaymentOutcome::Fail;
    } else if (what != "succeed") {
        error = "write purchase succeed, cancel or fail";
        return false;
    }
    ::Services::PurchasingService& store = ::Services::PurchasingService::Instance();
    // A purchase already waiting is decided at once; otherwise the outcome is queued, so the step
    // can come before or after the tap that buys.
    if (!store.AwaitingDecision().empty()) {
        store.Decide(outcome);
    } else {
        store.QueueOutcome(outcome);
    }
    Frame(FRAME_SECONDS);
    return true;
}

bool PlayDriver::Holds(const std::string& what, bool byText, bool wantShown) {
    if (byText) {
        // One shown text is enough here, unlike in a tap, which needs exactly one.
        return !ShownTexts(what).empty() == wantShown;
    }
    std::string ignored;
    Engine::GameObject* object = Resolve(what, ignored);
    return (object != nullptr && IsShown(*object)) == wantShown;
}

// Counted from the start date on the shared clock, so it includes time away and goes on across a
// restart.
double PlayDriver::GameSeconds() const {
    return (*_clock - _options.Start).TotalSeconds();
}

// Adds one JSON object per line for each step, failed ones included. The file is opened and closed
// each time, so the lines so far are on disk if the run breaks off. After a quit the balance is
// null, as the host is not asked.
void PlayDriver::Record(const PlayScript::Step& step, double startedSeconds) {
    const nlohmann::json line = {{"line", step.Line},
                                 {"step", step.Source},
                                 {"started", startedSeconds},
                                 {"ended", GameSeconds()},
                                 {"balance", _quit ? nlohmann::json() : nlohmann::json(_host.Balance())}};
    std::error_code ignored;
    std::filesystem::create_directories(_options.ShotFolder, ignored);
    std::ofstream out(_options.ShotFolder / "play.jsonl", std::ios::app);
    out << line.dump() << '\n';
}

bool PlayDriver::Restart(std::string& error) {
    // The ids belong to objects of the game that is ending; the new game's popups have to be
    // foreseen afresh.
    _foreseen.clear();
    if (!_host.Restart(error)) {
        // No game is left to ask, so Record writes a null balance for this step.
        _quit = true;
        return false;
    }
    Frame(FRAME_SECONDS);
    return true;
}

bool PlayDriver::CheckPopups(const PlayScript::Step& step, std::string& error) {
    const std::vector<Popups::Popup*> open = OpenPopups();
    // Popups no longer open are forgotten before each step, so one that closes and later opens as
    // a new or the same object must be named again.
    std::erase_if(_foreseen, [&](uint64_t id) {
        return std::none_of(open.begin(), open.end(),
                            [id](const Popups::Popup* popup) { return popup->GetGameObject().InstanceId() == id; });
    });
    // A tap or a drag is checked once its element is found: naming something inside the popup foresees it.
    return !Acts(step.Verb) || step.Verb == "tap" || step.Verb == "drag" || step.Verb == "press" ||
           NoneUnforeseen(error);
}

// Passes only when each open popup has been foreseen; no open popup passes too.
bool PlayDriver::NoneUnforeseen(std::string& error) const {
    for (Popups::Popup* popup : OpenPopups()) {
        if (std::find(_foreseen.begin(), _foreseen.end(), popup->GetGameObject().InstanceId()) == _foreseen.end()) {
            error = "the popup " + popup->GetGameObject().Name() + " is open, which the script does not expect";
            return false;
        }
    }
    return true;
}

// Marks each open popup that holds the object, once per id; an object outside them changes
// nothing.
void PlayDriver::Foresee(const Engine::GameObject* object) {
    for (Popups::Popup* popup : OpenPopups()) {
        if (IsInside(object, popup->GetGameObject())) {
            const uint64_t id = popup->GetGameObject().InstanceId();
            if (std::find(_foreseen.begin(), _foreseen.end(), id) == _foreseen.end()) {
                _foreseen.push_back(id);
            }
        }
    }
}

bool PlayDriver::Random(const PlayScript::Step& step, std::string& error) {
    double seconds = 0.0;
    if (!Seconds(step.Arguments[0], seconds, error)) {
        return false;
    }
    const std::optional<double> seed = step.Arguments.size() > 1 ? Number(step.Arguments[1]) : _options.Seed;
    // The range is checked before the cast below, since converting a double outside the range of
    // uint32_t is undefined. Without a SEED word the run's own seed is used.
    if (!seed || *seed < 0.0 || *seed > 4294967295.0 || std::floor(*seed) != *seed) {
        error = "write random SECONDS [SEED] with a whole SEED from 0 to 4294967295";
        return false;
    }
    // The player gets the driver's own clock, so both go by the same time.
    RandomPlayer(_host, _clock, static_cast<uint32_t>(*seed)).Play(seconds);
    return true;
}

void PlayDriver::Frame(double seconds) {
    // The clock moves after the frame, so during it the game still reads the time at which the
    // frame began.
    _host.Frame(seconds);
    *_clock += Engine::TimeSpan::FromSeconds(seconds);
}

// Plays frames until `done` holds or the time is up, and returns whether it holds; without a
// condition the result is false, which a plain wait ignores. The condition is checked before each
// frame, so one that already holds costs no time.
bool PlayDriver::WaitFor(double seconds, const std::function<bool()>& done, bool mayJump) {
    const bool watched = _host.RealTime();
    // Short waits run at real speed for a person watching; longer ones say so and may jump.
    const bool realSpeed = watched && seconds <= MAX_REAL_WAIT_SECONDS;
    if (watched && !realSpeed) {
        _host.Show("jumping " + std::to_string(static_cast<long long>(seconds)) + " s of game time", 0.0);
    }
    double waited = 0.0;
    // The small margin absorbs rounding in the sum of frames, which could otherwise add one more
    // tiny frame.
    while (seconds - waited > 1e-9) {
        if (done && done()) {
            return true;
        }
        // The first second of a wait goes frame by frame, so what the last step started (a fade, a load that
        // counts frames) gets its frames; then, while nothing animates, a second at a time.
        const bool longFrame = mayJump && !realSpeed && waited >= LONG_FRAME_SECONDS &&
                               seconds - waited >= LONG_FRAME_SECONDS && !AnyTweenRuns();
        // A wait of 3.5 s thus takes about a second in short frames, two long ones and the last
        // half second in short frames again, the final one cut to fit.
        const double step = longFrame ? LONG_FRAME_SECONDS : std::min(FRAME_SECONDS, seconds - waited);
        Frame(step);
        if (realSpeed) {
            _host.Show({}, step);
        }
        waited += step;
    }
    // The last frame may have brought the state about, so the condition is asked once more; with
    // no time given, this is the only check.
    return done && done();
}

} // namespace Parlune::Tools

#pragma once

#include "devtools/play/PlayScript.h"
#include "platform/engine/DateTime.h"
#include "platform/ui/Vector2.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Parlune::Tools {

class IPlayHost;

// Plays a play script on the running game the way a player's finger would, and stops at the first step that
// does not go as written, naming it. The game is driven through the UI toolkit's pointer path only
// (Ui::EventSystem): what hit testing finds at the element's centre receives the tap, so blocked input is caught,
// never driven around.
//
// The grammar (one step a line, "#" comments, arguments separated by spaces, texts in double quotes):
//   tap PATH                       press and release at the element's centre; fails when the element is not
//                                  shown or when hit testing there finds something else (the step names it)
//   tap text "SHOWN TEXT"          the same on the one shown text element that reads so
//   tap PATH until PATH2|text "T" shown|hidden [S]
//                                  taps PATH each time it is shown until PATH2 (or a text reading T) is shown
//                                  (or hidden),
//                                  at most S seconds (60 by default): Further through a scene's lines
//   drag PATH DX DY [FRAMES]       press at the centre, move by DX, DY canvas units (y up) over FRAMES frames
//                                  (10 by default), release
//   press PATH                     a drag in parts, so a shot can be taken mid-way: presses at the element's
//   move DX DY [FRAMES]            centre (checked as a tap is), moves by DX, DY canvas units over FRAMES frames
//   release                        (10 by default), releases where the finger is
//   type "TEXT"                    types into the field being edited, then Enter
//   wait SECONDS                   steps game time
//   until PATH shown|hidden [S]    steps game time until it holds, at most S seconds (10 by default)
//   until text "TEXT" shown|hidden [S]  the same for a shown text element that reads so
//   away SECONDS                   pauses the application, moves the clock on, resumes
//   quit                           the application's quit (pause first, so everything saves); ends the script
//   restart                        the application's quit, then the game started again on the same data folder,
//                                  as a new process would (the driver's clock goes on)
//   shot NAME                      writes NAME.json (the UI tree dump, with the game time and the wallet's
//                                  balance) and, with a picture to take, NAME.png into the shot folder; NAME is
//                                  letters, digits, "-" and "_"
//   expect screen ID [overlay ID ...] [popup NAME ...]
//                                  the base screen, exactly these overlay screens (ids as GameScreenId) and
//                                  exactly these open popups (by the name of the popup's object)
//   expect shown PATH | expect hidden PATH
//   expect blocked PATH by COVER   the element is shown, and a tap at its centre reaches COVER (something inside
//                                  it), not the element: input held back by a cover
//   expect text PATH "TEXT"        the element's text (or its first shown text inside it) reads so
//   expect balance N               the wallet holds N gems
//   advert watch                   the rewarded advert on screen plays to its reward and hides
//   advert close                   closes the advert on screen
//   purchase succeed|cancel|fail   answers the payment waiting for a decision, else the next payment
//   random SECONDS [SEED]          plays SECONDS of game time as Tools::RandomPlayer (seeded with SEED, else the
//                                  driver's seed): taps, drags, answers, purchases, pauses; checks nothing
// PATH is an element's name path in the scene, matched from its end ("ChatHeader/BtnChatBack"), or a name. When
// several elements match, the one shown is taken; more than one shown is an error.
//
// Record: each step played is a line of "play.jsonl" in the shot folder (its line, its text, the game time in
// seconds since the start when it began and when it ended, and the balance after it), so a test can tell how
// long a wait lasted and where the gems moved.
//
// Popups: a popup that opens is unexpected until a step names it or something inside it (until, expect, tap, or
// expect screen's popup list). While an unexpected popup is open, a step that acts (tap, drag, type, away, quit,
// restart, advert, purchase) fails and names it: a script never plays on past a popup it did not foresee.
//
// Time: one clock, the driver's, is the device clock of everything in the game that reads one (the game clock,
// the internet-time, notification and purchase stand-ins); it starts at Options::Start and moves only with the
// frames and `away`. The random sources that reach the saves (the relation's, the purchase stand-in's
// transaction ids) are seeded from Options::Seed, so two runs of one script give the same dumps and saves. Frames are
// 1/60 s of game time; a `wait` takes its first second frame by frame and then, while no tween runs, frames of one
// second, so hours cost little (`until` and the advert's wait always go frame by frame: they wait for a moment).
// Nothing sleeps unless a person watches (IPlayHost::RealTime): then each step is shown for Options::Pace real
// seconds, and game-time waits play at real speed up to MAX_REAL_WAIT_SECONDS, longer ones jumped.
class PlayDriver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    static constexpr double LONG_FRAME_SECONDS = 1.0;
    static constexpr double MAX_REAL_WAIT_SECONDS = 10.0;
    static constexpr double DEFAULT_UNTIL_SECONDS = 10.0;
    static constexpr double DEFAULT_TAP_UNTIL_SECONDS = 60.0;
    static constexpr int DEFAULT_DRAG_FRAMES = 10;

    struct Options {
        std::filesystem::path ShotFolder;
        // The device clock's first moment: fixed, so two runs of one script see the same times.
        Engine::DateTime Start = Engine::DateTime::FromUnixMilliseconds(1'767'261'600'000); // 2026-01-01 10:00 UTC
        uint32_t Seed = 1;
        double Pace = 0.0; // real seconds each step is shown for in the window
    };

    PlayDriver(IPlayHost& host, Options options);
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // Makes the driver's clock the device clock of the game and seeds its random sources. Call before the game's
    // first frame (before Boot, so that no stand-in is built with another clock).
    void InstallClock();
    // Plays the steps in order; false at the first that fails, with Failure() saying which and why.
    bool Play(const PlayScript& script);
    // "line N (STEP): what went wrong"; empty while nothing failed.
    const std::string& Failure() const { return _failure; }
    bool Quit() const { return _quit; }
    // Where shots and the record go, when that is known only once the game has booted (its data folder).
    void SetShotFolder(std::filesystem::path folder) { _options.ShotFolder = std::move(folder); }
    Engine::DateTime Now() const { return *_clock; }

private:
    bool Run(const PlayScript::Step& step, std::string& error);
    bool Tap(const PlayScript::Step& step, std::string& error);
    bool TapUntil(const PlayScript::Step& step, std::string& error);
    bool Drag(const PlayScript::Step& step, std::string& error);
    bool Press(const PlayScript::Step& step, std::string& error);
    bool Move(const PlayScript::Step& step, std::string& error);
    bool Release(std::string& error);
    bool Type(const PlayScript::Step& step, std::string& error);
    bool Until(const PlayScript::Step& step, std::string& error);
    bool Away(const PlayScript::Step& step, std::string& error);
    bool Shot(const PlayScript::Step& step, std::string& error);
    bool Expect(const PlayScript::Step& step, std::string& error);
    bool ExpectScreen(const PlayScript::Step& step, std::string& error);
    bool ExpectBlocked(const std::string& path, const std::string& coverPath, std::string& error);
    bool Advert(const PlayScript::Step& step, std::string& error);
    bool Purchase(const PlayScript::Step& step, std::string& error);
    bool Restart(std::string& error);
    void Record(const PlayScript::Step& step, double startedSeconds);
    double GameSeconds() const;
    bool Random(const PlayScript::Step& step, std::string& error);

    // Forgets the popups that closed and, for a step that acts, fails naming one that opened unforeseen.
    bool CheckPopups(const PlayScript::Step& step, std::string& error);
    // False, naming it, while a popup is open that no step has named.
    bool NoneUnforeseen(std::string& error) const;
    // The popup `object` lies in counts as foreseen from now on.
    void Foresee(const Engine::GameObject* object);

    // The element a PATH names (see the header), or nullptr with `error` set; a popup it lies in is foreseen.
    Engine::GameObject* Resolve(const std::string& path, std::string& error);
    // Presses and releases at the element's centre; fails, naming what is there, when hit testing at the centre
    // does not reach the element.
    bool TapAt(Engine::GameObject& object, std::string& error);
    // The parts of a gesture: the finger down at the element's centre (failing, naming what is there, when hit
    // testing does not reach it), moved by screen pixels over frames, and up where it is.
    bool PressAt(Engine::GameObject& object, std::string& error);
    void MoveFinger(float byX, float byY, int frames);
    void ReleaseFinger();
    // Whether the element PATH (or, by text, a text reading so) is shown, or hidden, as wanted.
    bool Holds(const std::string& what, bool byText, bool wantShown);
    void Frame(double seconds);
    // Steps game time; `done` ends the wait early (checked before each frame); `mayJump` allows the long frames.
    bool WaitFor(double seconds, const std::function<bool()>& done, bool mayJump);

    IPlayHost& _host;
    Options _options;
    // Shared with the clock functions the game holds, which may outlive the driver.
    std::shared_ptr<Engine::DateTime> _clock;
    std::string _failure;
    bool _quit = false;
    // While a finger is down (press ... release): where it is, in screen pixels, and the canvas scale.
    std::optional<Ui::Vector2> _finger;
    float _fingerScale = 1.0f;
    // The open popups a step has named (their objects' instance ids).
    std::vector<uint64_t> _foreseen;
};

} // namespace Parlune::Tools

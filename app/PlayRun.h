#pragma once

#ifdef PARLUNE_DEVTOOLS

#include "app/AppOptions.h"
#include "devtools/play/IPlayHost.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Parlune::App {

class ParluneApp;

// A play run (--play): the game booted from the options, a play script played on it by Tools::PlayDriver, and
// the game quit (saving) at the end, unless it plays on in the window for the person watching.
//
//   headless (--headless): frames without drawing; the shots are dumps only
//   in the window (a display is there): every frame drawn, the step in the title, --pace real seconds a step;
//     after the last step the game goes on in real time from where the script left it
//   off screen (no display): frames without drawing, the shots drawn and written as PNG
class PlayRun : public Tools::IPlayHost {
public:
    static constexpr std::uintmax_t MAX_SCRIPT_BYTES = 1024 * 1024;

    // Called after each game of the run has shut down (a `restart`, or the end), with its number from 1: tests
    // read the saves each game left behind there.
    using GameEnded = std::function<void(int game)>;

    // Exit code: 0 when every step went as written and the final save wrote everything, 1 when a step failed
    // (named on the error output) or the game could not start, 2 when the script cannot be read.
    static int Play(AppOptions options, const GameEnded& gameEnded = {});

    PlayRun(AppOptions options, GameEnded gameEnded);
    // Plays on a game someone else booted and shuts down (tests): no restart.
    PlayRun(ParluneApp& app, bool watched) : _app(&app), _watched(watched) {}
    ~PlayRun() override;
    PlayRun(const PlayRun&) = delete;
    PlayRun& operator=(const PlayRun&) = delete;

    void Frame(double deltaSeconds) override;
    bool Shoot(const std::filesystem::path& png) override;
    bool CanShoot() const override;
    int Balance() const override;
    void Show(const std::string& step, double realSeconds) override;
    bool RealTime() const override { return _watched; }
    bool Restart(std::string& error) override;

private:
    // Boots a game on the run's options; false when it does not start (it has been shut down again).
    bool Start();
    // Shuts the game down (its final save included) and forgets its process state, so the next one starts as a
    // new process would; false when the final save did not write everything.
    bool End();

    // At most this often a frame is drawn in the window (a screen's refresh).
    static constexpr std::chrono::milliseconds MIN_DRAW_INTERVAL{16};

    AppOptions _options;
    GameEnded _gameEnded;
    std::chrono::steady_clock::time_point _lastDrawn{};
    std::unique_ptr<ParluneApp> _ownApp; // empty for a borrowed game
    ParluneApp* _app = nullptr;
    bool _watched = false;
    int _games = 0;
    // Set by Play once it exists: a restarted game gets the driver's clock before its first frame.
    std::function<void()> _installClock;
};

} // namespace Parlune::App

#endif

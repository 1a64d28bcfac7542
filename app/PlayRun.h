#pragma once

#ifdef PARLUNE_DEVTOOLS

#include "app/AppOptions.h"
#include "devtools/play/IPlayHost.h"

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

    // Exit code: 0 when every step went as written and the final save wrote everything, 1 when a step failed
    // (named on the error output) or the game could not start, 2 when the script cannot be read.
    static int Play(AppOptions options);

    explicit PlayRun(ParluneApp& app, bool watched) : _app(app), _watched(watched) {}

    void Frame(double deltaSeconds) override;
    bool Shoot(const std::filesystem::path& png) override;
    bool CanShoot() const override;
    int Balance() const override;
    void Show(const std::string& step, double realSeconds) override;
    bool RealTime() const override { return _watched; }

private:
    ParluneApp& _app;
    bool _watched;
};

} // namespace Parlune::App

#endif

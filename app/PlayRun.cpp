#include "app/PlayRun.h"

#ifdef PARLUNE_DEVTOOLS

#include "app/ParluneApp.h"
#include "app/SaveReportPipe.h"
#include "devtools/debug/FPSDisplay.h"
#include "devtools/play/PlayDriver.h"
#include "devtools/play/PlayScript.h"
#include "foundation/timers/TimeManager.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/files/RegularFile.h"
#include "platform/services/LocalTimeEndpoint.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace Parlune::App {

namespace {

// After the script, the person plays on: the driver's clock goes on in real time from where the script left it.
void FollowRealTime(Engine::DateTime from) {
    const auto start = std::chrono::steady_clock::now();
    auto clock = [from, start] {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return from + Engine::TimeSpan::FromSeconds(elapsed.count());
    };
    Timers::TimeManager::SetDeviceClockForTests(clock);
    ::Services::LocalTimeEndpoint::SetClockForTests(clock);
}

} // namespace

int PlayRun::Play(AppOptions options, const GameEnded& gameEnded) {
    const Files::RegularFile::Result read = Files::RegularFile::Read(options.PlayScript, MAX_SCRIPT_BYTES);
    if (!read.Text) {
        std::fprintf(stderr, "parlune: the play script cannot be read: %s\n", read.Error.c_str());
        return 2;
    }
    std::string error;
    const std::optional<Tools::PlayScript> script = Tools::PlayScript::Parse(*read.Text, error);
    if (!script) {
        std::fprintf(stderr, "parlune: %s: %s\n", options.PlayScript.c_str(), error.c_str());
        return 2;
    }
    std::optional<SaveReportPipe> report;
    if (options.SaveReportFd >= 0) {
        report.emplace(options.SaveReportFd);
    }
    const bool window = !options.Headless && !options.Offscreen && ::Desktop::Window::DisplayNamed();
    options.Offscreen = !options.Headless && !window;
    options.Fast = !window;
    Tools::PlayDriver::Options play;
    play.Pace = options.PaceSeconds;
    PlayRun host(options, gameEnded);
    Tools::PlayDriver driver(host, play);
    host._installClock = [&driver] { driver.InstallClock(); };
    if (!host.Start()) {
        return 1;
    }
    // The data folder is the booted game's.
    driver.SetShotFolder(!options.ShotFolder.empty() ? options.ShotFolder
                                                     : Engine::Application::PersistentDataPath() / "play-shots");
    host._watched = window && host._app->Desktop() != nullptr;
    if (!driver.Play(*script)) {
        std::fprintf(stderr, "parlune: the play script failed at %s\n", driver.Failure().c_str());
        host.End();
        return 1;
    }
    if (host.RealTime() && !driver.Quit()) {
        host.Show("played to the end: play on", 0.0);
        FollowRealTime(driver.Now());
        const int code = host._app->Run();
        host.End();
        return code;
    }
    return host.End() ? 0 : 1;
}

PlayRun::PlayRun(AppOptions options, GameEnded gameEnded)
    : _options(std::move(options)), _gameEnded(std::move(gameEnded)) {}

PlayRun::~PlayRun() {
    End();
}

bool PlayRun::Start() {
    // The clock goes in before the game's first frame, so that no stand-in is built with another one.
    if (_installClock) {
        _installClock();
    }
    _ownApp = std::make_unique<ParluneApp>(_options);
    _app = _ownApp.get();
    ++_games;
    if (!_app->Boot()) {
        End();
        return false;
    }
    return true;
}

bool PlayRun::End() {
    if (!_ownApp) {
        return true;
    }
    _app->Shutdown();
    const bool saved = _app->FinalSaveSucceeded();
    _ownApp.reset();
    _app = nullptr;
    Engine::ProcessState::ResetAll();
    if (_gameEnded) {
        _gameEnded(_games);
    }
    return saved;
}

bool PlayRun::Restart(std::string& error) {
    if (!_ownApp) {
        error = "this play run cannot restart the game it was given";
        return false;
    }
    if (!End()) {
        error = "the game did not save everything when it quit";
        return false;
    }
    if (!Start()) {
        error = "the game did not start again";
        return false;
    }
    return true;
}

void PlayRun::Frame(double deltaSeconds) {
    ParluneApp::WaitForRequestsInFlight();
    auto step = [this](double delta) {
        if (!Engine::FrameLoop::StopRequested()) {
            _app->Step(delta);
        }
    };
    // Off screen nothing is drawn between shots. In the window a frame is drawn when a person could see it: a
    // wait that is jumped steps many game frames in a moment, and drawing each of them would make it slow.
    const auto now = std::chrono::steady_clock::now();
    if (_watched && now - _lastDrawn >= MIN_DRAW_INTERVAL) {
        _lastDrawn = now;
        _app->Desktop()->Frame(deltaSeconds, step);
    } else {
        step(deltaSeconds);
    }
}

bool PlayRun::CanShoot() const {
    return _app->Desktop() != nullptr;
}

bool PlayRun::Shoot(const std::filesystem::path& png) {
    // The frame-time display of a developer build would stand in the corner of every picture.
    for (Korvex::FPSDisplay* display : Engine::SceneManager::FindObjectsOfType<Korvex::FPSDisplay>()) {
        display->SetEnabled(false);
    }
    return _app->Desktop()->Screenshot(png);
}

int PlayRun::Balance() const {
    return _app->Context().Gems->Count();
}

void PlayRun::Show(const std::string& step, double realSeconds) {
    if (!_watched) {
        return;
    }
    if (!step.empty()) {
        SDL_SetWindowTitle(_app->Desktop()->GetWindow().Handle(), ("Parlune: " + step).c_str());
    }
    // The window stays drawn and answers its events; the game's time stands still.
    using Clock = std::chrono::steady_clock;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realSeconds));
    while (Clock::now() < end && !Engine::FrameLoop::StopRequested()) {
        _app->Desktop()->Frame(0.0, [](double) {});
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

} // namespace Parlune::App

#endif

#pragma once

#include "app/AppOptions.h"
#include "app/scenes/SceneContext.h"
#include "platform/files/FolderLock.h"

#include <memory>

namespace Services {
class RemoteConfigService;
}
namespace Desktop {
class DesktopRunner;
}

namespace Parlune::App {

// The assembled game: reads the settings, sets the folders, opens the asset catalogue with the game's asset
// loaders, registers the scenes and boots the loading scene; then runs frames until it is asked to quit.
//
// The window: unless --headless, Boot opens the desktop front end (a portrait window, or an off-screen one for
// --screenshot) before the first scene, and every frame then pumps its events before the game's frame and
// draws the UI after it. Without a display, or when no window can be opened, the game says so and runs
// headless. Closing the window quits as below.
//
// Quitting (game time of --exit-after reached, SIGINT or SIGTERM, or Engine::Application::Quit from the game)
// pauses the application first, so every saveable is written, then stops the HTTP workers. The platform's
// reachability is refreshed from the desktop probe at boot and once a second.
//
// One game per data folder: Boot takes the folder's lock (Files::FolderLock) before anything reads or writes
// there, and Shutdown lets it go once everything is saved. While another game holds it, Boot says which
// process that is and fails without touching the folder. A folder that cannot be locked at all (no lock file
// can be made there) is played unlocked, with a warning, as before.
//
// One game per process at a time; Engine::ProcessState::ResetAll after Shutdown lets tests and the benchmark
// boot another one in the same process. Main thread only.
class ParluneApp {
public:
    static constexpr double FAST_STEP_SECONDS = 1.0 / 30.0;

    explicit ParluneApp(AppOptions options);
    ~ParluneApp();
    ParluneApp(const ParluneApp&) = delete;
    ParluneApp& operator=(const ParluneApp&) = delete;

    // Settings, folders, catalogue and loaders, scenes; the loading scene is loaded (not yet started: that is
    // the first frame). False, with an error line, when a setting is of the wrong type or out of its range
    // (Engine::Settings::Problems, one line each), another game holds the data folder or the content
    // catalogue cannot be read.
    bool Boot();
    // One frame of the given length, with the reachability refresh and the exit check around it.
    void Step(double deltaSeconds);
    // Frames until a quit was asked for (fast or real time, as the options say), then Shutdown. Exit code: 0,
    // or 1 when the screenshot asked for could not be written or the final save did not write everything.
    int Run();
    // Quits (pause first, so everything saves) unless that happened already, and stops the HTTP workers.
    void Shutdown();
    // After Shutdown: whether the final save (the pause it raises) wrote everything.
    bool FinalSaveSucceeded() const { return !_finalSaveFailed; }

    bool MainSceneStarted() const { return _mainSceneStarted; }
    const SceneContext& Context() const { return _context; }
    // The desktop front end, or nullptr when the game runs headless. Owned by the application; valid until
    // Shutdown.
    ::Desktop::DesktopRunner* Desktop() const { return _desktop.get(); }

    // Waits (really) until no HTTP request is in flight: fast frames must not outrun files and the network.
    static void WaitForRequestsInFlight();

private:
#ifdef PARLUNE_DEVTOOLS
    // Developer builds: the developer scene in place of the game (--developer-scene).
    bool LoadDeveloperScene(const std::string& address);
#endif
    // False, with the error line, when another game holds the data folder.
    bool LockDataFolder();
    void RefreshReachability();
    // Ui::Screen's size from the settings "screen.width" and "screen.height" (the phone's pixels).
    void ApplyScreenSettings();
    // The device culture: --culture, else the setting "app.culture" when not empty, else the locale.
    void ApplyCulture();
    // Opens the window unless headless or no display is there to show it; sets _desktop when it is open.
    void OpenWindow();
    // One frame: through the window when there is one (events, the frame, drawing), else Step alone.
    void Frame(double deltaSeconds);

    AppOptions _options;
    SceneContext _context;
    std::unique_ptr<::Services::RemoteConfigService> _remoteConfigService;
    std::unique_ptr<::Desktop::DesktopRunner> _desktop;
    Files::FolderLock _dataLock;
    double _sinceReachabilityRefresh = 0.0;
    bool _mainSceneStarted = false;
    bool _booted = false;
    bool _shutDown = false;
    bool _screenshotFailed = false;
    bool _finalSaveFailed = false;
};

// Runs the game with the process's command line; returns the exit code.
int RunParlune(int argc, char** argv);

} // namespace Parlune::App

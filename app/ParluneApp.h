#pragma once

#include "app/AppOptions.h"
#include "app/scenes/SceneContext.h"

#include <memory>

namespace Services {
class RemoteConfigService;
}

namespace Parlune::App {

// The assembled game: reads the settings, sets the folders, opens the asset catalogue with the game's asset
// loaders, registers the scenes and boots the loading scene; then runs frames until it is asked to quit.
//
// Quitting (game time of --exit-after reached, SIGINT or SIGTERM, or Engine::Application::Quit from the game)
// pauses the application first, so every saveable is written, then stops the HTTP workers. The platform's
// reachability is refreshed from the desktop probe at boot and once a second.
//
// One game per process at a time; ResetProcessState lets tests and the benchmark boot another one in the same
// process. Main thread only.
class ParluneApp {
public:
    static constexpr double FAST_STEP_SECONDS = 1.0 / 30.0;

    explicit ParluneApp(AppOptions options);
    ~ParluneApp();
    ParluneApp(const ParluneApp&) = delete;
    ParluneApp& operator=(const ParluneApp&) = delete;

    // Settings, folders, catalogue and loaders, scenes; the loading scene is loaded (not yet started: that is
    // the first frame). False, with an error line, when the content catalogue cannot be read.
    bool Boot();
    // One frame of the given length, with the reachability refresh and the exit check around it.
    void Step(double deltaSeconds);
    // Frames until a quit was asked for (fast or real time, as the options say), then Shutdown. Exit code.
    int Run();
    // Quits (pause first, so everything saves) unless that happened already, and stops the HTTP workers.
    void Shutdown();

    bool MainSceneStarted() const { return _mainSceneStarted; }
    const SceneContext& Context() const { return _context; }

    // Unloads every scene and forgets the process-wide state a game leaves behind (registry, bus, clock and
    // connectivity answers, online services, asset store, play time), so another game can boot in-process.
    static void ResetProcessState();

    // Waits (really) until no HTTP request is in flight: fast frames must not outrun files and the network.
    static void WaitForRequestsInFlight();

private:
    void RefreshReachability();

    AppOptions _options;
    SceneContext _context;
    std::unique_ptr<Services::RemoteConfigService> _remoteConfigService;
    double _sinceReachabilityRefresh = 0.0;
    bool _mainSceneStarted = false;
    bool _booted = false;
    bool _shutDown = false;
};

// Runs the game with the process's command line; returns the exit code.
int RunParlune(int argc, char** argv);

} // namespace Parlune::App

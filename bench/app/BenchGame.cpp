/*
 * Runs a whole game for a bench, from a clean start to a clean end. The constructor clears old
 * state, boots the app and steps it until the main scene starts; the destructor undoes this, with
 * the app going first.
 */
#include "bench/app/BenchGame.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

#include <unistd.h>

namespace Bench {

namespace {

constexpr int BOOT_FRAME_LIMIT = 10000;

} // namespace

BenchGame::BenchGame(const std::string& name) : _folder(DataFolder(name)) {
    Engine::Log::SetEchoToStderr(false);
    // A folder left by an earlier run under the same process id would otherwise carry its data
    // into this one.
    std::filesystem::remove_all(_folder);
    Engine::ProcessState::ResetAll();
    _app = std::make_unique<Parlune::App::ParluneApp>(Options(_folder));
    if (_app->Boot()) {
        StepUntilMainSceneStarts(*_app);
    }
}

BenchGame::~BenchGame() {
    _app.reset();
    Engine::ProcessState::ResetAll();
    std::filesystem::remove_all(_folder);
    Engine::Log::SetEchoToStderr(true);
}

// False when the boot failed or the frame limit ran out first.
bool BenchGame::Started() const {
    return _app->MainSceneStarted();
}

Parlune::App::AppOptions BenchGame::Options(const std::filesystem::path& dataFolder) {
    std::string error;
    return *Parlune::App::AppOptions::Parse({"--headless", "--fast", "--data-dir", dataFolder.string()}, error);
}

std::filesystem::path BenchGame::DataFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("parlune-" + name + "-bench-" + std::to_string(::getpid()));
}

int BenchGame::StepUntilMainSceneStarts(Parlune::App::ParluneApp& app) {
    int frames = 0;
    while (!app.MainSceneStarted() && frames < BOOT_FRAME_LIMIT) {
        Parlune::App::ParluneApp::WaitForRequestsInFlight();
        app.Step(Parlune::App::ParluneApp::FAST_STEP_SECONDS);
        ++frames;
    }
    // Zero means the scene had already started.
    return frames;
}

} // namespace Bench

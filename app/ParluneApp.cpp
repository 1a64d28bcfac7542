#include "app/ParluneApp.h"

#include "app/PlayRun.h"
#include "app/scenes/DeveloperScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "characters/photos/AvatarData.h"
#include "characters/photos/SmallAvatarData.h"
#include "conversations/ChapterData.h"
#include "conversations/DatingData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/assets/AssetStore.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ReachabilityProbe.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/ui/Screen.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

namespace Parlune::App {

using Engine::Log;

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int) {
    stopSignal = 1;
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal();
}

} // namespace

ParluneApp::ParluneApp(AppOptions options) : _options(std::move(options)) {}

ParluneApp::~ParluneApp() {
    if (_booted) {
        Shutdown();
    }
}

#ifdef PARLUNE_DEVTOOLS
bool ParluneApp::LoadDeveloperScene(const std::string& address) {
    if (!BuildDeveloperScene(address)) {
        return false;
    }
    Log::Info("Developer scene started");
    return true;
}
#endif

bool ParluneApp::Boot() {
    Engine::Settings::Current() = Engine::Settings::FromFile(Absolute(_options.SettingsFile));
    // A value of the wrong type or out of range would be replaced by a fallback without a word, or overflow
    // where it is used: the game does not start on it.
    const std::vector<std::string> problems = Engine::Settings::Current().Problems();
    for (const std::string& problem : problems) {
        Log::Error(problem);
    }
    if (!problems.empty()) {
        Log::Error("Parlune cannot start: fix the settings above in " + Absolute(_options.SettingsFile).string() +
                   " or in the environment");
        return false;
    }
    ApplyCulture();
    if (!_options.DataDir.empty()) {
        Engine::Application::SetPersistentDataPath(Absolute(_options.DataDir));
    }
    std::error_code error;
    std::filesystem::create_directories(Engine::Application::PersistentDataPath(), error);
    if (!LockDataFolder()) {
        return false;
    }
    const std::filesystem::path content = Absolute(_options.ContentDir);
    Engine::Application::SetStreamingAssetsPath(content);

    Assets::AssetStore& store = Assets::AssetStore::Instance();
    store.Reset();
    if (!store.LoadCatalogue(content / "catalogue.json")) {
        Log::Error("Parlune cannot start: the content folder " + content.string() +
                   " has no readable catalogue.json. Pass the game's content folder with --content-dir.");
        return false;
    }
    Tools::ChapterData::RegisterLoader(store, content);
    Chat::DatingData::RegisterLoader(store, content);
    Npc::AvatarData::RegisterLoader(store, content);
    Npc::SmallAvatarData::RegisterLoader(store, content);

    _remoteConfigService = std::make_unique<Services::RemoteConfigService>(
        Services::RemoteConfigService::OptionsFromSettings(Engine::Settings::Current()));
    _context.RemoteConfigService = _remoteConfigService.get();
    _context.OnMainSceneFirstFrame = [this] { _mainSceneStarted = true; };
    Engine::SceneManager::RegisterScene(LOADING_SCENE,
                                        [this](Engine::Scene& scene) { BuildLoadingScene(scene, _context); });
    Engine::SceneManager::RegisterScene(MAIN_SCENE, [this](Engine::Scene& scene) { BuildMainScene(scene, _context); });

    // Before the first scene: the screen size and the window's text measurer, which layout reads from the
    // first frame on.
    ApplyScreenSettings();
    OpenWindow();
    // The game reads the reachability from its first frame on.
    RefreshReachability();
    _booted = true;
    _shutDown = false;
    _screenshotFailed = false;
    _finalSaveFailed = false;
    Log::Info(_desktop ? "Parlune started with a window" : "Parlune started headless");
#ifdef PARLUNE_DEVTOOLS
    if (!_options.DeveloperScene.empty()) {
        return LoadDeveloperScene(_options.DeveloperScene);
    }
#endif
    if (Engine::SceneManager::LoadScene(LOADING_SCENE) == nullptr) {
        return false;
    }
    Log::Info("Loading scene started");
    return true;
}

bool ParluneApp::LockDataFolder() {
    const std::filesystem::path folder = Engine::Application::PersistentDataPath();
    std::string holder;
    std::string error;
    switch (_dataLock.Acquire(folder, holder, error)) {
    case Files::FolderLock::Outcome::Taken:
        return true;
    case Files::FolderLock::Outcome::HeldElsewhere:
        // Each game caches its save files and rewrites them whole: a second one would wipe the first's saves.
        Log::Error("Parlune cannot start: its data folder " + folder.string() + " is in use by another game (" +
                   (holder.empty() ? std::string("a process starting up") : "process " + holder) +
                   "). Close that game first, or pass another folder with --data-dir.");
        return false;
    case Files::FolderLock::Outcome::Failed:
        break;
    }
    Log::Warning("The data folder cannot be locked (" + error + "): running without the lock");
    return true;
}

void ParluneApp::OpenWindow() {
    if (_options.Headless) {
        return;
    }
    const bool offscreen = !_options.Screenshot.empty() || _options.Offscreen;
    if (!offscreen && !::Desktop::Window::DisplayNamed()) {
        Log::Info("No display found (DISPLAY and WAYLAND_DISPLAY are not set): running --headless");
        return;
    }
    ::Desktop::DesktopRunner::Options desktop;
    desktop.Window.Offscreen = offscreen; // the default portrait window size
    desktop.BarColor = UI::Style::WINDOW_BARS;
    desktop.BackgroundColor = UI::Style::BACKGROUND;
    desktop.Fonts.Folder = UI::Style::FONT_FOLDER;
    desktop.Fonts.Regular = UI::Style::FONT_REGULAR;
    desktop.Fonts.Bold = UI::Style::FONT_BOLD;
    desktop.Fonts.Italic = UI::Style::FONT_ITALIC;
    desktop.Fonts.BoldItalic = UI::Style::FONT_BOLD_ITALIC;
    auto runner = std::make_unique<::Desktop::DesktopRunner>(desktop);
    std::string error;
    if (!runner->Open(error)) {
        Log::Warning("No window (" + error + "): running --headless");
        return;
    }
    _desktop = std::move(runner);
}

void ParluneApp::ApplyCulture() {
    if (_options.Culture) {
        Engine::Application::SetCultureName(*_options.Culture);
        return;
    }
    const std::string culture = Engine::Settings::Current().GetString("app.culture", "");
    if (!culture.empty()) {
        Engine::Application::SetCultureName(culture);
    }
}

// Settings "screen.width" and "screen.height": the phone's pixel size, whatever the window's. Their range
// was checked with every other setting before the boot.
void ParluneApp::ApplyScreenSettings() {
    const Engine::Settings& settings = Engine::Settings::Current();
    Ui::Screen::SetResolution(static_cast<int>(settings.GetInt("screen.width", Ui::Screen::DEFAULT_WIDTH)),
                              static_cast<int>(settings.GetInt("screen.height", Ui::Screen::DEFAULT_HEIGHT)));
}

void ParluneApp::RefreshReachability() {
    // "net.reachability" pins the answer for tests and for trying the connection screen; "auto" probes.
    const std::string mode = Engine::Settings::Current().GetString("net.reachability", "auto");
    if (mode == "reachable") {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    } else if (mode == "unreachable") {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    } else {
        Net::ReachabilityProbe::Refresh();
    }
}

void ParluneApp::Step(double deltaSeconds) {
    if (_sinceReachabilityRefresh >= 1.0) {
        RefreshReachability();
        _sinceReachabilityRefresh = 0.0;
    }
    Engine::FrameLoop::Step(deltaSeconds);
    _sinceReachabilityRefresh += deltaSeconds;
    if (Engine::Application::IsQuitting()) {
        return;
    }
    if (stopSignal != 0) {
        Log::Info("Stop requested by a signal");
        Engine::Application::Quit();
    } else if (_options.ExitAfterSeconds && Engine::Time::ScaledTime() >= *_options.ExitAfterSeconds) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", Engine::Time::ScaledTime());
        Log::Info(std::string("Exit time reached after ") + seconds + " s of game time");
        // Between frames, so the picture may be drawn: what the last frame left on the screen.
        if (!_options.Screenshot.empty()) {
            if (!_desktop) {
                Log::Error("No screenshot of " + _options.Screenshot.string() + ": there is no window to take it");
                _screenshotFailed = true;
            } else if (!_desktop->Screenshot(_options.Screenshot)) {
                _screenshotFailed = true;
            }
        }
        Engine::Application::Quit();
    }
}

void ParluneApp::WaitForRequestsInFlight() {
    // Fast frames must not outrun the files and the network: the next frame waits for their answers, which
    // the requests' own time-outs bound.
    while (Net::HttpClient::RunningWorkers() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ParluneApp::Frame(double deltaSeconds) {
    if (_desktop) {
        // Closing the window quits (and saves) while the events are pumped: no game frame may follow that
        // save, or what it changes is lost.
        _desktop->Frame(deltaSeconds, [this](double delta) {
            if (!Engine::FrameLoop::StopRequested()) {
                Step(delta);
            }
        });
    } else {
        Step(deltaSeconds);
    }
}

int ParluneApp::Run() {
    stopSignal = 0;
    auto previousInt = std::signal(SIGINT, OnStopSignal);
    auto previousTerm = std::signal(SIGTERM, OnStopSignal);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!Engine::FrameLoop::StopRequested()) {
        if (_options.Fast) {
            WaitForRequestsInFlight();
            Frame(FAST_STEP_SECONDS);
            continue;
        }
        const auto frameLength = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / Engine::Application::TargetFrameRate()));
        const auto start = Clock::now();
        Frame(std::chrono::duration<double>(start - last).count());
        last = start;
        std::this_thread::sleep_until(start + frameLength);
    }
    Shutdown();
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return _screenshotFailed || _finalSaveFailed ? 1 : 0;
}

void ParluneApp::Shutdown() {
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    // Pausing first saves everything; then no request may call back into a game that is going away.
    Engine::Application::Quit();
    // The pause above was the final save: what it could not write is lost, and the exit code says so.
    _finalSaveFailed = !Core::SaveManager::LastSaveAllSucceeded();
    Net::HttpClient::Shutdown();
    // The scenes go before the services this application made (remote configuration holds on to its own).
    // What else the game left in the process stays readable until Engine::ProcessState::ResetAll.
    Engine::SceneManager::UnloadAll();
    // Closes the window and gives the monospace text measurer back.
    _desktop.reset();
    // Last: everything this game had to write is written.
    _dataLock.Release();
    Log::Info("Parlune stopped");
}

int RunParlune(int argc, char** argv) {
    std::string error;
    const std::optional<AppOptions> options = AppOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "parlune: %s (try --help)\n", error.c_str());
        return 2;
    }
    if (options->Help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
#ifdef PARLUNE_DEVTOOLS
    if (!options->PlayScript.empty()) {
        return PlayRun::Play(*options);
    }
#endif
    ParluneApp app(*options);
    if (!app.Boot()) {
        app.Shutdown();
        return 1;
    }
    return app.Run();
}

} // namespace Parlune::App

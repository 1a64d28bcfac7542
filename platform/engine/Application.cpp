#include "platform/engine/Application.h"

#include "platform/engine/Component.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace Engine {
namespace {

constexpr int DEFAULT_FRAME_RATE = 60;

struct AppState {
    std::optional<std::filesystem::path> persistentDataPath;
    std::optional<std::filesystem::path> streamingAssetsPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::optional<std::string> cultureName;
    int targetFrameRate = DEFAULT_FRAME_RATE;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool paused = false;
    bool focused = true;
    bool quitting = false;
};

AppState& State() {
    static AppState state;
    // The runtime state goes back to its defaults; the folders stay (see ProcessState::ResetAll).
    static const bool registered = ProcessState::Register("Engine::Application", [] {
        auto persistent = std::move(state.persistentDataPath);
        auto streaming = std::move(state.streamingAssetsPath);
        state = AppState();
        state.persistentDataPath = std::move(persistent);
        state.streamingAssetsPath = std::move(streaming);
    });
    (void)registered;
    return state;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Every live component of the loaded scenes, held weakly: a handler may destroy or disable the others.
std::vector<WeakRef<Component>> LiveComponents() {
    std::vector<WeakRef<Component>> result;
    SceneManager::VisitComponents(false, [&](Component& component) {
        result.emplace_back(component);
        return true;
    });
    return result;
}

} // namespace

std::filesystem::path Application::PersistentDataPath() {
    auto& state = State();
    if (state.persistentDataPath) {
        return *state.persistentDataPath;
    }
    const std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty()) {
        return std::filesystem::path(xdg) / "parlune";
    }
    const std::string home = Environment("HOME");
    if (!home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "parlune";
    }
    return std::filesystem::current_path() / "parlune-data";
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    State().persistentDataPath = std::move(path);
}

std::filesystem::path Application::StreamingAssetsPath() {
    auto& state = State();
    return state.streamingAssetsPath ? *state.streamingAssetsPath : std::filesystem::current_path() / "content";
}

void Application::SetStreamingAssetsPath(std::filesystem::path path) {
    State().streamingAssetsPath = std::move(path);
}

RuntimePlatform Application::Platform() {
    return State().platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

std::string Application::PlatformName() {
    return PlatformName(State().platform);
}

const char* Application::PlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::WindowsEditor:
        return "WindowsEditor";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::OSXEditor:
        return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::LinuxEditor:
        return "LinuxEditor";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    }
    return "Unknown";
}

std::string Application::CultureFromLocale(std::string_view locale) {
    const size_t end = locale.find_first_of(".@");
    std::string name(locale.substr(0, end));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en-US";
    }
    for (char& c : name) {
        if (c == '_') {
            c = '-';
        }
    }
    return name;
}

std::string Application::CultureName() {
    auto& state = State();
    if (state.cultureName) {
        return *state.cultureName;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable);
        if (!value.empty()) {
            return CultureFromLocale(value);
        }
    }
    return "en-US";
}

void Application::SetCultureName(std::string name) {
    State().cultureName = std::move(name);
}

int Application::TargetFrameRate() {
    const int fps = State().targetFrameRate;
    return fps > 0 ? fps : DEFAULT_FRAME_RATE;
}

void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

NetworkReachability Application::InternetReachability() {
    return State().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

void Application::Pause(bool paused) {
    auto& state = State();
    if (state.paused == paused) {
        return;
    }
    state.paused = paused;
    for (const auto& ref : LiveComponents()) {
        Component* component = ref.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            Lifecycle::CallHook(*component, &Component::OnApplicationPause, paused, "OnApplicationPause");
        }
    }
}

void Application::Focus(bool focused) {
    auto& state = State();
    if (state.focused == focused) {
        return;
    }
    state.focused = focused;
    for (const auto& ref : LiveComponents()) {
        Component* component = ref.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            Lifecycle::CallHook(*component, &Component::OnApplicationFocus, focused, "OnApplicationFocus");
        }
    }
}

bool Application::IsPaused() {
    return State().paused;
}

bool Application::IsFocused() {
    return State().focused;
}

void Application::Quit() {
    auto& state = State();
    if (state.quitting) {
        return;
    }
    state.quitting = true;
    Pause(true);
    FrameLoop::RequestStop();
}

bool Application::IsQuitting() {
    return State().quitting;
}

} // namespace Engine

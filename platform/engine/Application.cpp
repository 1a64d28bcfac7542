/*
 * Keeps the application's settings and its paused, focused and quitting flags in one process-wide
 * state that the static methods read and write. Folders and culture use a value that was set, and
 * otherwise work one out from the environment or the working directory on every call. Pause and
 * Focus record a change and then pass it to the live components through their lifecycle hooks.
 * Quit builds on Pause, so the components hear of the pause before the frame loop is asked to
 * stop.
 */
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

// The optional members tell "never set" from "set to empty": an empty culture name that was set
// means the invariant culture and keeps the environment from being consulted.
struct AppState {
    std::optional<std::filesystem::path> PersistentDataPath;
    std::optional<std::filesystem::path> StreamingAssetsPath;
    RuntimePlatform Platform = RuntimePlatform::LinuxPlayer;
    std::optional<std::string> CultureName;
    int TargetFrameRate = DEFAULT_FRAME_RATE;
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool Paused = false;
    bool Focused = true;
    bool Quitting = false;
};

// The state is created and its reset registered on first use, so the reset can only run on a state
// that exists. The lambda needs no capture because the state is static.
AppState& State() {
    static AppState state;
    // The runtime state goes back to its defaults; the folders stay (see ProcessState::ResetAll).
    static const bool registered = ProcessState::Register("Engine::Application", [] {
        // The folders are moved out before the assignment wipes every member, then put back.
        // Platform, culture and frame rate return to their defaults, and no hooks are called.
        auto persistent = std::move(state.PersistentDataPath);
        auto streaming = std::move(state.StreamingAssetsPath);
        state = AppState();
        state.PersistentDataPath = std::move(persistent);
        state.StreamingAssetsPath = std::move(streaming);
    });
    (void)registered;
    return state;
}

// A missing variable becomes an empty string, since a std::string must not be built from null;
// callers treat missing and empty alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Every live component of the loaded scenes, held weakly: a handler may destroy or disable the others.
std::vector<WeakRef<Component>> LiveComponents() {
    // The list is complete before the first handler runs, so handlers can change the scenes
    // without disturbing the loop over it.
    std::vector<WeakRef<Component>> result;
    SceneManager::VisitComponents(false, [&](Component& component) {
        result.emplace_back(component);
        return true;
    });
    return result;
}

} // namespace

// XDG_DATA_HOME=/data gives /data/parlune. With neither variable set, the saves go under the
// working directory.
std::filesystem::path Application::PersistentDataPath() {
    auto& state = State();
    if (state.PersistentDataPath) {
        return *state.PersistentDataPath;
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
    State().PersistentDataPath = std::move(path);
}

// The default follows the working directory at the time of the call, so changing directory moves
// it until a path is set.
std::filesystem::path Application::StreamingAssetsPath() {
    auto& state = State();
    return state.StreamingAssetsPath ? *state.StreamingAssetsPath : std::filesystem::current_path() / "content";
}

void Application::SetStreamingAssetsPath(std::filesystem::path path) {
    State().StreamingAssetsPath = std::move(path);
}

RuntimePlatform Application::Platform() {
    return State().Platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
    State().Platform = platform;
}

std::string Application::PlatformName() {
    return PlatformName(State().Platform);
}

const char* Application::PlatformName(RuntimePlatform platform) {
    // Without a default label a compiler can warn when a new enumerator has no case; "Unknown" is
    // left for values outside the enumeration.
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
    // Cuts off the encoding and modifier before the names are compared, so "C.UTF-8" is recognised
    // as "C". With neither mark present, end is npos and the whole text is kept.
    const size_t end = locale.find_first_of(".@");
    std::string name(locale.substr(0, end));
    // A machine without a locale says nothing about where its player lives: the invariant culture.
    if (name.empty() || name == "C" || name == "POSIX") {
        return "";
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
    if (state.CultureName) {
        return *state.CultureName;
    }
    // The first non-empty variable decides, even when it yields the invariant culture: LC_ALL=C
    // with LANG=de_DE.UTF-8 gives an empty name, not "de-DE".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable);
        if (!value.empty()) {
            return CultureFromLocale(value);
        }
    }
    return "";
}

void Application::SetCultureName(std::string name) {
    State().CultureName = std::move(name);
}

// The setter stores any number as it is and the correction happens here, so after setting -1 this
// returns 60.
int Application::TargetFrameRate() {
    const int fps = State().TargetFrameRate;
    return fps > 0 ? fps : DEFAULT_FRAME_RATE;
}

void Application::SetTargetFrameRate(int fps) {
    State().TargetFrameRate = fps;
}

NetworkReachability Application::InternetReachability() {
    return State().Reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    State().Reachability = reachability;
}

// The flag changes before the hooks run, so a handler that asks IsPaused sees the new state and
// one that repeats the same Pause returns at once. Each component is looked up and tested just
// before its own call, because an earlier handler may have destroyed or disabled it. Components
// created by a handler are not in the list and miss this change.
void Application::Pause(bool paused) {
    auto& state = State();
    if (state.Paused == paused) {
        return;
    }
    state.Paused = paused;
    for (const auto& ref : LiveComponents()) {
        Component* component = ref.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            Lifecycle::CallHook(*component, &Component::OnApplicationPause, paused, "OnApplicationPause");
        }
    }
}

// Works like Pause but on its own flag; neither changes the other. The state starts focused, so a
// first Focus(true) sends nothing.
void Application::Focus(bool focused) {
    auto& state = State();
    if (state.Focused == focused) {
        return;
    }
    state.Focused = focused;
    for (const auto& ref : LiveComponents()) {
        Component* component = ref.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            Lifecycle::CallHook(*component, &Component::OnApplicationFocus, focused, "OnApplicationFocus");
        }
    }
}

bool Application::IsPaused() {
    return State().Paused;
}

bool Application::IsFocused() {
    return State().Focused;
}

void Application::Quit() {
    auto& state = State();
    if (state.Quitting) {
        return;
    }
    // Raised before the pause, so handlers can tell quitting from an ordinary pause and a Quit
    // from inside one returns at once. If the application is already paused, the hooks are not
    // called again and only the stop request follows.
    state.Quitting = true;
    Pause(true);
    FrameLoop::RequestStop();
}

bool Application::IsQuitting() {
    return State().Quitting;
}

} // namespace Engine

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The kind of device the game runs on. The desktop build reports LinuxPlayer.
enum class RuntimePlatform {
    WindowsEditor,
    WindowsPlayer,
    OSXEditor,
    OSXPlayer,
    LinuxEditor,
    LinuxPlayer,
    Android,
    IPhonePlayer
};

// How the device reaches the network.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The application as a whole: its folders, device facts, pause and focus, quitting. Main thread only.
class Application {
public:
    // Writable folder of the saves: $XDG_DATA_HOME/parlune, else ~/.local/share/parlune, until set
    // (command line, tests use a temporary folder). Not created here.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // Read-only data folder (the installed content/ folder): "content" under the working directory
    // until set.
    static std::filesystem::path StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::filesystem::path path);

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    // "LinuxPlayer", "Android", "IPhonePlayer", ...
    static std::string PlatformName();
    static const char* PlatformName(RuntimePlatform platform);

    // The device culture as "language-REGION" ("en-US"), from LC_ALL, LC_MESSAGES or LANG
    // ("en_US.UTF-8" -> "en-US"); the invariant culture (an empty name) when none is set or it is "C"/"POSIX".
    // Settable (the command line and the settings do).
    static std::string CultureName();
    static void SetCultureName(std::string name);
    // The conversion used for the environment: "de_DE.UTF-8@euro" -> "de-DE", "fr" -> "fr".
    static std::string CultureFromLocale(std::string_view locale);

    // Frames per second the real loop aims at (default 60; 0 or less means 60).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Default ReachableViaLocalAreaNetwork on the desktop; the HTTP helper and tests set it.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Tells every active-and-enabled component of every loaded scene (keep-alive scene included), in scene
    // order; a repeated state is not sent again. Components destroyed or disabled by an earlier handler
    // are skipped.
    static void Pause(bool paused);
    static void Focus(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    // Raises Pause(true) first (so state is saved), then asks the frame loop to stop. Idempotent.
    static void Quit();
    static bool IsQuitting();
};

} // namespace Engine

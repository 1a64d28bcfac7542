#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Parlune::App {

// The command line of the game.
//
//   --headless            run without a window (also chosen by itself when there is no display)
//   --screenshot FILE     render off screen (no display needed) and write FILE (PNG) when --exit-after is
//                         reached; needs --exit-after, so the picture has a defined moment; not with --headless
//   --exit-after SECONDS  quit (pausing first, so everything is saved) once SECONDS of game time have passed
//   --fast                run frames of a fixed 1/30 s back to back, without waiting for real time (a frame
//                         still waits for the requests in flight, so files and the network keep their pace);
//                         with --exit-after this is how tests play a few game seconds in milliseconds
//   --data-dir PATH       the persistent data folder (default $XDG_DATA_HOME/parlune)
//   --content-dir PATH    the read-only content folder (default: the content/ folder of this build's sources)
//   --settings PATH       the settings file (default: app/settings.json of this build's sources)
//   --culture NAME        the device culture ("de-DE"), over the setting "app.culture" and the locale
//   --developer-scene ADDRESS  (developer builds) open the developer scene instead of the game: the story
//                         check's on-screen walk of the chat story at ADDRESS (a catalogue address), or the
//                         date at ADDRESS played on the date view
//   --play FILE           (developer builds) play the play script FILE (see Tools::PlayDriver) on fast frames:
//                         headless with --headless, in the window when there is a display, else off screen (the
//                         script's shots are drawn then); exit code 0 when every step went as written, 1 when one
//                         failed (named on the error output), 2 when the script cannot be read
//   --pace SECONDS        (developer builds, with --play in the window) real seconds each step is shown for
//   --shots DIR           (developer builds, with --play) where the shots go (default: DATA_DIR/play-shots)
//   --save-report FD      (developer builds, with --play) report every save begun and returned to the open file
//                         descriptor FD, one line each (see SaveReportPipe); the kill test reads them
//   --help                print the usage
// Without --fast the game runs in real time at the target frame rate.
struct AppOptions {
    bool Help = false;
    bool Headless = false;
    bool Fast = false;
    std::optional<double> ExitAfterSeconds;
    std::filesystem::path DataDir; // empty: the platform's default
    std::filesystem::path ContentDir;
    std::filesystem::path SettingsFile;
    std::filesystem::path Screenshot;   // empty: none
    std::optional<std::string> Culture; // the device culture; none: the setting, then the locale
    std::string DeveloperScene;         // empty: the game; else the story or date the developer scene plays
    // Draw off screen without a picture at the exit time (a play run's shots: without a display, or in tests
    // that want the pictures whatever the machine has).
    bool Offscreen = false;
#ifdef PARLUNE_DEVTOOLS
    std::filesystem::path PlayScript; // empty: no play run
    double PaceSeconds = 0.0;
    std::filesystem::path ShotFolder; // empty: DataDir/play-shots
    int SaveReportFd = -1;            // below 0: no save report
#endif

    // The options of the arguments (argv[0] excluded), or nullopt with `error` set to what is wrong.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::optional<AppOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();

    // Where this build's sources keep the content and the settings file.
    static std::filesystem::path DefaultContentDir();
    static std::filesystem::path DefaultSettingsFile();
};

} // namespace Parlune::App

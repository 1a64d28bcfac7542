/*
 * Turns the command line into an AppOptions value, or into a one-line error text when an argument
 * cannot be used. One overload only copies argv into strings; the other makes a single pass from
 * left to right over defaults set beforehand, so an option given twice keeps its last value. A
 * rule about one option is checked as that option is read, a rule between two options only after
 * the pass, so their order does not matter. Paths are stored as written, without a look at the
 * disk.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

#ifndef PARLUNE_CONTENT_DIR
// The build may define this path itself; the fallback is relative, so ParluneApp resolves it
// against the working directory.
#define PARLUNE_CONTENT_DIR "content"
#endif
#ifndef PARLUNE_SETTINGS_FILE
#define PARLUNE_SETTINGS_FILE "app/settings.json"
#endif

namespace Parlune::App {

std::filesystem::path AppOptions::DefaultContentDir() {
    return PARLUNE_CONTENT_DIR;
}

std::filesystem::path AppOptions::DefaultSettingsFile() {
    return PARLUNE_SETTINGS_FILE;
}

const char* AppOptions::Usage() {
    // Adjacent literals join into one string, so the conditional block inside simply drops the
    // developer lines from other builds.
    return "usage: parlune [--headless | --screenshot FILE] [--fast] [--exit-after SECONDS] [--data-dir PATH]\n"
           "               [--content-dir PATH] [--settings PATH] [--culture NAME]\n"
           "  --headless            run without a window (also chosen by itself when there is no display)\n"
           "  --screenshot FILE     render off screen (no display needed) and write FILE (PNG) when --exit-after\n"
           "                        is reached\n"
           "  --exit-after SECONDS  save and quit after SECONDS of game time\n"
           "  --fast                run fixed 1/30 s frames back to back instead of in real time\n"
           "  --data-dir PATH       the folder of the saves\n"
           "  --content-dir PATH    the game's content folder\n"
#ifdef PARLUNE_DEVTOOLS
           "  --developer-scene ADDRESS  open the developer scene on the chat story or date at ADDRESS\n"
           "  --play FILE           play the play script FILE (headless, in the window, or off screen)\n"
           "  --pace SECONDS        with --play in the window: real seconds each step is shown for\n"
           "  --shots DIR           with --play: where the shots go (default: the data folder's play-shots)\n"
           "  --save-report FD      with --play: report every save to the file descriptor FD (the kill test)\n"
#endif
           "  --settings PATH       the settings file\n"
           "  --culture NAME        the device culture (for example de-DE)\n";
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error) {
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program name; with no further arguments the list is empty and parses
    // to the defaults.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments, error);
}

// On success error is left untouched, so callers must test the returned optional, not the text.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    AppOptions options;
    options.ContentDir = DefaultContentDir();
    options.SettingsFile = DefaultSettingsFile();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Consumes the argument after the option by advancing i: for "--culture de-DE" at 0 and 1,
        // the loop goes on at 2. What follows counts as the value even with a leading dash, so
        // "--exit-after -1" reaches the number check. An empty value is refused, since an empty
        // path elsewhere means the option was not given.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--help") {
            // Parsing goes on after this, so a bad argument later on still ends in an error
            // instead of the usage.
            options.Help = true;
#ifdef PARLUNE_DEVTOOLS
        } else if (arg == "--developer-scene") {
            if (!value(options.DeveloperScene)) {
                return std::nullopt;
            }
        } else if (arg == "--play" || arg == "--shots") {
            if (!value(text)) {
                return std::nullopt;
            }
            (arg == "--play" ? options.PlayScript : options.ShotFolder) = text;
        } else if (arg == "--pace") {
            if (!value(text)) {
                return std::nullopt;
            }
            double seconds = 0.0;
            const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            // from_chars stops at the first character it cannot use, so "5s" is caught by
            // comparing end. It also accepts "inf" and "nan"; NaN would pass both range
            // comparisons, hence isfinite.
            if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0.0 ||
                seconds > 60.0) {
                error = "--pace needs a number of seconds from 0 to 60, not '" + text + "'";
                return std::nullopt;
            }
            options.PaceSeconds = seconds;
        } else if (arg == "--save-report") {
            if (!value(text)) {
                return std::nullopt;
            }
            int fd = -1;
            const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), fd);
            // 0 to 2 are the standard streams; a number too large for int fails through status.
            if (status != std::errc() || end != text.data() + text.size() || fd < 3) {
                error = "--save-report needs an open file descriptor above 2, not '" + text + "'";
                return std::nullopt;
            }
            options.SaveReportFd = fd;
#endif
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--fast") {
            options.Fast = true;
        } else if (arg == "--exit-after") {
            if (!value(text)) {
                return std::nullopt;
            }
            double seconds = 0.0;
            const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            // Zero is allowed: ParluneApp::Step compares the time after its frame, so one frame
            // still runs.
            if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0.0) {
                error = "--exit-after needs a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            options.ExitAfterSeconds = seconds;
        } else if (arg == "--screenshot") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.Screenshot = arguments[++i];
        } else if (arg == "--data-dir" || arg == "--content-dir" || arg == "--settings") {
            if (!value(text)) {
                return std::nullopt;
            }
            (arg == "--data-dir"      ? options.DataDir
             : arg == "--content-dir" ? options.ContentDir
                                      : options.SettingsFile) = text;
        } else if (arg == "--culture") {
            // The device culture, as a player's phone would give it.
            if (!value(text)) {
                return std::nullopt;
            }
            options.Culture = text;
        } else {
            // Stray words without dashes end here too, as do the developer options in builds
            // without PARLUNE_DEVTOOLS.
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // The picture is taken at the exit time, and only a window (an off-screen one) can take it.
    if (!options.Screenshot.empty() && !options.ExitAfterSeconds) {
        // The test is whether a time was given, not its size, so "--exit-after 0" satisfies it.
        error = "--screenshot needs --exit-after SECONDS";
        return std::nullopt;
    }
    if (!options.Screenshot.empty() && options.Headless) {
        error = "--screenshot and --headless cannot go together";
        return std::nullopt;
    }
    return options;
}

} // namespace Parlune::App

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Parlune::Check {

// The content checker: plays the running game headless over a content folder and runs every content check
// on it, in order: the chat stories, the date stories and date assets, the chat photos' names and loads,
// then the downloads of every date and avatar asset. Each finding is a line of the engine log as it comes.
//
// Run answers the exit status: 1 when an error line was logged (or, strict, a warning), else 0.
class ContentChecker {
public:
    struct Options {
        std::filesystem::path ContentDir;
        std::filesystem::path InkDir;   // empty: ContentDir/ink
        std::filesystem::path PhotoDir; // empty: ContentDir/images/photos
        std::string ExemptionWord;      // empty: StoryCheck::DEFAULT_EXEMPTION_WORD
        bool Strict = false;
        bool Help = false;
    };

    // The options of the arguments (program name excluded), or nullopt with `error` set.
    static std::optional<Options> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();

    // Most frames the checks may take before the run is given up (a load that never completes).
    static constexpr int MAX_FRAMES = 100'000;

    static int Run(const Options& options);
};

} // namespace Parlune::Check

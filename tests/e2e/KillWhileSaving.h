#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Testing {

// Kills the game while it saves, again and again, on one data folder of its own, and checks after each kill what
// the save store promises: every file reads, none is moved aside, every key holds what was last reported saved
// (or, in the one file being written, the value in flight), no key that was there is gone, and the only new
// stale temporary file is the one "<name>#tmp" of the file being written. Each start after a kill must reach
// the main scene with no error line. At the end every purchase the stand-in delivered is granted exactly once.
//
// The game runs as `parlune --headless --play SCRIPT --save-report FD` (a developer build), the script one
// `random` step with a seed of its own per start, under HOME and XDG folders of the run's own (Options::OwnHome). Half
// the kills follow a "save began" report by a few microseconds, so that they land inside a write; the others come at a
// random moment. Everything is seeded from Options::Seed. The caller removes the folder.
class KillWhileSaving {
public:
    struct Options {
        std::filesystem::path Executable; // the developer build's parlune
        std::filesystem::path Root;       // an empty folder of the run's own: data/, home/, the scripts
        std::string PassPhrase;           // the settings' save pass phrase
        int Kills = 300;
        uint32_t Seed = 1;
        std::vector<std::string> ExtraArguments; // given to every start (such as --settings FILE)
        bool OwnHome = true; // point HOME and the XDG folders at Root/home; false: the caller has done so
    };
    struct Figures {
        int Kills = 0;
        int InsideWrite = 0; // kills after a "began" that had not returned yet
        int Saves = 0;       // "returned" reports
        int Purchases = 0;   // purchases granted
    };

    explicit KillWhileSaving(Options options);

    // Runs every kill and the final clean start; false at the first broken promise, with Failure() saying
    // which kill and what.
    bool Run();
    const std::string& Failure() const { return _failure; }
    const Figures& Result() const { return _figures; }
    std::filesystem::path DataFolder() const { return _options.Root / "data"; }
    // Everything the game printed, every start one after the other.
    std::filesystem::path OutputFile() const { return _options.Root / "output.txt"; }

private:
    struct Start {
        bool MainScene = false;
        bool Exited = false;
        int ExitCode = 0;
        std::string InFlight; // the file whose write began and has not returned; empty when none
        std::vector<std::string> Errors;
    };

    // One start of the game; killed (unless `untilQuit`) once the main scene is there, at a seeded moment.
    bool Play(int index, bool untilQuit, Start& start);
    bool CheckFolder(int index, const Start& start);
    bool CheckPurchases();
    bool Fail(const std::string& what);
    void Report(const std::string& line, Start& start);

    Options _options;
    std::mt19937 _random;
    std::map<std::string, std::map<std::string, std::string>> _reported; // file, key, digest
    std::map<std::string, std::set<std::string>> _keys;                  // file, every key once there
    std::set<std::string> _temporaries;                                  // stale "#tmp" files seen so far
    std::string _failure;
    Figures _figures;
};

} // namespace Testing

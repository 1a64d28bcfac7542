#pragma once

#include "app/AppOptions.h"
#include "app/ParluneApp.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Bench {

// The assembled game as the app benches run it: headless, fast mode, the sample content and a fresh data folder
// of its own under the temporary folder. Constructing it boots the game until the main scene's first frame;
// destroying it shuts the game down, forgets the process state and removes the folder. The game's log is kept
// off stderr meanwhile, so that the bench's output stays readable.
class BenchGame {
public:
    // `name` tells the benches' data folders apart ("chat" gives parlune-chat-bench-<pid>).
    explicit BenchGame(const std::string& name);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Whether the game booted and its main scene has run its first frame.
    bool Started() const;
    Parlune::App::ParluneApp& App() const { return *_app; }

    // The options of a headless game in fast mode whose data lives in `dataFolder`.
    static Parlune::App::AppOptions Options(const std::filesystem::path& dataFolder);
    // The data folder of that name for this process, under the temporary folder.
    static std::filesystem::path DataFolder(const std::string& name);
    // Steps a booted game in fast frames (each waiting for the file reads in flight, as fast mode does) until its
    // main scene has run its first frame, at most 10000 frames; returns the frames stepped.
    static int StepUntilMainSceneStarts(Parlune::App::ParluneApp& app);

private:
    std::filesystem::path _folder;
    std::unique_ptr<Parlune::App::ParluneApp> _app;
};

} // namespace Bench

// kill_while_saving_test [--kills N] [--seed S]: kills the game N times while it saves (300 by default) and checks
// the data folder after each kill (see Testing::KillWhileSaving). The seed is printed; --seed repeats a run.

#include "tests/e2e/KillWhileSaving.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The last lines the game printed, for the failure message.
void PrintTail(const fs::path& file, size_t count) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
        std::fprintf(stderr, "  | %s\n", lines[i].c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    Testing::KillWhileSaving::Options options;
    options.Seed = std::random_device{}();
    // The sanitizer build plays each start many times slower: fewer kills keep its test run reasonable.
    if (const char* kills = std::getenv("PARLUNE_KILLS")) {
        options.Kills = std::atoi(kills);
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--kills") {
            options.Kills = std::atoi(argv[i + 1]);
        } else if (arg == "--seed") {
            options.Seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: kill_while_saving_test [--kills N] [--seed S]\n");
            return 2;
        }
    }
    std::ifstream settings(PARLUNE_SETTINGS_FILE);
    options.PassPhrase = nlohmann::json::parse(settings).at("save").at("passPhrase").get<std::string>();
    options.Executable = PARLUNE_EXECUTABLE;
    std::string root = (fs::temp_directory_path() / "parlune-kills-XXXXXX").string();
    if (::mkdtemp(root.data()) == nullptr) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    options.Root = root;
    std::printf("kill_while_saving_test: %d kills, seed %u (repeat with --seed %u)\n", options.Kills, options.Seed,
                options.Seed);
    std::fflush(stdout);

    const auto started = std::chrono::steady_clock::now();
    Testing::KillWhileSaving run(options);
    const bool passed = run.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const Testing::KillWhileSaving::Figures& figures = run.Result();
    std::printf("%d kills survived, %d inside a write, %d saves reported, %d purchases granted, %.1f s\n",
                figures.Kills, figures.InsideWrite, figures.Saves, figures.Purchases, seconds);
    if (!passed) {
        std::fprintf(stderr, "FAILED (seed %u): %s\nthe game's last lines:\n", options.Seed, run.Failure().c_str());
        PrintTail(run.OutputFile(), 40);
    }
    std::error_code ignored;
    fs::remove_all(options.Root, ignored);
    return passed ? 0 : 1;
}

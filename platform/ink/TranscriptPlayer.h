#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ink {

// How a transcript play is driven: which choices to pick, when to stop, save and jump.
struct PlayOptions {
    std::vector<int> Choices;                       // picked in order (modulo the choice count), then 0
    int MaxSteps = 10000;                           // Continue() calls before "CAP"
    int Seed = 0;                                   // storySeed before the first step
    int SaveAt = 0;                                 // after this Continue(): save, load into a fresh story
    std::string DumpState;                          // file to write that saved state to
    std::vector<std::pair<int, std::string>> Gotos; // after the n-th Continue() (0: before the first)
};

// Plays a compiled story deterministically and writes the conformance transcript: "L: " lines, "T: " tags,
// "C<i>: " choices, "> i" picks, "SAVE n", "GOTO path", and "END", "CAP" or "E: <error>" at the close.
// inkplay prints it; the conformance tests and benchmarks compare it with the expected files.
class TranscriptPlayer {
public:
    // Reads the command-line form (--choices 1,0,2 --max-steps N --seed S --save-at N --dump-state FILE
    // --goto N:path). Non-option arguments go to `rest`. Returns false with `error` set on a bad option.
    static bool ParseArgs(const std::vector<std::string>& args, PlayOptions& options, std::vector<std::string>& rest,
                          std::string& error);
    // The transcript, one entry per line (no trailing newlines).
    static std::vector<std::string> Play(std::string_view storyJson, const PlayOptions& options);
    // The transcript as printed: lines joined with "\n", and a final "\n".
    static std::string PlayToText(std::string_view storyJson, const PlayOptions& options);
};

} // namespace Ink

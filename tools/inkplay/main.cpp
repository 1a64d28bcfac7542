// inkplay: plays a compiled ink story and prints its transcript, so that content authors can check a
// story and the conformance corpus can be run from the command line.
//
//   inkplay story.json [--choices 1,0,2] [--max-steps N] [--seed S] [--save-at N] [--dump-state FILE]
//                      [--goto N:path.to.knot]...
//
// Exit status: 0 when the play ends with END or CAP, 1 when it ends in an error ("E: ..."), 2 for bad usage.

#include "platform/ink/TranscriptPlayer.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Ink::PlayOptions options;
    std::vector<std::string> rest;
    std::string error;
    if (!Ink::TranscriptPlayer::ParseArgs(args, options, rest, error) || rest.size() != 1) {
        if (!error.empty())
            std::cerr << "inkplay: " << error << "\n";
        std::cerr << "usage: inkplay story.json [--choices 1,0,2] [--max-steps N] [--seed S] [--save-at N] "
                     "[--dump-state FILE] [--goto N:path]...\n";
        return 2;
    }
    std::ifstream in(rest[0], std::ios::binary);
    if (!in) {
        std::cerr << "inkplay: cannot read " << rest[0] << "\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines = Ink::TranscriptPlayer::Play(text.str(), options);
    std::string transcript;
    for (const auto& line : lines) {
        transcript += line;
        transcript += '\n';
    }
    std::fwrite(transcript.data(), 1, transcript.size(), stdout);
    // A story that ends in an error fails the command, so that a script checking stories notices.
    return !lines.empty() && lines.back().rfind("E: ", 0) == 0 ? 1 : 0;
}

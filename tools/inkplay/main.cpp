// inkplay: plays a compiled ink story and prints its transcript, so that content authors can check a
// story and the conformance corpus can be run from the command line.
//
//   inkplay story.json [--choices 1,0,2] [--max-steps N] [--seed S] [--save-at N] [--dump-state FILE]
//                      [--goto N:path.to.knot]...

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
    std::string transcript = Ink::TranscriptPlayer::PlayToText(text.str(), options);
    std::fwrite(transcript.data(), 1, transcript.size(), stdout);
    return 0;
}

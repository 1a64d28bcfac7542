// contentcheck CONTENT_DIR: runs the content checks over a content folder (see ContentChecker::Usage).
#include "devtools/check/ContentChecker.h"

#include <iostream>

int main(int argc, char** argv) {
    // Skips argv[0], the program name, so Parse sees just the user's arguments.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = Parlune::Check::ContentChecker::Parse(arguments, error);
    if (!options) {
        std::cerr << "contentcheck: " << error << "\n" << Parlune::Check::ContentChecker::Usage();
        return 2;
    }
    // Requested help goes to stdout with status 0, while the bad usage above goes to stderr with
    // 2.
    if (options->Help) {
        std::cout << Parlune::Check::ContentChecker::Usage();
        return 0;
    }
    return Parlune::Check::ContentChecker::Run(*options);
}

#include "app/ParluneApp.h"

#include "platform/engine/Log.h"

#include <cstdio>
#include <string_view>

namespace Parlune::App {

int RunParlune(int argc, char** argv) {
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::puts("usage: parlune [--headless]");
            return 0;
        }
        if (arg == "--headless") {
            headless = true;
        } else {
            std::fprintf(stderr, "parlune: unknown option %s (try --help)\n", argv[i]);
            return 2;
        }
    }
    if (!headless) {
        Engine::Log::Info("Parlune has no window yet: booting headless");
    }
    Engine::Log::Info("Parlune started headless");
    return 0;
}

} // namespace Parlune::App

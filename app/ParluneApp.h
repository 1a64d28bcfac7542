#pragma once

namespace Parlune::App {

// Runs the game with the process's command line; returns the exit code.
int RunParlune(int argc, char** argv);

} // namespace Parlune::App

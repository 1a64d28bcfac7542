/*
 * Hands the command line to RunParlune and returns its result as the process's exit code.
 */
#include "app/ParluneApp.h"

int main(int argc, char** argv) {
    return Parlune::App::RunParlune(argc, argv);
}

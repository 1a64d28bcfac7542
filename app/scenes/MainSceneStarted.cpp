/*
 * Logs that the main scene started, then runs the callback unless it is empty.
 */
#include "app/scenes/MainSceneStarted.h"

#include "platform/engine/Log.h"

namespace Parlune::App {

void MainSceneStarted::Start() {
    Engine::Log::Info("Main scene loaded");
    if (_onFirstFrame) {
        _onFirstFrame();
    }
}

} // namespace Parlune::App

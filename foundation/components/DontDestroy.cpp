/*
 * Hands its own object to the engine's keep-alive call on start.
 */
#include "foundation/components/DontDestroy.h"

#include "platform/engine/SceneManager.h"

namespace Korvex {

void DontDestroy::Start() {
    Engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

} // namespace Korvex

#pragma once

#include "app/scenes/SceneContext.h"
#include "platform/engine/Scene.h"

namespace Parlune::App {

// The main scene. The clock, remote configuration, the photo service and the save manager come with the
// keep-alive scene from the loading scene; the roster is context.AllNpc. Holds the wallet's loading (the
// context's Gems), the application statistics, the resource service, the player profile, the play-time
// tracker, the screens with the store's gem counter, the purchaser with the store's products and the
// first-frame marker.
void BuildMainScene(Engine::Scene& scene, const SceneContext& context);

} // namespace Parlune::App

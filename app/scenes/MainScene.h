#pragma once

#include "app/scenes/SceneContext.h"
#include "platform/engine/Scene.h"

namespace Parlune::App {

// The main scene. The clock, remote configuration, the photo service and the save manager come with the
// keep-alive scene from the loading scene; the roster is context.AllNpc. Holds the play-time tracker and
// the first-frame marker so far.
void BuildMainScene(Engine::Scene& scene, const SceneContext& context);

} // namespace Parlune::App

#pragma once

#include "app/scenes/SceneContext.h"
#include "platform/engine/Scene.h"

namespace Parlune::App {

// The loading scene: the game clock, remote configuration, the photo service and the save manager (all kept
// alive into the main scene), the chapter provider and the roster assembly, and the loader with its views
// (progress bar, connection screen, no-data view; the views start hidden), on a canvas in the game's style:
// background, logo and name, the bar in its track, the version at the foot.
void BuildLoadingScene(Engine::Scene& scene, const SceneContext& context);

} // namespace Parlune::App

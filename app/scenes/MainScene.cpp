#include "app/scenes/MainScene.h"

#include "app/scenes/MainSceneStarted.h"
#include "foundation/stats/PlayTimeTracker.h"
#include "platform/engine/GameObject.h"

namespace Parlune::App {

void BuildMainScene(Engine::Scene& scene, const SceneContext& context) {
    scene.CreateGameObject("PlayTimeTracker").AddComponent<Tools::PlayTimeTracker>();
    scene.CreateGameObject("MainScene").AddComponent<MainSceneStarted>(context.OnMainSceneFirstFrame);
}

} // namespace Parlune::App

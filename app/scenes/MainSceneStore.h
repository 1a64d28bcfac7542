#pragma once

#include "app/scenes/SceneContext.h"
#include "platform/engine/Scene.h"

namespace Parlune::App {

// The store's seller of the main scene: the root "Purchaser" with every product the store sells (the gem
// packs and the remove-adverts product, under the ids of the purchase service's catalogue) and the context's
// wallet. The wallet must be loaded (GemData::Enable) before the scene starts: the purchaser settles its
// ledger against the loaded balance on its first frame.
void BuildPurchaser(Engine::Scene& scene, const SceneContext& context);

} // namespace Parlune::App

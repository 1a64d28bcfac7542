#pragma once

#include <memory>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine
namespace Parlune::Store {
class GemData;
}

namespace Parlune::App {

// The developer objects of the main scene, in developer builds only (a release build places nothing): the gem
// panel, hidden until its key (F2) goes down, the frame-time display over the window, and the quit on Escape
// (the back button). Defined in developer builds only.
void BuildMainSceneDevTools(Engine::Scene& scene, Engine::GameObject& canvas, std::shared_ptr<Store::GemData> gems);

} // namespace Parlune::App

#pragma once

namespace Engine {
class GameObject;
}
namespace Ui {
class Text;
}

namespace Parlune::App {

// The gem badge of a paid answer or date choice: "PayedRoot" at the right end of `button`, a pill with the gem
// "Gem" and the price "TxtPrice", hidden until the answer on the button is paid.
struct GemBadge {
    Engine::GameObject* Root = nullptr;
    Ui::Text* Price = nullptr;
};
GemBadge BuildGemBadge(Engine::GameObject& button);

} // namespace Parlune::App

#pragma once

#include "platform/ui/RectTransform.h"

namespace Engine {
class GameObject;
}

// The two placements every scene builder uses, kept in one place so that the screens line up the same way.
namespace Parlune::App::SceneLayout {

// Adds a rectangle that fills its parent.
Ui::RectTransform& Stretch(Engine::GameObject& object);

// Adds a rectangle of that size, centred on its parent's centre plus `offset`.
Ui::RectTransform& Centred(Engine::GameObject& object, Ui::Vector2 size, Ui::Vector2 offset = {0.0f, 0.0f});

} // namespace Parlune::App::SceneLayout

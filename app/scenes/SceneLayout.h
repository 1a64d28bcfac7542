#pragma once

#include "platform/ui/RectTransform.h"

namespace Engine {
class GameObject;
}

// The placements the scene builders share, kept in one place so that the screens line up the same way.
namespace Parlune::App::SceneLayout {

// Adds a rectangle that fills its parent.
Ui::RectTransform& Stretch(Engine::GameObject& object);

// Adds a rectangle of that size, centred on its parent's centre plus `offset`.
Ui::RectTransform& Centred(Engine::GameObject& object, Ui::Vector2 size, Ui::Vector2 offset = {0.0f, 0.0f});

// Adds a rectangle of that size with its anchor and pivot at the same point of its parent (`anchor`, 0..1 of
// each side), moved `position` from there: {1, 0.5} with a negative x hangs it from the right edge, inset.
Ui::RectTransform& Placed(Engine::GameObject& object, Ui::Vector2 anchor, Ui::Vector2 size, Ui::Vector2 position);

// Adds a rectangle of that size whose centre is `fromTop` below its parent's top edge, across the middle.
Ui::RectTransform& TopCentred(Engine::GameObject& object, Ui::Vector2 size, float fromTop);

// Adds a strip `height` tall across its parent's full width, at its top (y = 1) or bottom (y = 0).
Ui::RectTransform& Strip(Engine::GameObject& object, float y, float height);

} // namespace Parlune::App::SceneLayout

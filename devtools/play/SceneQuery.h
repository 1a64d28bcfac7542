#pragma once

#include "platform/ui/Vector2.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Parlune::Tools::SceneQuery {

// What the play tools ask of the running scenes, the way a player's eye and finger find things.

// Active in the hierarchy and not faded out by a canvas group.
bool IsShown(const Engine::GameObject& object);
// Whether `inner` is `outer` or lies inside it.
bool IsInside(const Engine::GameObject* inner, const Engine::GameObject& outer);
// Every object of the loaded scenes, parents before their children.
std::vector<Engine::GameObject*> AllObjects();
// The objects of that name.
std::vector<Engine::GameObject*> Named(const std::string& name);
// The shown text elements that read `text`.
std::vector<Engine::GameObject*> ShownTexts(const std::string& text);
// Where a finger would press the element (its centre), and what hit testing finds there (null for nothing). The
// element is reached when `hit` lies inside it, or it inside `hit` (a label inside a button, or a button inside a
// panel that takes the tap for it). False when the element is not shown.
bool HitAtCentre(const Engine::GameObject& object, Ui::Vector2& centre, const Engine::GameObject*& hit);
bool Reaches(const Engine::GameObject& object, const Engine::GameObject* hit);

} // namespace Parlune::Tools::SceneQuery

/*
 * Walks the loaded scenes afresh on each call to find objects by name or by visible text, and
 * tests whether a press at an element's centre would land on it. The two searches filter the flat
 * list from AllObjects, so their results keep its order. For a press, HitAtCentre comes first and
 * the hit it stores is then handed to Reaches. Nothing is cached between calls, and the returned
 * pointers own nothing.
 */
#include "devtools/play/SceneQuery.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace Parlune::Tools::SceneQuery {

namespace {

// Adds an object before its children: a root with children A and B, where A holds C, gives root,
// A, C, B. Activity is not tested here, so Named can also return hidden objects.
void Collect(Engine::GameObject& object, std::vector<Engine::GameObject*>& out) {
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), out);
    }
}

} // namespace

bool IsShown(const Engine::GameObject& object) {
    return object.ActiveInHierarchy() && Ui::CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

bool IsInside(const Engine::GameObject* inner, const Engine::GameObject& outer) {
    // The walk starts at inner itself, so an object counts as inside itself, and a null inner
    // gives false.
    for (; inner != nullptr; inner = inner->Parent()) {
        if (inner == &outer) {
            return true;
        }
    }
    return false;
}

std::vector<Engine::GameObject*> AllObjects() {
    std::vector<Engine::GameObject*> objects;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (Engine::GameObject* root : scene->RootGameObjects()) {
            Collect(*root, objects);
        }
    }
    return objects;
}

std::vector<Engine::GameObject*> Named(const std::string& name) {
    std::vector<Engine::GameObject*> found;
    for (Engine::GameObject* object : AllObjects()) {
        if (object->Name() == name) {
            found.push_back(object);
        }
    }
    return found;
}

std::vector<Engine::GameObject*> ShownTexts(const std::string& wanted) {
    std::vector<Engine::GameObject*> found;
    for (Engine::GameObject* object : AllObjects()) {
        // Cheapest first: waits ask this every frame of a scene of thousands of objects.
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        const Ui::Text* text = object->GetComponent<Ui::Text>();
        if (text != nullptr && text->PlainText() == wanted && IsShown(*object)) {
            found.push_back(object);
        }
    }
    return found;
}

bool HitAtCentre(const Engine::GameObject& object, Ui::Vector2& centre, const Engine::GameObject*& hit) {
    // On this path hit keeps whatever the caller had in it, so read it only after a true result.
    if (!IsShown(object) || !Ui::EventSystem::ScreenCenterOf(object, centre)) {
        return false;
    }
    hit = Ui::EventSystem::Raycast(centre);
    return true;
}

bool Reaches(const Engine::GameObject& object, const Engine::GameObject* hit) {
    return hit != nullptr && (IsInside(hit, object) || IsInside(&object, *hit));
}

} // namespace Parlune::Tools::SceneQuery

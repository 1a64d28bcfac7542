#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of a scene: a name, an active switch, components and child objects.
//
// Ownership: a Scene owns its root objects, an object its children and components, each through one
// unique_ptr; nothing else owns engine objects. Keep a WeakRef to refer to an object beyond one call.
// Objects are created with Scene::CreateGameObject or CreateChild (or handed over with AddChild).
//
// Activity: ActiveInHierarchy() is ActiveSelf() of the object and all its ancestors, in a loaded scene.
// Only components of objects active in hierarchy run hooks. An object in a scene that is still being
// built is not active in hierarchy; the scene's load activates all of it in one batch.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Creates a component and attaches it. On an object active in hierarchy the component gets Awake and
    // then (if enabled) OnEnable before this returns; its Start comes on the next frame. Safe during any
    // hook or Update: the new component joins the frame's lists without disturbing the iteration.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a class derived from Engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // Classes that keep the empty base hooks are skipped by the frame's loops.
        if constexpr (requires { &T::Update; }) {
            component->_wantsUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            component->_wantsLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        }
        Attach(std::move(component));
        return ref;
    }

    // The first component that is a T (a class or an interface, via dynamic_cast), or nullptr. Components
    // waiting for their end-of-frame destruction are still found, as their object still holds them.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                result.push_back(found);
            }
        }
        return result;
    }
    // This object first, then its descendants depth first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components.at(index); }

    // Children. Creating a child under an active object activates it at once (Awake/OnEnable of what is
    // added to it later follow AddComponent's rule).
    GameObject& CreateChild(std::string name);
    // Takes ownership of a detached object (made with std::make_unique<GameObject>) as the last child.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // Moves this object under another parent (the last child), or to the root of the parent's scene when
    // parent is nullptr. Activity follows the new place: OnEnable/OnDisable run as needed. Moving an object
    // under itself or one of its descendants is refused with an error.
    void SetParent(GameObject* parent);
    GameObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    GameObject& Child(size_t index) const { return *_children.at(index); }
    // The position among its siblings (or among its scene's roots).
    size_t SiblingIndex() const;
    // A descendant by a slash-separated path of child names ("Popup/Buttons/Ok"), or nullptr.
    GameObject* Find(std::string_view path) const;

    // Activating runs Awake (where it never ran) and OnEnable for the subtree's components, all Awakes
    // before the OnEnables; deactivating runs OnDisable for its live components and stops their routines.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;

    // The scene the object belongs to, or nullptr while detached.
    Engine::Scene* Scene() const { return _scene; }

    template <class T = GameObject>
    WeakRef<T> Weak() {
        return WeakRef<T>(*this);
    }

private:
    friend class Lifecycle;
    friend class Engine::Scene;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Engine::Scene* scene);
    // The vector that owns this object: its parent's children or its scene's roots (it must have a place).
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    template <class T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                result.push_back(found);
            }
        }
        for (const auto& child : _children) {
            child->CollectInChildren(result, includeInactive);
        }
    }

    std::string _name;
    GameObject* _parent = nullptr;
    Engine::Scene* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroying = false; // set while its destruction runs: no longer active in hierarchy
};

// Destroys the object (with its components and children) or the component at the end of the current
// frame: OnDisable for what is live, then OnDestroy for what had awoken, then the memory is freed and
// weak handles read empty. Until then the object is still there (IsPendingDestroy() is true) and is no
// longer found by SceneManager::FindObjectOfType. Calling it twice is harmless. Requested outside a frame
// (a hook of a start-up scene load, a test), it takes effect at the start of the next FrameLoop::Step,
// before any Start or Update of that frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
void Destroy(GameObject* object);
void Destroy(Component* component);

namespace WeakRefs {
// Shows or hides the object a weak handle names; nothing once it is gone (a view's optional parts).
inline void SetActive(const WeakRef<GameObject>& object, bool active) {
    if (GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}
} // namespace WeakRefs

} // namespace Engine

/*
 * Maintains the object tree and reports changes of activity to Lifecycle. Ownership sits in the
 * vectors of children and roots, while _parent and _scene are back pointers that have to change
 * together with them. SetActive and SetParent compare activity before and after the change, so
 * hooks run only on a real transition. The Destroy functions just queue a request.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace Engine {
GameObject::GameObject(std::string name) : _name(std::move(name)) {}

// The explicit order matters: left to the members, _components, declared after _children, would be
// freed first.
GameObject::~GameObject() {
    // Children and components are freed by their unique_ptrs; the engine already ran their hooks
    // (Lifecycle::DestroyNow) unless the object never joined a scene.
    _children.clear();
    _components.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The reference outlives the move into the vector, and the back pointer is set before Awake
    // can ask for the object.
    Component& ref = *component;
    ref._gameObject = this;
    _components.push_back(std::move(component));
    if (ActiveInHierarchy()) {
        Lifecycle::ActivateComponent(ref);
    }
}

// Climbs to the root, where the scene is checked; one inactive or dying ancestor is enough for
// false, and so is a detached root.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this;; object = object->_parent) {
        if (!object->_activeSelf || object->_destroying) {
            return false;
        }
        if (object->_parent == nullptr) {
            return object->_scene != nullptr && object->_scene->IsLoaded();
        }
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Under an inactive parent both readings are false: the switch is stored, no hook runs, and it
    // takes effect when the parent is activated.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    const bool now = ActiveInHierarchy();
    if (was && !now) {
        Lifecycle::Deactivate(*this);
    } else if (!was && now) {
        Lifecycle::Activate(*this);
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    if (ref._parent != nullptr || ref._scene != nullptr) {
        Log::Error("AddChild of '" + ref._name + "' to '" + _name +
                   "': the object already has a place; use SetParent to move it.");
        return ref;
    }
    // Parent and scene come first because the activity test below climbs through them; the child
    // may bring a subtree, hence the recursive call.
    ref._parent = this;
    ref.SetSceneRecursive(_scene);
    _children.push_back(std::move(child));
    if (ref.ActiveInHierarchy()) {
        Lifecycle::Activate(ref);
    }
    return ref;
}

void GameObject::SetParent(GameObject* parent) {
    // A root asked to become a root also stops here; a detached object given nullptr goes on to
    // the error below.
    if (parent == _parent && (parent != nullptr || _scene != nullptr)) {
        return;
    }
    // Climbs from the new parent, so it also catches parent == this. Nothing has been changed yet,
    // which leaves the tree intact on refusal.
    for (GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            Log::Error("SetParent of '" + _name + "' under '" + parent->_name +
                       "' was refused: an object cannot be moved under itself or its own descendant.");
            return;
        }
    }
    // The subtree takes over its new parent's scene, even a null one; without a parent it stays in
    // its own.
    Engine::Scene* targetScene = parent != nullptr ? parent->_scene : _scene;
    if (parent == nullptr && targetScene == nullptr) {
        Log::Error("SetParent(nullptr) of '" + _name + "': a detached object has no scene to become a root of.");
        return;
    }
    // Has to be read before the links change, since the answer depends on the old ancestors.
    const bool was = ActiveInHierarchy();
    std::unique_ptr<GameObject> self;
    if (_parent != nullptr || _scene != nullptr) {
        auto& siblings = Siblings();
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        // Ownership leaves the slot before the erase; erasing a filled slot would delete this
        // object in the middle of its own method.
        self = std::move(*it);
        siblings.erase(it);
    }
    if (!self) {
        Log::Error("SetParent of '" + _name + "': only objects already in a scene or under a parent can be moved.");
        return;
    }
    _parent = parent;
    SetSceneRecursive(targetScene);
    if (parent != nullptr) {
        parent->_children.push_back(std::move(self));
    } else {
        targetScene->_roots.push_back(std::move(self));
    }
    const bool now = ActiveInHierarchy();
    if (was && !now) {
        Lifecycle::Deactivate(*this);
    } else if (!was && now) {
        Lifecycle::Activate(*this);
    }
}

// A detached object answers 0, the same as a first child.
size_t GameObject::SiblingIndex() const {
    if (_parent == nullptr && _scene == nullptr) {
        return 0;
    }
    const auto& siblings = const_cast<GameObject*>(this)->Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

// For "Popup/Ok" the first pass finds child "Popup" and leaves "Ok"; the second finds "Ok" and
// leaves nothing. Among equal names the first child wins, without backtracking to the others. An
// empty path gives nullptr, not this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

void GameObject::SetSceneRecursive(Engine::Scene* scene) {
    _scene = scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

void Destroy(GameObject& object) {
    Lifecycle::QueueDestroy(object);
}
void Destroy(Component& component) {
    Lifecycle::QueueDestroy(component);
}
void Destroy(GameObject* object) {
    if (object != nullptr) {
        Lifecycle::QueueDestroy(*object);
    }
}
void Destroy(Component* component) {
    if (component != nullptr) {
        Lifecycle::QueueDestroy(*component);
    }
}

} // namespace Engine

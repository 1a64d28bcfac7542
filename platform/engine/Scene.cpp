/*
 * Keeps the top-level objects of one scene, owning them through `_roots` and handing out plain
 * references and pointers. CreateGameObject goes through AddRootObject, which gives the object its
 * scene, stores it and only then wakes it. Find and RootGameObjects read the same list in its
 * order.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    // SceneManager destroys a scene's objects (with their hooks) before it frees the scene.
    _roots.clear();
}

GameObject& Scene::CreateGameObject(std::string name) {
    return AddRootObject(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::AddRootObject(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    if (ref._parent != nullptr || ref._scene != nullptr) {
        Log::Error("AddRootObject of '" + ref.Name() + "' to scene '" + _name +
                   "': the object already has a place; use SetParent to move it.");
        return ref;
    }
    ref.SetSceneRecursive(this);
    _roots.push_back(std::move(object));
    // The object has its scene and its slot before a hook can run. In a scene still being built it
    // is not active in hierarchy, so nothing wakes here.
    if (ref.ActiveInHierarchy()) {
        Lifecycle::Activate(ref);
    }
    return ref;
}

std::vector<GameObject*> Scene::RootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    // For "Canvas/Popup/Ok" the first root named "Canvas" is asked for "Popup/Ok"; a second root
    // of that name is not tried.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() == rootName) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

} // namespace Engine

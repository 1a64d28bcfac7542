#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// A set of root objects that load and unload together. Owned by the SceneManager; a Scene* stays valid
// until the scene is unloaded (replaced by a single-mode load, or ProcessState::ResetAll).
//
// A scene is either being built (its builder function is filling it: nothing in it is active in
// hierarchy, no hook runs) or loaded (its active objects run hooks). Loading activates the whole scene
// in one batch: every Awake, then every OnEnable, in execution order; Start follows on the next frame.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }

    // A new root object, active. In a loaded scene it is live at once (components added to it wake up as
    // they are added).
    GameObject& CreateGameObject(std::string name);
    // Takes ownership of a detached object as the last root.
    GameObject& AddRootObject(std::unique_ptr<GameObject> object);

    size_t RootCount() const { return _roots.size(); }
    GameObject& Root(size_t index) const { return *_roots.at(index); }
    std::vector<GameObject*> RootGameObjects() const;
    // A root by name, then a slash-separated path below it ("Canvas/Popup/Ok"), or nullptr.
    GameObject* Find(std::string_view path) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Lifecycle;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _loaded = false;
};

} // namespace Engine

#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Scenes by name, loading, keep-alive objects and the search of loaded scenes. Main thread only.
//
// A scene is described by a builder function registered under its name; loading creates the Scene,
// runs the builder (nothing wakes while it runs), then activates the scene in one batch. A load in
// single mode (the only mode) replaces every loaded scene except the keep-alive scene: the old scenes
// are unloaded (OnDisable and OnDestroy of their components, objects freed) before the new one is
// activated. Objects passed to DontDestroyOnLoad live in the keep-alive scene and survive every load.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) the builder of a scene.
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Outside a frame (start-up, tests): builds and activates the scene now, replacing the loaded scenes,
    // and returns it. Inside a frame (from a hook, a routine, a callback): the switch is made in this
    // frame's scene step, so the calling scene is never freed under its own hook, and nullptr is returned.
    // An unknown name: nullptr with an error line.
    static Scene* LoadScene(std::string_view name);
    // Starts loading the scene: progress rises over the next frames (AsyncLoadFrames), then, in the frame
    // loop after the routines, the scene replaces the loaded ones, the operation completes (progress 1,
    // callbacks run) and the new scene's Starts come on the next frame. An unknown name fails the
    // operation at once, with an error line. A load started while another runs replaces it.
    static AsyncOperation LoadSceneAsync(std::string_view name);
    // Frames an asynchronous load takes before it activates (default 3, at least 1).
    static void SetAsyncLoadFrames(int frames);
    static int AsyncLoadFrames();

    // Adds an empty scene, already loaded, beside the others (tools and tests build in it directly).
    static Scene& CreateScene(std::string name);

    // The most recently loaded scene other than the keep-alive one, or nullptr.
    static Scene* GetActiveScene();
    // Loaded scenes in load order, the keep-alive scene last when it holds anything.
    static std::vector<Scene*> LoadedScenes();

    // Moves the object's root (the object itself when it is a root) into the keep-alive scene, so it
    // survives scene loads until the application ends or ProcessState::ResetAll.
    static void DontDestroyOnLoad(GameObject& object);
    static Scene& DontDestroyOnLoadScene();

    // The first active-and-enabled component that is a T (a class or an interface) in the loaded scenes,
    // searched in scene order, roots in order, depth first; objects pending destruction are skipped.
    // With includeInactive, components of inactive objects and disabled components are found too.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* result = nullptr;
        VisitComponents(includeInactive, [&](Component& component) {
            result = dynamic_cast<T*>(&component);
            return result == nullptr;
        });
        return result;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> result;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) {
                result.push_back(found);
            }
            return true;
        });
        return result;
    }

    // Calls visit for each component of the loaded scenes in search order, until it returns false.
    static void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit);

    // Frame loop: advances the running asynchronous load.
    static void ProcessAsyncLoad();
    // Unloads everything, the keep-alive scene included, and forgets the running load (not the builders).
    static void UnloadAll();

private:
    static Scene* LoadSceneNow(std::string_view name);
};

} // namespace Engine

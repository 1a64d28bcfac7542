/*
 * Turns a registered name into a live scene, either at once or after a counted number of frames.
 * Both routes meet in LoadSceneNow, which builds the new scene, tears down the old ones and then
 * wakes the new one. LoadScene calls it directly outside a frame; inside one it leaves a pending
 * load that ProcessAsyncLoad finishes. The shared SceneState has room for one pending load, so a
 * later request replaces the earlier. A scene leaves the list and loses its loaded flag before its
 * objects are destroyed.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace Engine {
namespace {

constexpr const char* KEEP_ALIVE_SCENE_NAME = "DontDestroyOnLoad";

struct PendingLoad {
    std::string Name;
    AsyncOperation Operation;
    int FramesDone = 0;
};

struct SceneState {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> Builders;
    std::vector<std::unique_ptr<Scene>> Scenes; // loaded scenes in load order
    std::unique_ptr<Scene> KeepAlive;
    std::optional<PendingLoad> Pending;
    int AsyncLoadFrames = 3;
};

// Never destroyed: the scenes that are loaded when the process exits are not torn down (their hooks would
// run against engine state that is already gone).
SceneState& State() {
    static SceneState* state = new SceneState();
    // The scenes themselves are unloaded first by ResetAll; this forgets the builders and the load settings.
    static const bool registered = ProcessState::Register("Engine::SceneManager", [] { *state = SceneState(); });
    (void)registered;
    return *state;
}

void Unload(std::unique_ptr<Scene> scene) {
    // The scene stops being loaded first: during OnDisable/OnDestroy nothing in it is active any more.
    std::vector<GameObject*> roots = scene->RootGameObjects();
    // All roots go in one call while the Scene object still exists, because the objects and their
    // hooks can still refer to it. Freeing the scene comes last.
    Lifecycle::DestroyNow(roots);
    scene.reset();
}

} // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    State().Builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return State().Builders.find(name) != State().Builders.end();
}

Scene* SceneManager::LoadScene(std::string_view name) {
    auto& state = State();
    if (!HasScene(name)) {
        Log::Error("LoadScene('" + std::string(name) +
                   "') failed: no scene of that name is registered. Register it first with "
                   "SceneManager::RegisterScene.");
        return nullptr;
    }
    if (FrameLoop::InFrame()) {
        // Switching now would free the scene whose hook is calling: the switch waits for the frame's
        // scene step, exactly like an asynchronous load on its last frame.
        LoadSceneAsync(name);
        // Pending is certain to hold this load, since the name was checked above. With 3 load
        // frames the count is set to 2, so the next ProcessAsyncLoad raises it to 3 and switches
        // without a progress step.
        state.Pending->FramesDone = state.AsyncLoadFrames - 1;
        return nullptr;
    }
    return LoadSceneNow(name);
}

// Returns nullptr only when the name has no builder. It must run outside the hooks of the loaded
// scenes, since it frees them.
Scene* SceneManager::LoadSceneNow(std::string_view name) {
    auto& state = State();
    auto it = state.Builders.find(name);
    if (it == state.Builders.end()) {
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(std::string(name));
    Builder builder = it->second; // a copy: the builder may register scenes
    // A builder that throws a std::exception does not stop the load: the error is logged and
    // whatever was built so far becomes the loaded scene.
    try {
        builder(*scene);
    } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()) + " (while building scene '" + std::string(name) + "')");
    }
    // Single mode: every loaded scene goes before the new one wakes.
    while (!state.Scenes.empty()) {
        // Taking the scene off the list first means hooks that run during its destruction no
        // longer find it through GetActiveScene or LoadedScenes. The loop tests the list again
        // each time, so a scene added by such a hook is unloaded too.
        auto old = std::move(state.Scenes.back());
        state.Scenes.pop_back();
        old->_loaded = false;
        Unload(std::move(old));
    }
    Scene* loaded = scene.get();
    state.Scenes.push_back(std::move(scene));
    // The flag must be set before ActivateRoots, because objects of a scene that is not loaded do
    // not count as active.
    loaded->_loaded = true;
    Lifecycle::ActivateRoots(loaded->RootGameObjects());
    return loaded;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    auto& state = State();
    AsyncOperation operation = AsyncOperation::Create();
    // The name is checked before Pending is touched, so an unknown name leaves a running load
    // undisturbed.
    if (!HasScene(name)) {
        const std::string message = "LoadSceneAsync('" + std::string(name) +
                                    "') failed: no scene of that name is registered. Register it first with "
                                    "SceneManager::RegisterScene.";
        Log::Error(message);
        operation.Fail(message);
        return operation;
    }
    if (state.Pending) {
        // The operation is copied out and Pending cleared before Fail, so nothing that reacts to
        // the failure sees the old load as still running.
        AsyncOperation replaced = state.Pending->Operation;
        state.Pending.reset();
        replaced.Fail("replaced by the load of scene '" + std::string(name) + "'");
    }
    state.Pending = PendingLoad{std::string(name), operation, 0};
    return operation;
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    // Zero and negative counts become 1, which switches on the first ProcessAsyncLoad. The setting
    // is read again on each step, so a change also affects a load already running.
    State().AsyncLoadFrames = std::max(frames, 1);
}

int SceneManager::AsyncLoadFrames() {
    return State().AsyncLoadFrames;
}

void SceneManager::ProcessAsyncLoad() {
    auto& state = State();
    if (!state.Pending) {
        return;
    }
    PendingLoad& load = *state.Pending;
    // With 3 load frames the calls report 1/3, then 2/3, and the third call makes the switch.
    ++load.FramesDone;
    if (load.FramesDone < state.AsyncLoadFrames) {
        load.Operation.SetProgress(float(load.FramesDone) / float(state.AsyncLoadFrames));
        return;
    }
    // The load is moved out and the slot emptied before the switch. A hook of the old or new scene
    // may request another load, and that request must stay in Pending for later frames. The
    // reference `load` must not be used after the reset.
    PendingLoad done = std::move(load);
    state.Pending.reset();
    if (LoadSceneNow(done.Name) != nullptr) {
        done.Operation.Complete();
    } else {
        done.Operation.Fail("scene '" + done.Name + "' is no longer registered");
    }
}

// The other scenes stay loaded, and this one becomes the active scene because it is last. The list
// holds pointers, so the returned reference survives growth of the list but ends with the next
// load.
Scene& SceneManager::CreateScene(std::string name) {
    auto& state = State();
    state.Scenes.push_back(std::make_unique<Scene>(std::move(name)));
    state.Scenes.back()->_loaded = true;
    return *state.Scenes.back();
}

Scene* SceneManager::GetActiveScene() {
    auto& scenes = State().Scenes;
    return scenes.empty() ? nullptr : scenes.back().get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    auto& state = State();
    std::vector<Scene*> result;
    for (auto& scene : state.Scenes) {
        result.push_back(scene.get());
    }
    if (state.KeepAlive && state.KeepAlive->RootCount() > 0) {
        result.push_back(state.KeepAlive.get());
    }
    return result;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    auto& state = State();
    if (!state.KeepAlive) {
        state.KeepAlive = std::make_unique<Scene>(KEEP_ALIVE_SCENE_NAME);
        state.KeepAlive->_loaded = true;
    }
    return *state.KeepAlive;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    Scene& keepAlive = DontDestroyOnLoadScene();
    if (root->Scene() == &keepAlive) {
        return;
    }
    if (root->Scene() == nullptr) {
        Log::Error("DontDestroyOnLoad('" + object.Name() +
                   "'): the object is not in a scene. Add it to a scene first.");
        return;
    }
    // An object from a scene still being built is inactive until it lands in the loaded keep-alive
    // scene, so it has to be woken below. One that was already active must not be activated a
    // second time.
    const bool was = root->ActiveInHierarchy();
    auto& roots = root->Scene()->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    // Ownership leaves the slot before the erase, which would otherwise destroy the object. The
    // object itself does not move in memory, so `root` stays valid.
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    moved->SetSceneRecursive(&keepAlive);
    keepAlive._roots.push_back(std::move(moved));
    if (!was && root->ActiveInHierarchy()) {
        Lifecycle::Activate(*root);
    }
}

void SceneManager::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
    bool going = true;
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        // Returning here skips the children as well. A subtree pending destruction is left out
        // even when inactive objects are wanted.
        if (!going || object.IsPendingDestroy() || (!includeInactive && !object.ActiveInHierarchy())) {
            return;
        }
        // The count is read again on each step, so a component that visit appends to this object
        // is reached too. `going` is shared by every level of the walk, so one false from visit
        // ends it all.
        for (size_t i = 0; going && i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (component.IsPendingDestroy() || (!includeInactive && !component.IsActiveAndEnabled())) {
                continue;
            }
            going = visit(component);
        }
        for (size_t i = 0; going && i < object.ChildCount(); ++i) {
            walk(object.Child(i));
        }
    };
    for (Scene* scene : LoadedScenes()) {
        for (size_t i = 0; going && i < scene->RootCount(); ++i) {
            walk(scene->Root(i));
        }
    }
}

void SceneManager::UnloadAll() {
    auto& state = State();
    state.Pending.reset();
    while (!state.Scenes.empty()) {
        auto old = std::move(state.Scenes.back());
        state.Scenes.pop_back();
        old->_loaded = false;
        Unload(std::move(old));
    }
    if (state.KeepAlive) {
        auto keepAlive = std::move(state.KeepAlive);
        keepAlive->_loaded = false;
        Unload(std::move(keepAlive));
    }
    // Hooks run by the unloading above may have requested a load, which has to be dropped as well.
    state.Pending.reset();
}

} // namespace Engine

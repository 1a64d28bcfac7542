#pragma once

#include <vector>

namespace Engine {

class Component;
class GameObject;
class Scene;

// Engine-internal: runs the component hooks and keeps the frame's lists (update list, pending Starts,
// deferred destroys). Game code never calls it; GameObject, Component, SceneManager and FrameLoop do.
//
// Iteration safety: the update list only grows between frames' Update phases (components enabled
// meanwhile wait in a side list) and shrinks by emptying slots, compacted before the next Update phase;
// batches of hooks are collected first as weak handles and each one is checked before its call.
class Lifecycle {
public:
    // The subtree (or the scenes' roots) just became active in hierarchy: every Awake due, then every
    // OnEnable due, each group in execution order.
    static void Activate(GameObject& root);
    static void ActivateRoots(const std::vector<GameObject*>& roots);
    // A component was attached to an object active in hierarchy: Awake, then OnEnable if enabled.
    static void ActivateComponent(Component& component);
    // The subtree just stopped being active in hierarchy: OnDisable for every live component.
    static void Deactivate(GameObject& root);

    static void Enable(Component& component);  // becomes live: update list, Start queue, OnEnable
    static void Disable(Component& component); // stops being live: routines stopped, OnDisable

    // Deferred destruction requests (FrameLoop runs them at the end of the frame).
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void ProcessDestroys();
    // Destroys at once: OnDisable of every live component of all the subtrees, then OnDestroy of every
    // awoken one, then frees them (removing them from their parent or scene).
    static void DestroyNow(const std::vector<GameObject*>& roots);
    static void DestroyNow(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    // A component is being freed outside the normal path: drop it from the lists.
    static void Forget(Component& component);
    // Drops pending Starts, destroys and the update lists (ProcessState::ResetAll, after the scenes unloaded).
    static void Clear();

    // Calls a hook, logging an exception it throws with the component's object name.
    static void CallHook(Component& component, void (Component::*hook)(), const char* hookName);
    static void CallHook(Component& component, void (Component::*hook)(bool), bool value, const char* hookName);

private:
    // Compacts emptied slots and merges the components enabled since, in execution order.
    static void MergeUpdateList();
};

} // namespace Engine

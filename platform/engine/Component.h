#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

#include <string>
#include <type_traits>

namespace Engine {

class GameObject;

// Behaviour attached to a GameObject. Derive from it and override the hooks you need; the engine calls
// them on the main thread, in this order over a component's life:
//
//   Awake       once, when its object is first active in a loaded scene (even if the component is
//               disabled). Scene load / activation: every Awake of the batch runs before any OnEnable.
//   OnEnable    each time it becomes enabled on an object active in hierarchy.
//   Start       once, on the first frame after its first OnEnable, before its first Update.
//   Update      every frame while active and enabled (LateUpdate after every Update and routine).
//   OnDisable   each time it stops being enabled-and-active: SetEnabled(false), an ancestor's
//               SetActive(false), Destroy, scene unload. Its routines stop just before.
//   OnDestroy   once, at the end of the frame of Destroy (or at scene unload), after OnDisable; only
//               for components whose Awake ran.
//   OnApplicationPause / OnApplicationFocus: on every active-and-enabled component (Application).
//
// Across classes, hooks of one batch and Update run in ExecutionOrder (lower first, default 0), then
// in the order the components were enabled. Hooks may create, destroy, activate and deactivate objects;
// destruction is deferred to the end of the frame and scene switches requested inside a frame wait for
// its scene step, so no object disappears under a running hook.
//
// Ownership: the GameObject owns its components (unique_ptr); a component is created only through
// GameObject::AddComponent. Its constructor runs before it is attached: use Awake for set-up that needs
// GetGameObject().
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

    GameObject& GetGameObject() const { return *_gameObject; }
    // The object's name (for log lines).
    const std::string& Name() const;

    // The component's own switch. Enabling on an active object runs OnEnable (and Awake first if it never
    // ran); disabling runs OnDisable and stops the routines.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in a loaded scene: the state in which hooks and Update run.
    bool IsActiveAndEnabled() const { return _isLive; }
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }
    // The ExecutionOrder of its class as read when it last woke or was enabled.
    int ExecutionOrderValue() const { return _executionOrder; }

    // Starts a routine owned by this component; it runs at once up to its first co_await. Refused (with a
    // warning, the routine destroyed unrun, an empty handle returned) when the object is not active in
    // hierarchy or the component is being destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops the routine if it belongs to this component and still runs; it never resumes. Safe from inside
    // the routine itself and on an empty or finished handle.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    // Routines started by this component that have not finished or been stopped.
    int RunningCoroutines() const { return _routineCount; }

    // A weak handle to this component as T (a base class or an interface it implements); empty when it is
    // not a T.
    template <class T = Component>
    WeakRef<T> Weak() {
        return WeakRef<T>(*this);
    }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class RoutineScheduler;

    GameObject* _gameObject = nullptr;
    int _executionOrder = 0;
    int _routineCount = 0;
    int _updateSlot = -1; // index in the frame's update list while live
    bool _enabled = true;
    bool _awoken = false;
    bool _isLive = false; // OnEnable ran, OnDisable not since
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false; // OnDestroy ran or is running
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace Engine

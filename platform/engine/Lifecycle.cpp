/*
 * Runs component hooks and keeps the lists behind each frame. Activation collects a subtree, then
 * runs its Awakes and after them its OnEnables; Enable puts a component in a side list and the
 * start queue, and MergeUpdateList moves it to the main list before an Update pass. _updateSlot
 * records where a component's raw pointer sits, so it must change together with those lists. As a
 * hook may free or toggle other objects, batches hold weak handles and test the flags again when
 * an entry's turn comes.
 */
#include "platform/engine/Lifecycle.h"

#include "platform/engine/Component.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

namespace Engine {
namespace {

// Values of _updateSlot below zero are states; from zero up it is an index into
// FrameLists::Update.
constexpr int SLOT_NONE = -1;
constexpr int SLOT_ADDED = -2; // waiting in the side list for the next merge

// Update and Added hold raw pointers, so a component has to be taken out by Disable or Forget
// before its memory goes. The other lists are weak and may hold entries that have died.
struct FrameLists {
    std::vector<Component*> Update; // live components in execution order; emptied slots are nullptr
    std::vector<Component*> Added;  // enabled since the last merge
    bool HasHoles = false;
    std::vector<WeakRef<Component>> PendingStart;
    std::vector<WeakRef<GameObject>> DestroyObjects;
    std::vector<WeakRef<Component>> DestroyComponents;
};

// Never destroyed: objects freed during static destruction at exit still reach these lists.
FrameLists& Lists() {
    static FrameLists* lists = new FrameLists();
    static const bool registered = ProcessState::Register("Engine::Lifecycle", [] { Lifecycle::Clear(); });
    (void)registered;
    return *lists;
}

bool ByOrder(const Component* a, const Component* b) {
    return a->ExecutionOrderValue() < b->ExecutionOrderValue();
}

// Reads each key once, so the sort itself resolves no handles; dead entries get key 0 and are
// skipped by the callers. Being stable, it keeps hierarchy order among equals: A(10), B(0), C(10)
// becomes B, A, C.
void SortBatch(std::vector<WeakRef<Component>>& batch) {
    std::vector<std::pair<int, WeakRef<Component>>> keyed;
    keyed.reserve(batch.size());
    for (auto& ref : batch) {
        const Component* component = ref.Get();
        keyed.emplace_back(component != nullptr ? component->ExecutionOrderValue() : 0, std::move(ref));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < batch.size(); ++i) {
        batch[i] = std::move(keyed[i].second);
    }
}

// Components of the subtree in hierarchy order: an object's own components, then its children depth first.
template <class Visit>
void ForEachComponentIn(GameObject& object, bool activeOnly, const Visit& visit) {
    // Tested at every level, so an inactive child cuts off its whole branch.
    if (activeOnly && !object.ActiveInHierarchy()) {
        return;
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        visit(object.ComponentAt(i));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        ForEachComponentIn(object.Child(i), activeOnly, visit);
    }
}

template <class Visit>
void ForEachObjectIn(GameObject& object, const Visit& visit) {
    visit(object);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        ForEachObjectIn(object.Child(i), visit);
    }
}

// Names the hook, the component's class as written in the code and its object, so the line leads to the fault.
std::string Describe(const std::exception& e, const char* hookName, const Component& component) {
    return std::string(e.what()) + " (in " + hookName + " of " + TypeName::OfObject(component) + " on '" +
           component.Name() + "')";
}

} // namespace

// A std::exception ends here, so one failing hook does not stop the rest of a batch or frame.
// Callers set their flags beforehand, which means a hook that threw counts as run and is not
// repeated.
void Lifecycle::CallHook(Component& component, void (Component::*hook)(), const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Exception(Describe(e, hookName, component));
    }
}

void Lifecycle::CallHook(Component& component, void (Component::*hook)(bool), bool value, const char* hookName) {
    try {
        (component.*hook)(value);
    } catch (const std::exception& e) {
        Log::Exception(Describe(e, hookName, component));
    }
}

void Lifecycle::Activate(GameObject& root) {
    ActivateRoots({&root});
}

// Collects first and runs hooks afterwards, because a hook may change the tree being walked.
// Awakes of all roots precede the first OnEnable, so an OnEnable can rely on objects that were set
// up in Awake.
void Lifecycle::ActivateRoots(const std::vector<GameObject*>& roots) {
    std::vector<WeakRef<Component>> toWake;
    std::vector<WeakRef<Component>> toEnable;
    for (GameObject* root : roots) {
        ForEachComponentIn(*root, true, [&](Component& component) {
            if (component._destroyed) {
                return;
            }
            component._executionOrder = ExecutionOrder::Get(typeid(component));
            // The two lists are independent: a new enabled component enters both, a new disabled
            // one only toWake, and one that has awoken before only toEnable.
            if (!component._awoken) {
                toWake.emplace_back(component);
            }
            if (component._enabled && !component._isLive) {
                toEnable.emplace_back(component);
            }
        });
    }
    SortBatch(toWake);
    SortBatch(toEnable);
    for (const auto& ref : toWake) {
        Component* component = ref.Get();
        // An earlier Awake in the batch may have destroyed this component, woken it or deactivated
        // its object, so the conditions are tested again.
        if (component != nullptr && !component->_awoken && !component->_destroyed &&
            component->_gameObject->ActiveInHierarchy()) {
            // Set before the call, so an activation nested inside Awake does not run it a second
            // time.
            component->_awoken = true;
            CallHook(*component, &Component::Awake, "Awake");
        }
    }
    for (const auto& ref : toEnable) {
        Component* component = ref.Get();
        // Requiring _awoken keeps OnEnable from a component whose Awake was skipped above.
        if (component != nullptr && component->_awoken && component->_enabled && !component->_isLive &&
            !component->_destroyed && component->_gameObject->ActiveInHierarchy()) {
            Enable(*component);
        }
    }
}

// The single-component path, used when a component is attached to an already active object; Awake
// and OnEnable follow directly, without a batch.
void Lifecycle::ActivateComponent(Component& component) {
    if (component._destroyed) {
        return;
    }
    component._executionOrder = ExecutionOrder::Get(typeid(component));
    WeakRef<Component> ref(component);
    if (!component._awoken) {
        component._awoken = true;
        CallHook(component, &Component::Awake, "Awake");
    }
    // Awake may have freed the component, so the weak handle has to be tested before any field is
    // read.
    if (ref && component._enabled && !component._isLive && !component._destroyed &&
        component._gameObject->ActiveInHierarchy()) {
        Enable(component);
    }
}

void Lifecycle::Deactivate(GameObject& root) {
    std::vector<WeakRef<Component>> toDisable;
    // Inactive branches are included because the switch or parent has already changed by now;
    // _isLive tells which components still need OnDisable.
    ForEachComponentIn(root, false, [&](Component& component) {
        if (component._isLive) {
            toDisable.emplace_back(component);
        }
    });
    for (const auto& ref : toDisable) {
        Component* component = ref.Get();
        // An earlier OnDisable may have disabled this one too; the second test prevents a repeated
        // hook.
        if (component != nullptr && component->_isLive) {
            Disable(*component);
        }
    }
}

// All bookkeeping precedes OnEnable, so a component that disables itself there is removed from the
// lists properly.
void Lifecycle::Enable(Component& component) {
    auto& lists = Lists();
    component._isLive = true;
    component._executionOrder = ExecutionOrder::Get(typeid(component));
    // New entries go to the side list, since growing Update during a pass would run them in the
    // same pass and out of order.
    if (component._updateSlot == SLOT_NONE) {
        lists.Added.push_back(&component);
        component._updateSlot = SLOT_ADDED;
    }
    // Enabling, disabling and enabling again before the Start pass leaves one queue entry, thanks
    // to _startQueued.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        lists.PendingStart.emplace_back(component);
    }
    CallHook(component, &Component::OnEnable, "OnEnable");
}

// Takes the component off the frame's lists and stops its routines before OnDisable runs. A queued
// Start entry stays behind; RunStarts drops it if the component is not live by then.
void Lifecycle::Disable(Component& component) {
    auto& lists = Lists();
    component._isLive = false;
    if (component._updateSlot == SLOT_ADDED) {
        std::erase(lists.Added, &component);
    } else if (component._updateSlot >= 0) {
        // The slot is emptied, not erased: erasing would shift later components under a running
        // pass and make their stored indices wrong.
        lists.Update[static_cast<size_t>(component._updateSlot)] = nullptr;
        lists.HasHoles = true;
    }
    component._updateSlot = SLOT_NONE;
    RoutineScheduler::StopAll(component);
    CallHook(component, &Component::OnDisable, "OnDisable");
}

// The same removal as in Disable but without the hook, for a component about to be freed. It
// covers one that became live again during OnDestroy, whose raw pointer would otherwise dangle in
// a list.
void Lifecycle::Forget(Component& component) {
    if (component._updateSlot != SLOT_NONE) {
        auto& lists = Lists();
        if (component._updateSlot == SLOT_ADDED) {
            std::erase(lists.Added, &component);
        } else {
            lists.Update[static_cast<size_t>(component._updateSlot)] = nullptr;
            lists.HasHoles = true;
        }
        component._updateSlot = SLOT_NONE;
    }
    component._isLive = false;
    RoutineScheduler::StopAll(component);
}

void Lifecycle::QueueDestroy(GameObject& object) {
    if (!object.IsAlive() || object.IsPendingDestroy()) {
        return;
    }
    // The mark makes a second request return early, so the object is queued once.
    object.MarkPendingDestroy();
    Lists().DestroyObjects.emplace_back(object);
}

void Lifecycle::QueueDestroy(Component& component) {
    if (!component.IsAlive() || component.IsPendingDestroy()) {
        return;
    }
    component.MarkPendingDestroy();
    Lists().DestroyComponents.emplace_back(component);
}

void Lifecycle::ProcessDestroys() {
    auto& lists = Lists();
    // OnDestroy may destroy more; a few rounds settle it, anything left waits for the next frame.
    for (int round = 0; round < 8 && (!lists.DestroyObjects.empty() || !lists.DestroyComponents.empty()); ++round) {
        // Working on a moved-out copy lets hooks queue further requests without disturbing this
        // loop; those land in the emptied list and are taken up later.
        auto components = std::move(lists.DestroyComponents);
        lists.DestroyComponents.clear();
        for (const auto& ref : components) {
            if (Component* component = ref.Get()) {
                DestroyNow(*component);
            }
        }
        auto objects = std::move(lists.DestroyObjects);
        lists.DestroyObjects.clear();
        for (const auto& ref : objects) {
            // An object whose ancestor went earlier in the batch is already gone with it.
            if (GameObject* object = ref.Get()) {
                DestroyNow({object});
            }
        }
    }
}

// Works in stages over the whole batch: disable, OnDestroy, mark dead, free. No root may lie below
// another in the same call, because freeing the upper one would leave a dangling pointer to the
// lower; ProcessDestroys passes one root at a time.
void Lifecycle::DestroyNow(const std::vector<GameObject*>& roots) {
    // Hooks may do anything, a synchronous scene load included: hold everything weakly.
    std::vector<WeakRef<GameObject>> rootRefs;
    std::vector<WeakRef<GameObject>> objects;
    std::vector<WeakRef<Component>> toDisable;
    for (GameObject* root : roots) {
        rootRefs.emplace_back(*root);
        ForEachComponentIn(*root, false, [&](Component& component) {
            if (component._isLive) {
                toDisable.emplace_back(component);
            }
        });
        ForEachObjectIn(*root, [&](GameObject& object) {
            // Set before the first hook, so the subtree no longer counts as active and a component
            // added by an OnDisable gets no Awake.
            object._destroying = true;
            objects.emplace_back(object);
        });
    }
    // Every OnDisable of the batch, then every OnDestroy, then the memory.
    for (const auto& ref : toDisable) {
        Component* component = ref.Get();
        if (component != nullptr && component->_isLive) {
            Disable(*component);
        }
    }
    std::vector<WeakRef<Component>> toDestroy;
    for (const auto& rootRef : rootRefs) {
        GameObject* root = rootRef.Get();
        if (root == nullptr) {
            continue;
        }
        // A second walk, because the OnDisable hooks may have added or removed components since
        // the first; whatever is still live is disabled here.
        ForEachComponentIn(*root, false, [&](Component& component) {
            if (component._isLive) {
                Disable(component);
            }
            toDestroy.emplace_back(component);
        });
    }
    for (const auto& ref : toDestroy) {
        Component* component = ref.Get();
        if (component == nullptr || component->_destroyed) {
            continue;
        }
        // Set before the hook, so a nested destroy of the same component does not run OnDestroy
        // twice.
        component->_destroyed = true;
        if (component->_awoken) {
            CallHook(*component, &Component::OnDestroy, "OnDestroy");
        }
    }
    // Waits until every OnDestroy of the batch has run, so no component is marked dead here while
    // another's hook may still refer to it.
    for (const auto& ref : toDestroy) {
        if (Component* component = ref.Get()) {
            Forget(*component);
            component->MarkDead();
        }
    }
    // No hook runs from here on, so raw pointers stay valid.
    std::vector<GameObject*> liveRoots;
    // Gathered before the objects are marked dead, so the release below does not depend on what
    // the handles answer afterwards.
    for (const auto& rootRef : rootRefs) {
        if (GameObject* root = rootRef.Get()) {
            liveRoots.push_back(root);
        }
    }
    for (const auto& ref : objects) {
        if (GameObject* object = ref.Get()) {
            object->MarkDead();
        }
    }
    for (GameObject* root : liveRoots) {
        // Releasing a root from its parent or scene frees its whole subtree.
        if (root->_parent != nullptr || root->_scene != nullptr) {
            auto& siblings = root->Siblings();
            auto it = std::find_if(siblings.begin(), siblings.end(), [root](const auto& p) { return p.get() == root; });
            if (it != siblings.end()) {
                // The slot is gone from the vector before the destructors run, so they never meet
                // a half-removed entry.
                std::unique_ptr<GameObject> doomed = std::move(*it);
                siblings.erase(it);
                doomed.reset();
            }
        }
    }
}

// The one-component version of the same stages. Both OnDisable and OnDestroy may free the
// component, for instance by destroying its object through a scene load, so the handle is tested
// after each of them.
void Lifecycle::DestroyNow(Component& component) {
    WeakRef<Component> ref(component);
    if (component._isLive) {
        Disable(component);
    }
    if (!ref || component._destroyed) {
        return;
    }
    component._destroyed = true;
    if (component._awoken) {
        CallHook(component, &Component::OnDestroy, "OnDestroy");
    }
    if (!ref) {
        return;
    }
    Forget(component);
    component.MarkDead();
    GameObject* owner = component._gameObject;
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
        doomed.reset();
    }
}

void Lifecycle::RunStarts() {
    auto& lists = Lists();
    if (lists.PendingStart.empty()) {
        return;
    }
    // Components enabled while these Starts run wait for the next frame.
    auto batch = std::move(lists.PendingStart);
    lists.PendingStart.clear();
    SortBatch(batch);
    for (const auto& ref : batch) {
        Component* component = ref.Get();
        if (component == nullptr) {
            continue;
        }
        // Cleared even when Start is not due: a component disabled before this pass loses its
        // entry here and must be able to queue again when it is next enabled.
        component->_startQueued = false;
        if (component->_isLive && !component->_started) {
            component->_started = true;
            CallHook(*component, &Component::Start, "Start");
        }
    }
}

// Merging happens here, before the pass, so indices hold until the next frame. A component enabled
// by a Start is merged now but has not started, so its first Update comes a frame later.
void Lifecycle::RunUpdates() {
    MergeUpdateList();
    auto& update = Lists().Update;
    // The size is fixed for the pass: components enabled meanwhile wait in the side list.
    for (size_t i = 0; i < update.size(); ++i) {
        Component* component = update[i];
        if (component != nullptr && component->_wantsUpdate && component->_started) {
            CallHook(*component, &Component::Update, "Update");
        }
    }
}

// Does not merge: a component enabled during this frame's Updates stays in the side list and gets
// no LateUpdate until the next frame. Slots emptied since the merge are skipped.
void Lifecycle::RunLateUpdates() {
    auto& update = Lists().Update;
    for (size_t i = 0; i < update.size(); ++i) {
        Component* component = update[i];
        if (component != nullptr && component->_wantsLateUpdate && component->_started) {
            CallHook(*component, &Component::LateUpdate, "LateUpdate");
        }
    }
}

void Lifecycle::MergeUpdateList() {
    auto& lists = Lists();
    if (!lists.HasHoles && lists.Added.empty()) {
        return;
    }
    if (lists.HasHoles) {
        // Holes must go before the sort and the renumbering, since both dereference every entry.
        std::erase(lists.Update, nullptr);
        lists.HasHoles = false;
    }
    if (!lists.Added.empty()) {
        lists.Update.insert(lists.Update.end(), lists.Added.begin(), lists.Added.end());
        lists.Added.clear();
        // Added entries stand behind the existing ones, so the stable sort keeps enabling order
        // among equals. With A(0), a hole and C(5) in the list and D(0) added, the result is A, D,
        // C with slots 0, 1, 2.
        std::stable_sort(lists.Update.begin(), lists.Update.end(), ByOrder);
    }
    // Erasing and sorting both move entries, so every slot is written anew; a stale one would make
    // Disable empty another component's place.
    for (size_t i = 0; i < lists.Update.size(); ++i) {
        lists.Update[i]->_updateSlot = static_cast<int>(i);
    }
}

// Components may outlive the lists, so their slots are reset first; an old index would later make
// Disable or Forget write into an empty vector.
void Lifecycle::Clear() {
    auto& lists = Lists();
    for (Component* component : lists.Update) {
        if (component != nullptr) {
            component->_updateSlot = SLOT_NONE;
        }
    }
    for (Component* component : lists.Added) {
        component->_updateSlot = SLOT_NONE;
    }
    lists = FrameLists();
}

} // namespace Engine

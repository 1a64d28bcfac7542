/*
 * Guards a component's switch and its routines, then leaves the hooks to Lifecycle and the running
 * to RoutineScheduler. The checks on attachment, destruction and activity come first, so a
 * detached component only records its flag and starts nothing.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"

namespace Engine {

Component::~Component() {
    Lifecycle::Forget(*this);
}

const std::string& Component::Name() const {
    static const std::string detached = "(detached component)";
    return _gameObject != nullptr ? _gameObject->Name() : detached;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (_destroyed || _gameObject == nullptr) {
        return;
    }
    if (enabled) {
        if (_gameObject->ActiveInHierarchy()) {
            Lifecycle::ActivateComponent(*this);
        }
    } else if (_isLive) {
        // Reached only if OnEnable ran since the last OnDisable, which keeps the two hooks paired;
        // on an inactive object only the flag changes.
        Lifecycle::Disable(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy() || _destroyed) {
        Log::Warning("StartCoroutine on '" + Name() +
                     "' was refused because its object is not active in a loaded scene (or is being "
                     "destroyed). Start the routine from OnEnable or Start, once the object is active.");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    auto state = handle.State().lock();
    // An expired handle locks to null, and a routine owned by another component is left alone.
    if (state && state->Owner == this) {
        RoutineScheduler::Stop(state);
    }
}

void Component::StopAllCoroutines() {
    RoutineScheduler::StopAll(*this);
}

} // namespace Engine

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace Korvex {

// Fires a scene-wired action a fixed time after each InvokeEvent call.
//
// Every call starts its own timed routine, so two calls within the delay fire twice. The delay counts scaled
// game time. The routines belong to this component: deactivating or destroying its object drops every pending
// firing for good (re-activating does not bring them back).
class DelayedEvent : public Engine::Component {
public:
    explicit DelayedEvent(float delay) : _delay(delay) {}

    // Starts waiting `_delay` seconds, then invokes OnEvent (when wired). Refused with the engine's warning when
    // the object is inactive.
    void InvokeEvent();

    // The action to fire, wired by the scene assembly. One action: compose several inside it.
    std::function<void()> OnEvent;

private:
    Engine::Routine InvokeAfterDelay(float delay);

    float _delay; // Scene data: seconds of scaled time between a call and its firing.
};

} // namespace Korvex

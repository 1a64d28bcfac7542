/*
 * Turns each call into a coroutine that waits, then fires the action.
 */
#include "foundation/components/DelayedEvent.h"

namespace Korvex {

void DelayedEvent::InvokeEvent() {
    StartCoroutine(InvokeAfterDelay(_delay));
}

Engine::Routine DelayedEvent::InvokeAfterDelay(float delay) {
    co_await Engine::WaitForSeconds(delay);
    // Read after the wait, so an action wired meanwhile still fires.
    if (OnEvent) {
        OnEvent();
    }
}

} // namespace Korvex

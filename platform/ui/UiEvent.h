#pragma once

#include "platform/engine/Event.h"

namespace Ui {

// A multicast event of the UI (a button's click, an input field's end of edit): the engine's one event,
// whose header states what it promises (changes during an Invoke, re-entry, throwing handlers, owners).
// Destroying a game object from a listener is fine: engine Destroy is deferred to the end of the frame.
template <class... Args>
using UiEvent = Engine::Event<Args...>;

} // namespace Ui

/*
 * Removes its whole object, not just this component, on waking.
 */
#include "devtools/debug/DebugElement.h"

#include "platform/engine/GameObject.h"

void DebugElement::Awake() {
    Engine::Destroy(GetGameObject());
}

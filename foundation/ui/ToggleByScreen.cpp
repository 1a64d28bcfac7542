/*
 * Sets two objects active or inactive from a number or a screen id, writing both on each call so
 * their earlier state does not matter.
 */
#include "foundation/ui/ToggleByScreen.h"

#include "platform/engine/GameObject.h"

namespace Parlune::Screens {

using Engine::WeakRefs::SetActive;

void ToggleByScreen::SetObjects(Engine::GameObject& first, Engine::GameObject& second) {
    _first = Engine::WeakRef<Engine::GameObject>(first);
    _second = Engine::WeakRef<Engine::GameObject>(second);
}

// GameScreenId is a scoped enum, so a screen id cannot convert silently and land in this overload.
void ToggleByScreen::Toggle(int num) {
    SetActive(_first, num == 0);
    SetActive(_second, num == 1);
}

void ToggleByScreen::Toggle(GameScreenId screenId) {
    const bool isTarget = screenId == _targetScreen;
    SetActive(_second, isTarget);
    SetActive(_first, !isTarget);
}

} // namespace Parlune::Screens

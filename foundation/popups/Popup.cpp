/*
 * Reads and sets the open state directly on the weakly held root, so a popup whose root is unset
 * or destroyed counts as closed.
 */
#include "foundation/popups/Popup.h"

#include "platform/engine/GameObject.h"

namespace Parlune::Popups {

void Popup::SetUiRoot(Engine::GameObject& uiRoot) {
    _uiRoot = Engine::WeakRef<Engine::GameObject>(uiRoot);
}

bool Popup::IsOpen() const {
    const Engine::GameObject* root = _uiRoot.Get();
    return root != nullptr && root->ActiveSelf();
}

void Popup::SetUiRootActive(bool active) {
    if (Engine::GameObject* root = _uiRoot.Get()) {
        root->SetActive(active);
    }
}

} // namespace Parlune::Popups

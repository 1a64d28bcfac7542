/*
 * Polls one key every frame and, on its press, activates the panel if the weak reference still
 * resolves.
 */
#include "devtools/screens/CheatScreenKey.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"

namespace Parlune::Screens {

void CheatScreenKey::Update() {
    if (Ui::Input::GetKeyDown(_key)) {
        if (Engine::GameObject* panel = _panel.Get()) {
            panel->SetActive(true);
        }
    }
}

} // namespace Parlune::Screens

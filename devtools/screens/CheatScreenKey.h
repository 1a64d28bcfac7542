#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/KeyCode.h"

namespace Parlune::Screens {

// Opens the gem panel when its key goes down (the panel itself is inactive until then, so it cannot listen).
class CheatScreenKey : public Engine::Component {
public:
    static constexpr Ui::KeyCode DEFAULT_KEY = Ui::KeyCode::F2;

    void SetPanel(Engine::GameObject* panel) { _panel = Engine::WeakRef<Engine::GameObject>(panel); }
    void SetKey(Ui::KeyCode key) { _key = key; }

    void Update() override;

private:
    Engine::WeakRef<Engine::GameObject> _panel;
    Ui::KeyCode _key = DEFAULT_KEY;
};

} // namespace Parlune::Screens

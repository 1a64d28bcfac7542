#pragma once

#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace Parlune::Screens {

// Switches a pair of objects by the screen just shown: the second while its target screen is shown, the
// first otherwise (the bottom bar's plain and highlighted icons). Main thread only.
class ToggleByScreen : public Engine::Component {
public:
    // Scene data.
    void SetObjects(Engine::GameObject& first, Engine::GameObject& second);
    GameScreenId TargetScreen() const { return _targetScreen; }
    void SetTargetScreen(GameScreenId screenId) { _targetScreen = screenId; }

    // First active exactly when num is 0, second exactly when num is 1: any other number hides both.
    void Toggle(int num);
    // Second active and first inactive when screenId is the target; the reverse otherwise.
    void Toggle(GameScreenId screenId);

private:
    Engine::WeakRef<Engine::GameObject> _first;
    Engine::WeakRef<Engine::GameObject> _second;
    GameScreenId _targetScreen = GameScreenId::Undefined;
};

} // namespace Parlune::Screens

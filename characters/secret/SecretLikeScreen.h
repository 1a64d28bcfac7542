#pragma once

#include "foundation/ui/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::UI {
class SecretCardContainer;
}

namespace Parlune::Screens {

// The screen where the player turns one of the face-down cards to meet the secret admirer on offer. Each
// visit starts with every card face down; the turned card raises ISecretNpcRequestListener::OnSecretNpcRequest
// (the character set then matches the admirer). It follows its container while enabled.
class SecretLikeScreen : public GameScreen {
public:
    // Scene data (a live screen switches to the new container).
    void SetSecretCardContainer(UI::SecretCardContainer& container);

    GameScreenId ScreenId() const override { return GameScreenId::SecretLike; }
    // Base show, then every card face down and clickable.
    void Show() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnAnyCardFlipped();

    Engine::WeakRef<UI::SecretCardContainer> _secretCardContainer;
    Engine::Event<>::Token _flippedToken = 0;
};

} // namespace Parlune::Screens

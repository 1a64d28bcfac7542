/*
 * Turns the container's flipped event into a request on the event bus, and resets the cards on
 * every Show. The subscription lasts from OnEnable to OnDisable, and its token belongs to the
 * container held at that time.
 */
#include "characters/secret/SecretLikeScreen.h"

#include "characters/secret/SecretCardContainer.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/ISecretNpcRequestListener.h"

namespace Parlune::Screens {

// A screen that is already live (added to an active object) follows the new container at once.
void SecretLikeScreen::SetSecretCardContainer(UI::SecretCardContainer& container) {
    const bool live = IsActiveAndEnabled();
    // The token is only good for the old container, so the listener is removed before the
    // reference changes and added again afterwards.
    if (live) {
        OnDisable();
    }
    _secretCardContainer = Engine::WeakRef<UI::SecretCardContainer>(container);
    if (live) {
        OnEnable();
    }
}

void SecretLikeScreen::Show() {
    GameScreen::Show();
    if (UI::SecretCardContainer* container = _secretCardContainer.Get()) {
        container->ResetContainerCards();
    }
}

void SecretLikeScreen::OnEnable() {
    if (UI::SecretCardContainer* container = _secretCardContainer.Get()) {
        _flippedToken = container->OnAnyCardFlipped().AddListener(*this, [] { OnAnyCardFlipped(); });
    }
}

void SecretLikeScreen::OnDisable() {
    if (UI::SecretCardContainer* container = _secretCardContainer.Get()) {
        container->OnAnyCardFlipped().RemoveListener(_flippedToken);
    }
    _flippedToken = 0;
}

// Neither event carries a card or a character, so listeners cannot tell which card was turned.
void SecretLikeScreen::OnAnyCardFlipped() {
    Core::Events::EventBus::RaiseEvent<Types::ISecretNpcRequestListener>(
        [](Types::ISecretNpcRequestListener& listener) { listener.OnSecretNpcRequest(); });
}

} // namespace Parlune::Screens

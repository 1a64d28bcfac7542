/*
 * Ties a row of cards together: the start of one turn blocks the others, and each card's complete
 * event is passed on as the container's own. Each entry keeps a card with its two listener tokens,
 * which OnEnable fills and OnDisable uses and then clears.
 */
#include "characters/secret/SecretCardContainer.h"

#include "characters/secret/SecretCard.h"

namespace Parlune::UI {

// A container that is already live (added to an active object) follows the new cards at once.
void SecretCardContainer::SetSecretCards(const std::vector<SecretCard*>& cards) {
    const bool live = IsActiveAndEnabled();
    // The old listeners have to go while the list still holds their tokens; clearing it first
    // would lose them.
    if (live) {
        OnDisable();
    }
    _secretCards.clear();
    for (SecretCard* card : cards) {
        _secretCards.push_back(Follow{Engine::WeakRef<SecretCard>(*card)});
    }
    if (live) {
        OnEnable();
    }
}

void SecretCardContainer::OnEnable() {
    for (Follow& follow : _secretCards) {
        if (SecretCard* card = follow.Card.Get()) {
            follow.Start = card->OnFlipStart().AddListener(*this, [this] { OnFlipStart(); });
            follow.Complete = card->OnFlipComplete().AddListener(*this, [this] { _onAnyCardFlipped.Invoke(); });
        }
    }
}

void SecretCardContainer::OnDisable() {
    for (Follow& follow : _secretCards) {
        if (SecretCard* card = follow.Card.Get()) {
            card->OnFlipStart().RemoveListener(follow.Start);
            card->OnFlipComplete().RemoveListener(follow.Complete);
        }
        follow.Start = 0;
        follow.Complete = 0;
    }
}

void SecretCardContainer::ResetContainerCards() {
    for (const Follow& follow : _secretCards) {
        if (SecretCard* card = follow.Card.Get()) {
            card->ResetCard();
        }
    }
}

// The card that raised the event has already set its flipping flag, so its SetClickable call has
// no effect and it stays clickable; cards that are not turning are blocked until
// ResetContainerCards.
void SecretCardContainer::OnFlipStart() {
    for (const Follow& follow : _secretCards) {
        if (SecretCard* card = follow.Card.Get()) {
            card->SetClickable(false);
        }
    }
}

} // namespace Parlune::UI

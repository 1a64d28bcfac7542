#include "characters/cards/CardManager.h"

#include "characters/NpcModel.h"
#include "characters/cards/Card.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/ILikeListener.h"

#include <memory>

namespace Parlune::Prototype {

using Core::Events::EventBus;

void CardManager::SetCards(Card& activeCard, Card& backgroundCard) {
    _activeCart = Engine::WeakRef<Card>(activeCard);
    _backgroundCard = Engine::WeakRef<Card>(backgroundCard);
}

void CardManager::OnEnable() {
    _swipedToken = Card::OnCardSwiped().AddListener(
        *this, [this](Card& card, MoveResult moveResult) { OnCardSwiped(card, moveResult); });
    EventBus::Subscribe(this);
}

void CardManager::OnDisable() {
    Card::OnCardSwiped().RemoveListener(_swipedToken);
    _swipedToken = 0;
    EventBus::Unsubscribe(this);
}

void CardManager::Start() {
    Card::SetSwipeInProgress(false);
}

void CardManager::OnCardSwiped(Card& card, MoveResult moveResult) {
    // The record itself, not the card's data asset: the listeners refill that asset with the next profile.
    const std::shared_ptr<Npc::NpcModel> npc = card.NpcModel();
    if (npc != nullptr) {
        const bool isLiked = moveResult == MoveResult::Like;
        EventBus::RaiseEvent<Types::ILikeListener>(
            [&npc, isLiked](Types::ILikeListener& listener) { listener.OnLike(*npc, isLiked); });
    }
    card.ResetCard();
}

void CardManager::OnProfileCountChanged(int profileCount) {
    Card* active = _activeCart.Get();
    Card* background = _backgroundCard.Get();
    if (profileCount == 0) {
        // The cards keep their last texts under the deck-lock panel; only the pictures go.
        for (Card* card : {active, background}) {
            if (card != nullptr) {
                card->Clear();
            }
        }
    }
    // An empty deck would otherwise let the last card be liked again.
    if (active != nullptr) {
        active->SetHasProfiles(profileCount > 0);
    }
}

} // namespace Parlune::Prototype

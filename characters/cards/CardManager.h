#pragma once

#include "characters/cards/MoveResult.h"
#include "foundation/types/IAvailableNpcProfileListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::Prototype {

class Card;

// Turns a flown-out card into a like or a nope: it raises ILikeListener::OnLike with the card's character
// (taken once, so every listener gets the same one even after an earlier listener refilled the card) and
// then puts the card back to rest, already showing the next profile. At an empty deck it clears both cards'
// avatars and keeps the front card from taking input until profiles come back.
//
// It frees the swipe lock when it starts, so no scene starts locked. While enabled it listens to
// Card::OnCardSwiped and to the event bus. Main thread only.
class CardManager : public Engine::Component, public Types::IAvailableNpcProfileListener {
public:
    // Scene data: the front card and the background card.
    void SetCards(Card& activeCard, Card& backgroundCard);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnProfileCountChanged(int profileCount) override;

private:
    void OnCardSwiped(Card& card, MoveResult moveResult);

    Engine::WeakRef<Card> _activeCart;
    Engine::WeakRef<Card> _backgroundCard;
    Engine::Event<>::Token _swipedToken = 0;
};

} // namespace Parlune::Prototype

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <vector>

namespace Parlune::UI {

class SecretCard;

// The row of cards of the secret-like screen: once one card starts turning the others stop taking taps, so
// a visit turns exactly one card, and OnAnyCardFlipped is raised when it has turned. It follows its cards
// while enabled. Main thread only.
class SecretCardContainer : public Engine::Component {
public:
    // Scene data (a live container switches to the new cards).
    void SetSecretCards(const std::vector<SecretCard*>& cards);

    void OnEnable() override;
    void OnDisable() override;

    // Every card face down and clickable again.
    void ResetContainerCards();

    Engine::Event<>& OnAnyCardFlipped() { return _onAnyCardFlipped; }

private:
    struct Follow {
        Engine::WeakRef<SecretCard> Card;
        Engine::Event<>::Token Start = 0;
        Engine::Event<>::Token Complete = 0;
    };

    void OnFlipStart();

    std::vector<Follow> _secretCards;
    Engine::Event<> _onAnyCardFlipped;
};

} // namespace Parlune::UI

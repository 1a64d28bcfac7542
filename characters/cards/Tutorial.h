#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class CanvasGroup;
}
namespace Parlune::Prototype {
class Card;
}

namespace Parlune {

// The swipe hint over the deck on the first start of the game: the first touch of the front card or the first
// fly-out fades it out (0.33 s) and deactivates it for good. On its first frame it reads
// ApplicationStats::IsFirstStart, so ApplicationStats must have started before it; on any later start of the
// game it deactivates at once. Main thread only.
class Tutorial : public Engine::Component {
public:
    static constexpr float FADE_TIME = 0.33f;

    // Scene data: the front card and the hint's canvas group.
    void SetParts(Prototype::Card& card, Ui::CanvasGroup& canvasGroup);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Starts the fade unless one runs.
    void Hide();

private:
    Engine::WeakRef<Prototype::Card> _card;
    Engine::WeakRef<Ui::CanvasGroup> _canvasGroup;
    bool _fadeInProgress = false;
    Engine::Event<>::Token _touchedToken = 0;
    Engine::Event<>::Token _swipedToken = 0;
};

} // namespace Parlune

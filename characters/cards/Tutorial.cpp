/*
 * Fades out the swipe hint on the first touch or fly-out, whichever comes first, and then
 * deactivates its object. The listeners live from OnEnable to OnDisable, while Start decides
 * whether the hint stays at all.
 */
#include "characters/cards/Tutorial.h"

#include "characters/cards/Card.h"
#include "foundation/stats/ApplicationStats.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Parlune {

void Tutorial::SetParts(Prototype::Card& card, Ui::CanvasGroup& canvasGroup) {
    _card = Engine::WeakRef<Prototype::Card>(card);
    _canvasGroup = Engine::WeakRef<Ui::CanvasGroup>(canvasGroup);
}

void Tutorial::OnEnable() {
    if (Prototype::Card* card = _card.Get()) {
        _touchedToken = card->OnCardTouched().AddListener(*this, [this] { Hide(); });
    }
    // This event belongs to the class, not to one card, so it is subscribed to even when the front
    // card is absent.
    _swipedToken = Prototype::Card::OnBeforeCardSwiped().AddListener(*this, [this] { Hide(); });
}

void Tutorial::OnDisable() {
    if (Prototype::Card* card = _card.Get()) {
        card->OnCardTouched().RemoveListener(_touchedToken);
    }
    Prototype::Card::OnBeforeCardSwiped().RemoveListener(_swipedToken);
    _touchedToken = 0;
    _swipedToken = 0;
}

void Tutorial::Start() {
    if (!Core::ApplicationStats::IsFirstStart()) {
        GetGameObject().SetActive(false);
    }
}

void Tutorial::Hide() {
    Ui::CanvasGroup* group = _canvasGroup.Get();
    // A touch followed by a fly-out calls this twice; the flag keeps the second call from starting
    // another fade.
    if (_fadeInProgress || group == nullptr) {
        return;
    }
    _fadeInProgress = true;
    Tween::Tweens::Fade(*group, 0.0f, FADE_TIME).OnComplete([this] {
        GetGameObject().SetActive(false);
        _fadeInProgress = false;
    });
}

} // namespace Parlune

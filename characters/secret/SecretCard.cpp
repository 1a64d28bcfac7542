/*
 * Runs one card's turn on two flags: a pointer release starts Flip, a tween narrows the card, and
 * ShowFace ends the turn with the complete event. The flipping flag is set at the start and
 * cleared in ResetCard, so a second Flip before the reset does nothing.
 */
#include "characters/secret/SecretCard.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::UI {

void SecretCard::SetRectTransform(Ui::RectTransform& rect) {
    _rectTransform = Engine::WeakRef<Ui::RectTransform>(rect);
}

void SecretCard::SetFace(Ui::Image& face, std::string faceSprite) {
    _imgFace = Engine::WeakRef<Ui::Image>(face);
    _faceSprite = std::move(faceSprite);
}

void SecretCard::OnPointerUp(const Ui::PointerEventData&) {
    if (_isClickable) {
        Flip();
    }
}

void SecretCard::Flip() {
    if (_isFlipping) {
        return;
    }
    // Set before the start event, so a listener that calls SetClickable or Flip on this card
    // during the event changes nothing.
    _isFlipping = true;
    _onFlipStart.Invoke();
    Ui::RectTransform* rect = _rectTransform.Get();
    // With no rect to animate, the turn ends at once, and listeners still get the complete event.
    if (rect == nullptr) {
        ShowFace();
        return;
    }
    // The card may be gone when the tween ends, so the callback holds it weakly. With a flip time
    // of 0.6 the tween lasts 0.3 seconds.
    const Engine::WeakRef<SecretCard> self(*this);
    Tween::Tweens::ScaleX(*rect, 0.0f, _flipTime * 0.5f).OnComplete([self] {
        if (SecretCard* card = self.Get()) {
            card->ShowFace();
        }
    });
}

void SecretCard::ShowFace() {
    if (Ui::Image* face = _imgFace.Get()) {
        if (!_faceSprite.empty()) {
            face->LoadSprite(_faceSprite);
        }
        face->GetGameObject().SetActive(true);
    }
    _onFlipComplete.Invoke();
}

void SecretCard::ResetCard() {
    _isClickable = true;
    _isFlipping = false;
    if (Ui::Image* face = _imgFace.Get()) {
        face->GetGameObject().SetActive(false);
    }
    if (Ui::RectTransform* rect = _rectTransform.Get()) {
        // Killed before the scale is restored, or a running tween would go on narrowing the card.
        Tween::Tweens::Kill(rect);
        rect->SetLocalScale({1.0f, 1.0f});
    }
}

void SecretCard::SetClickable(bool isClickable) {
    if (!_isFlipping) {
        _isClickable = isClickable;
    }
}

} // namespace Parlune::UI

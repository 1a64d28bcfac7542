/*
 * Sends heart images upward one after another, tweening position, scale and alpha together.
 * Animate stops the launch routine, resets the hearts and starts a new routine, which waits before
 * each call to Launch. The stop is needed because an earlier routine would otherwise go on
 * launching hearts alongside the new one.
 */
#include "characters/matches/MatchScreenHearts.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void MatchScreenHearts::SetParts(Ui::RectTransform& area, const std::vector<Ui::RectTransform*>& hearts,
                                 const Settings& settings) {
    _rectTransform = Engine::WeakRef<Ui::RectTransform>(area);
    _delay = settings.Delay;
    _fadeAlpha = settings.FadeAlpha;
    _animateTime = settings.AnimateTime;
    // A second call replaces the hearts instead of adding to them.
    _hearts.clear();
    for (Ui::RectTransform* rect : hearts) {
        if (rect != nullptr) {
            _hearts.push_back({Engine::WeakRef<Ui::RectTransform>(*rect),
                               Engine::WeakRef<Ui::Image>(rect->GetGameObject().GetComponent<Ui::Image>()),
                               rect->AnchoredPosition()});
        }
    }
}

void MatchScreenHearts::Animate() {
    StopCoroutine(_launch);
    for (const Heart& heart : _hearts) {
        Reset(heart);
    }
    _launch = StartCoroutine(LaunchInTurn());
}

void MatchScreenHearts::Reset(const Heart& heart) {
    if (Ui::RectTransform* rect = heart.Rect.Get()) {
        // A tween still running would overwrite the position and scale set below on its next step.
        Tween::Tweens::Kill(rect);
        rect->SetAnchoredPosition(heart.Rest);
        rect->SetLocalScale({1.0f, 1.0f});
    }
    if (Ui::Image* image = heart.Image.Get()) {
        Tween::Tweens::Kill(static_cast<Ui::Graphic*>(image)); // the fade tween targets the graphic
        image->SetColor(Ui::Color::White());
    }
}

void MatchScreenHearts::Launch(const Heart& heart) {
    Ui::RectTransform* rect = heart.Rect.Get();
    if (rect == nullptr) {
        return;
    }
    const Ui::RectTransform* area = _rectTransform.Get();
    // An area 800 high gives a target of 1300; without an area the height counts as 0 and the
    // target is 500. X is kept, so the heart rises straight up.
    const float top = (area != nullptr ? area->GetRect().Height : 0.0f) + ADDITIONAL_HEIGHT;
    Tween::Tweens::AnchorPos(*rect, {rect->AnchoredPosition().X, top}, _animateTime).SetEase(Tween::Ease::InQuad);
    Tween::Tweens::Scale(*rect, 1.1f, _animateTime).SetEase(Tween::Ease::InQuad);
    if (Ui::Image* image = heart.Image.Get()) {
        Tween::Tweens::Fade(*image, _fadeAlpha, _animateTime).SetEase(Tween::Ease::InQuad);
    }
}

// With the default settings three hearts set off at about 0.3, 0.6 and 0.9 seconds. Each flies for
// 1.2 seconds, so the flights overlap and the last ends at about 2.1.
Engine::Routine MatchScreenHearts::LaunchInTurn() {
    for (size_t i = 0; i < _hearts.size(); ++i) {
        co_await Engine::WaitForSeconds(_delay);
        Launch(_hearts[i]);
    }
}

/*
 * Answers pointer presses and releases with two scale tweens, keeping a handle to each so that a
 * later event can cancel it.
 */
#include "foundation/ui/widgets/TapProcessor.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::UI {

void TapProcessor::OnPointerDown(const Ui::PointerEventData& data) {
    (void)data;
    PlayTap();
}

void TapProcessor::OnPointerUp(const Ui::PointerEventData& data) {
    (void)data;
    StopTap();
}

void TapProcessor::PlayTap() {
    _tapPlay.Kill();
    if (Ui::RectTransform* target = _target.Get()) {
        _tapPlay = Tween::Tweens::Scale(*target, TAP_SCALE_SIZE, TAP_SECONDS)
                       .SetEase(Tween::Ease::InOutSine)
                       .SetDelay(DELAY_TAP_ACTIVE);
    }
}

void TapProcessor::StopTap() {
    // A shrink still in its delay must not outlive the release: let go at 0.1 s, it would start at
    // 0.15 s and pull against the growth.
    _tapPlay.Kill();
    _tapStop.Kill();
    if (Ui::RectTransform* target = _target.Get()) {
        _tapStop = Tween::Tweens::Scale(*target, 1.0f, TAP_SECONDS).SetEase(Tween::Ease::InOutSine);
    }
}

} // namespace Parlune::UI

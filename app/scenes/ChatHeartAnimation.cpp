/*
 * Plays the heart as one tween sequence, built anew on each activation: the starting pose is set
 * first, the tweens run from it, and a last callback reports the end. SetParts has to come before
 * the activation that should play. The parts are held weakly, so one destroyed in the meantime is
 * noticed instead of being used.
 */
#include "app/scenes/ChatHeartAnimation.h"

#include "foundation/ui/widgets/AnimationCallback.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::App {

using Engine::WeakRefs::WeakOf;

namespace {

constexpr float DROP = 60.0f; // how far the dislike heart sinks, in pixels

} // namespace

void ChatHeartAnimation::SetParts(const Parts& parts) {
    _group = WeakOf(parts.Group);
    _heart = WeakOf(parts.Heart);
    _callback = WeakOf(parts.Callback);
    _like = parts.Like;
}

void ChatHeartAnimation::OnEnable() {
    Ui::CanvasGroup* group = _group.Get();
    Ui::RectTransform* heart = _heart.Get();
    // Without the group or the heart nothing plays, and AnimationEnd is not called either.
    if (group == nullptr || heart == nullptr) {
        return;
    }
    // The last run may have left the group faded out and the heart moved, so its tweens are
    // stopped before the pose is reset; otherwise they could overwrite it.
    Tween::Tweens::Kill(this);
    group->SetAlpha(1.0f);
    heart->SetAnchoredPosition({0.0f, 0.0f});
    Tween::SequenceHandle sequence = Tween::Tweens::Sequence(*this);
    if (_like) {
        heart->SetLocalScale({0.3f, 0.3f});
        // 0.45 + 0.35 + 0.5 = 1.3 seconds, which is LIKE_DURATION; the joined fade runs beside the
        // last growth and adds no time.
        sequence.Append(Tween::Tweens::Scale(*heart, 1.0f, 0.45f).SetEase(Tween::Ease::OutBack))
            .AppendInterval(0.35f)
            .Append(Tween::Tweens::Scale(*heart, 1.4f, 0.5f).SetEase(Tween::Ease::InQuad))
            .Join(Tween::Tweens::Fade(*group, 0.0f, 0.5f));
    } else {
        heart->SetLocalScale({1.0f, 1.0f});
        // The height goes from 60 to 0, holds, then sinks to -60: 0.35 + 0.35 + 0.5 = 1.2 seconds,
        // which is DISLIKE_DURATION.
        heart->SetAnchoredPosition({0.0f, DROP});
        sequence.Append(Tween::Tweens::AnchorPosY(*heart, 0.0f, 0.35f).SetEase(Tween::Ease::OutQuad))
            .AppendInterval(0.35f)
            .Append(Tween::Tweens::AnchorPosY(*heart, -DROP, 0.5f).SetEase(Tween::Ease::InQuad))
            .Join(Tween::Tweens::Scale(*heart, 0.85f, 0.5f))
            .Join(Tween::Tweens::Fade(*group, 0.0f, 0.5f));
    }
    // The closure keeps a weak reference of its own, as the callback object may be gone by the
    // time the sequence ends.
    Engine::WeakRef<AnimationCallback> callback = _callback;
    sequence.AppendCallback([callback] {
        if (AnimationCallback* live = callback.Get()) {
            live->AnimationEnd();
        }
    });
}

void ChatHeartAnimation::OnDisable() {
    Tween::Tweens::Kill(this);
}

} // namespace Parlune::App

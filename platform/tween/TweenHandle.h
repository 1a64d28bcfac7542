#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>

namespace Tween {

// The caller's grip on a tween: settings chain from it, and IsActive turns false once the tween has ended
// (completed, killed, or its object destroyed). A handle keeps the ended tween's state readable
// (IsComplete) but never plays it: only the runner of its object does. Cheap to copy; an empty handle
// ignores every call.
//
//   _tapPlay = Tweens::Scale(rect, 0.95f, 0.2f).SetEase(Ease::InOutSine).SetDelay(0.15f);
//   _tapPlay.Kill();
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tweener> tween) : _tween(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // -1 loops without end.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetTarget(const void* target);
    TweenHandle& OnComplete(Tweener::Callback callback);
    TweenHandle& OnKill(Tweener::Callback callback);
    // Every kill of this tween completes it (see Tweener): for tweens whose completion game state waits for.
    TweenHandle& SetCompleteOnKill(bool value = true);
    TweenHandle& SetIgnoreTimeScale(bool value = true);

    // Ends it now; complete jumps to the end value and runs OnComplete first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;
    bool IsComplete() const;
    // The tween, or nullptr for an empty handle.
    std::shared_ptr<Tweener> Get() const { return _tween; }

private:
    std::shared_ptr<Tweener> _tween;
};

// A handle to a Sequence, with its building calls. Build before the first frame step after creation.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<Sequence> sequence) : TweenHandle(sequence), _sequence(sequence) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(Tweener::Callback callback);

private:
    std::shared_ptr<Sequence> _sequence;
};

} // namespace Tween

/*
 * Forwards chained settings and building calls to a shared tween or sequence. Setters return
 * TweenHandle even when called on a SequenceHandle, so in one chain the building calls must come
 * before them.
 */
#include "platform/tween/TweenHandle.h"

namespace Tween {

namespace {
// The one null check behind the setters and Kill, which makes them do nothing on an empty handle.
template <class Change>
void With(const std::shared_ptr<Tweener>& tween, Change change) {
    if (tween) {
        change(*tween);
    }
}
} // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    With(_tween, [&](Tweener& t) { t.SetEase(ease); });
    return *this;
}
// Set the delay before adding the tween to a sequence, which reads the full duration at that
// moment to place what follows.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    With(_tween, [&](Tweener& t) { t.SetDelay(seconds); });
    return *this;
}
// The tweener turns any negative count into -1 and 0 into 1.
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    With(_tween, [&](Tweener& t) { t.SetLoops(loops, type); });
    return *this;
}
TweenHandle& TweenHandle::SetId(std::string id) {
    With(_tween, [&](Tweener& t) { t.SetId(std::move(id)); });
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const void* target) {
    With(_tween, [&](Tweener& t) { t.SetTarget(target); });
    return *this;
}
TweenHandle& TweenHandle::OnComplete(Tweener::Callback callback) {
    With(_tween, [&](Tweener& t) { t.SetOnComplete(std::move(callback)); });
    return *this;
}
TweenHandle& TweenHandle::OnKill(Tweener::Callback callback) {
    With(_tween, [&](Tweener& t) { t.SetOnKill(std::move(callback)); });
    return *this;
}
TweenHandle& TweenHandle::SetCompleteOnKill(bool value) {
    With(_tween, [&](Tweener& t) { t.SetCompleteOnKill(value); });
    return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool value) {
    With(_tween, [&](Tweener& t) { t.SetIgnoreTimeScale(value); });
    return *this;
}

// A tween that has already ended ignores this, so killing twice runs no callback again.
void TweenHandle::Kill(bool complete) {
    With(_tween, [&](Tweener& t) { t.Kill(complete); });
}

bool TweenHandle::IsActive() const {
    return _tween && _tween->IsActive();
}

bool TweenHandle::IsComplete() const {
    return _tween && _tween->IsComplete();
}

// An empty tween handle is not skipped here: the sequence throws std::logic_error for it, as it
// does once it has started.
SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (const std::shared_ptr<Sequence>& sequence = _sequence) {
        sequence->Append(tween.Get());
    }
    return *this;
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (const std::shared_ptr<Sequence>& sequence = _sequence) {
        sequence->Join(tween.Get());
    }
    return *this;
}
SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    if (const std::shared_ptr<Sequence>& sequence = _sequence) {
        sequence->Insert(time, tween.Get());
    }
    return *this;
}
// Moves only the end of the timeline. After a 0.2 s tween at 0 and an interval of 0.5, Append
// starts at 0.7 but Join still at 0.
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (const std::shared_ptr<Sequence>& sequence = _sequence) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}
// The callback becomes a tween of no length at the current end, so a following Join starts at the
// callback's time.
SequenceHandle& SequenceHandle::AppendCallback(Tweener::Callback callback) {
    if (const std::shared_ptr<Sequence>& sequence = _sequence) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

} // namespace Tween

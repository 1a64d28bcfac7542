#include "platform/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace Tween {

Sequence::Sequence() : Tweener(0.0f, nullptr, nullptr) {
    // A sequence's time is linear; its tweens carry their own eases.
    SetEase(Ease::Linear);
}

void Sequence::Add(float start, std::shared_ptr<Tweener> tween) {
    if (!tween) {
        throw std::logic_error("Sequence: cannot add an empty tween (the handle's tween has already ended)");
    }
    if (HasStarted()) {
        throw std::logic_error("Sequence: add tweens before the sequence starts playing");
    }
    if (tween->HasStarted() || tween->InSequence() || tween.get() == this) {
        throw std::logic_error("Sequence: a tween can join one sequence, before it starts; create a new tween instead");
    }
    tween->MarkInSequence();
    _lastStart = start;
    _duration = std::max(_duration, start + tween->FullDuration());
    _entries.push_back({start, std::move(tween)});
}

void Sequence::Append(std::shared_ptr<Tweener> tween) {
    Add(_duration, std::move(tween));
}

void Sequence::Join(std::shared_ptr<Tweener> tween) {
    Add(_lastStart, std::move(tween));
}

void Sequence::Insert(float time, std::shared_ptr<Tweener> tween) {
    Add(std::max(0.0f, time), std::move(tween));
}

void Sequence::AppendInterval(float seconds) {
    _duration += std::max(0.0f, seconds);
}

void Sequence::AppendCallback(Callback callback) {
    auto call = std::make_shared<Tweener>(0.0f, nullptr, nullptr);
    call->SetOnComplete(std::move(callback));
    Add(_duration, std::move(call));
}

void Sequence::Evaluate(float loopTime) {
    // Forwards: in timeline order, so a later tween of the same value starts from where the earlier one left
    // it. Backwards (yoyo): latest first.
    const bool backwards = loopTime < _time;
    _time = loopTime;
    // Nothing can be added to a started sequence, so the entries stay put while walking them.
    if (backwards) {
        for (size_t i = _entries.size(); i-- > 0;) {
            _entries[i].Tween->GotoInSequence(loopTime - _entries[i].Start);
        }
    } else {
        for (Entry& entry : _entries) {
            entry.Tween->GotoInSequence(loopTime - entry.Start);
        }
    }
}

void Sequence::OnLoopRestart() {
    for (size_t i = _entries.size(); i-- > 0;) {
        _entries[i].Tween->GotoInSequence(-1.0f - _entries[i].Start);
    }
    _time = 0.0f;
    Evaluate(0.0f);
}

void Sequence::OnFinished(bool complete) {
    for (Entry& entry : _entries) {
        entry.Tween->EndWithSequence(complete);
    }
}

} // namespace Tween

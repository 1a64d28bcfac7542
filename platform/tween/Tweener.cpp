#include "platform/tween/Tweener.h"

#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Tween {

Tweener::Tweener(float duration, std::function<void()> capture, std::function<void(float)> apply)
    : _duration(std::max(0.0f, duration)), _capture(std::move(capture)), _apply(std::move(apply)),
      _createdFrame(static_cast<uint64_t>(Engine::Time::FrameCount())) {}

void Tweener::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    if (!_started) {
        _delayLeft = _delay;
    }
}

void Tweener::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
}

float Tweener::LoopTime(float position) const {
    const bool backwards = _loopType == LoopType::Yoyo && _completedLoops % 2 == 1;
    return backwards ? _duration - position : position;
}

void Tweener::Begin() {
    if (_capture) {
        _capture();
    }
}

void Tweener::Evaluate(float loopTime) {
    if (_apply) {
        const float t = _duration > 0.0f ? loopTime / _duration : 1.0f;
        _apply(Eases::Evaluate(_ease, t));
    }
}

void Tweener::OnLoopRestart() {
    if (_loopType == LoopType::Restart) {
        Evaluate(0.0f);
    }
}

void Tweener::JumpToEnd() {
    if (!_started) {
        _started = true;
        Begin();
    }
    // The end of the last loop; an endless tween ends where one loop ends.
    _completedLoops = LoopCountForEnd() - 1;
    Evaluate(LoopTime(_duration));
    _completedLoops = LoopCountForEnd();
}

void Tweener::Finish(bool complete) {
    _active = false;
    _complete = complete;
    OnFinished(complete);
    // Callbacks are moved out first: one of them may drop the last handle or start a new tween.
    Callback onComplete = std::move(_onComplete);
    Callback onKill = std::move(_onKill);
    if (complete && onComplete) {
        onComplete();
    }
    if (onKill) {
        onKill();
    }
}

void Tweener::Kill(bool complete) {
    if (!_active) {
        return;
    }
    complete = complete || _completeOnKill;
    if (complete) {
        JumpToEnd();
    }
    Finish(complete);
}

void Tweener::Advance(float deltaSeconds) {
    if (!_active) {
        return;
    }
    if (_delayLeft > 0.0f) {
        _delayLeft -= deltaSeconds;
        if (_delayLeft > 0.0f) {
            return;
        }
        deltaSeconds = -_delayLeft;
        _delayLeft = 0.0f;
    }
    if (!_started) {
        _started = true;
        Begin();
    }
    _position += deltaSeconds;
    while (true) {
        if (_duration > 0.0f && _position < _duration) {
            Evaluate(LoopTime(_position));
            return;
        }
        Evaluate(LoopTime(_duration));
        ++_completedLoops;
        if (_loops >= 0 && _completedLoops >= _loops) {
            Finish(true);
            return;
        }
        _position = _duration > 0.0f ? _position - _duration : 0.0f;
        OnLoopRestart();
        if (_duration <= 0.0f || !_active) {
            return; // an endless tween of no length loops once per frame
        }
    }
}

float Tweener::FullDuration() const {
    return _delay + _duration * static_cast<float>(LoopCountForEnd());
}

void Tweener::GotoInSequence(float time) {
    if (!_active) {
        return;
    }
    const float active = time - _delay;
    if (active < 0.0f) {
        // Rewound to before its start: back to its start value, once; a tween not yet reached is left alone
        // (an earlier tween of the same value may be playing).
        if (_started && !_beforeStart) {
            _completedLoops = 0;
            Evaluate(LoopTime(0.0f));
        }
        _beforeStart = true;
        _sequenceEndReached = false;
        return;
    }
    _beforeStart = false;
    if (!_started) {
        _started = true;
        Begin();
    }
    const int loops = LoopCountForEnd();
    if (active >= _duration * static_cast<float>(loops)) {
        _completedLoops = loops - 1;
        Evaluate(LoopTime(_duration));
        _completedLoops = loops;
        if (!_sequenceEndReached) {
            _sequenceEndReached = true;
            if (_onComplete) {
                Callback copy = _onComplete; // it runs again if the sequence loops
                copy();
            }
        }
        return;
    }
    _sequenceEndReached = false;
    const int loop = _duration > 0.0f ? static_cast<int>(std::floor(active / _duration)) : 0;
    _completedLoops = loop;
    Evaluate(LoopTime(active - _duration * static_cast<float>(loop)));
}

void Tweener::EndWithSequence(bool complete) {
    if (!_active) {
        return;
    }
    // The sequence has already put it where it ends; only a completion it never reached is owed.
    complete = complete || _completeOnKill;
    if (complete && !_sequenceEndReached && _onComplete) {
        _onComplete();
    }
    _onComplete = nullptr;
    Finish(complete);
}

} // namespace Tween

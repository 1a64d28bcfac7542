#pragma once

#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tween {

enum class LoopType {
    Restart, // each loop starts again from the start value
    Yoyo     // every other loop runs backwards
};

// One running animation of a value from where it stands when it starts to an end value, over a duration,
// after an optional delay, shaped by an ease, repeated Loops times (-1: without end).
//
// Ownership: the TweenRunner on the object it belongs to owns it (see Tweens); callers hold TweenHandles.
// A tween ends exactly once, by completing (it reached its end, or was killed with complete) or by being
// killed. OnComplete runs only when it completes, OnKill whenever it ends (after OnComplete). Both run on
// the main thread, inside the frame's Update or inside the Kill call; they may start and kill tweens.
//
// Kills and waiting game state: a kill without complete stops the value where it stands and skips
// OnComplete. A tween whose OnComplete other code waits for (the card's fly-out releases the swipe lock)
// is marked SetCompleteOnKill: every kill of it, the destruction of its object included, then jumps it to
// its end and runs OnComplete, so nothing waits forever.
class Tweener {
public:
    using Callback = std::function<void()>;

    // capture: reads the start value(s) when the tween starts; apply: sets the value for an eased progress
    // (0 = start, 1 = end; out-back goes slightly beyond).
    Tweener(float duration, std::function<void()> capture, std::function<void(float)> apply);
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Settings (any time; they take effect from the next step).
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds);
    Tween::Ease GetEase() const { return _ease; }
    void SetEase(Tween::Ease ease) { _ease = ease; }
    int Loops() const { return _loops; }
    void SetLoops(int loops, LoopType type);
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    // What Tweens::Kill(target) matches: by default the component being animated.
    const void* Target() const { return _target; }
    void SetTarget(const void* target) { _target = target; }
    void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
    void SetOnKill(Callback callback) { _onKill = std::move(callback); }
    bool CompleteOnKill() const { return _completeOnKill; }
    void SetCompleteOnKill(bool value) { _completeOnKill = value; }
    // Runs on unscaled time (not slowed or paused by Time::TimeScale).
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { _ignoreTimeScale = value; }

    // State.
    bool IsActive() const { return _active; }
    bool IsComplete() const { return _complete; }
    bool HasStarted() const { return _started; }
    int CompletedLoops() const { return _completedLoops; }
    bool InSequence() const { return _inSequence; }

    // Ends the tween: with complete (or CompleteOnKill) it jumps to its end value and runs OnComplete; then
    // OnKill. Nothing happens to a tween that already ended.
    void Kill(bool complete);

    // Runner: advances by a frame's delta.
    void Advance(float deltaSeconds);
    // Sequence: the whole length (delay and every loop; one loop for endless ones).
    float FullDuration() const;
    // Sequence: puts the tween in the state of `time` seconds after its own start, running OnComplete when
    // it reaches its end (once until it is rewound to an earlier time).
    void GotoInSequence(float time);
    // Sequence: taken over by a sequence, which then drives it instead of its runner.
    void MarkInSequence() { _inSequence = true; }
    // Sequence: ends it without callbacks' order mattering to anyone but itself (the sequence ended).
    void EndWithSequence(bool complete);
    uint64_t CreatedFrame() const { return _createdFrame; }

protected:
    // Sets the value for a time inside one loop (0..Duration), already mirrored for yoyo loops.
    virtual void Evaluate(float loopTime);
    virtual void Begin();
    // A restart loop begins again.
    virtual void OnLoopRestart();
    virtual void JumpToEnd();
    // The tween just ended (before its callbacks run).
    virtual void OnFinished(bool complete) { (void)complete; }
    void Finish(bool complete);
    float LoopTime(float position) const;
    int LoopCountForEnd() const { return _loops < 0 ? 1 : (_loops == 0 ? 1 : _loops); }

    float _duration;

private:
    std::function<void()> _capture;
    std::function<void(float)> _apply;
    float _delay = 0.0f;
    float _delayLeft = 0.0f;
    float _position = 0.0f;
    Tween::Ease _ease = DEFAULT_EASE;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    std::string _id;
    const void* _target = nullptr;
    Callback _onComplete;
    Callback _onKill;
    bool _completeOnKill = false;
    bool _ignoreTimeScale = false;
    bool _active = true;
    bool _complete = false;
    bool _started = false;
    bool _inSequence = false;
    bool _sequenceEndReached = false;
    bool _beforeStart = true;
    int _completedLoops = 0;
    uint64_t _createdFrame;
};

} // namespace Tween

#pragma once

#include "platform/tween/Tweener.h"

#include <memory>
#include <vector>

namespace Tween {

// Tweens played one after another or side by side on one timeline, itself a tween (delay, loops, ease-free,
// OnComplete, kill). Build it before it starts (its first step); the tweens put in it stop being advanced
// by their own runners and follow the sequence, though their objects still own them: a tween whose object
// is destroyed drops out of the sequence, which plays on without it.
//
// A restart loop rewinds every tween in it (latest first), so a "scale to 1.2, then back to 1" pulse starts
// each loop from its first tween's start value.
class Sequence : public Tweener {
public:
    Sequence();

    // At the end of the timeline / at the start of the tween appended last / at an absolute time.
    void Append(std::shared_ptr<Tweener> tween);
    void Join(std::shared_ptr<Tweener> tween);
    void Insert(float time, std::shared_ptr<Tweener> tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback callback);

    size_t Count() const { return _entries.size(); }

protected:
    void Evaluate(float loopTime) override;
    void Begin() override {}
    void OnLoopRestart() override;
    void OnFinished(bool complete) override;

private:
    struct Entry {
        float Start;
        std::shared_ptr<Tweener> Tween;
    };
    void Add(float start, std::shared_ptr<Tweener> tween);

    std::vector<Entry> _entries;
    float _lastStart = 0.0f;
    float _time = 0.0f;
};

} // namespace Tween

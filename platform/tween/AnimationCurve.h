#pragma once

#include <vector>

namespace Tween {

// A curve drawn through keyframes, for values an animation reads by progress (a button's scale pulse, say):
// each key gives a time, a value and the slopes with which the curve leaves it (OutTangent) and arrives at it
// (InTangent). Between two keys the curve is the cubic Hermite segment that matches both values and both
// slopes; before the first key it holds the first value, after the last the last value. A curve without keys
// is 0 everywhere. Keys are kept sorted by time; two keys at one time make a step there.
class AnimationCurve {
public:
    struct Keyframe {
        float Time = 0.0f;
        float Value = 0.0f;
        float InTangent = 0.0f;  // slope (value per time) arriving at this key
        float OutTangent = 0.0f; // slope leaving it
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Inserts a key at its place by time (after keys of the same time).
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }

    // The curve's value at `time`.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Tween

#include "platform/tween/AnimationCurve.h"

#include <algorithm>

namespace Tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                                     [](float time, const Keyframe& other) { return time < other.Time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().Time) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // The first key after `time`; the one before it starts the segment. Keys of equal time never enclose a
    // time strictly between them, so the segment always has a length.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float length = b.Time - a.Time;
    const float t = (time - a.Time) / length;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Hermite basis; the slopes are per unit of time, so they scale with the segment's length.
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.Value + h10 * length * a.OutTangent + h01 * b.Value + h11 * length * b.InTangent;
}

} // namespace Tween

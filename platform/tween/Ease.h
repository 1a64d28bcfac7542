#pragma once

namespace Tween {

// The shape of a tween's progress over its duration (standard easing curves).
// Out-back overshoots the end slightly before settling; in-back dips below the start first.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack
};

// The ease a tween gets unless told otherwise.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

class Eases {
public:
    // The eased progress for a linear progress t in 0..1 (0 -> 0, 1 -> 1).
    static float Evaluate(Ease ease, float t);
};

} // namespace Tween

/*
 * Maps linear progress to eased progress with one closed formula per curve, holding no state. The
 * in-out curves join two halves at t = 0.5, where both give 0.5.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Tween {

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float BACK = 1.70158f;             // the usual overshoot
constexpr float BACK_IN_OUT = BACK * 1.525f; // the overshoot of each half of in-out-back
} // namespace

float Eases::Evaluate(Ease ease, float t) {
    // Only the input is limited; the back curves still return values outside 0..1, such as about
    // 1.088 for OutBack at 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI * 0.5f);
    case Ease::OutSine:
        return std::sin(t * PI * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // The second half mirrors the first: 0.25 gives 0.125, and 0.75 gives 1 - 0.5 * 0.5 * 0.5
        // = 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InBack:
        return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((BACK_IN_OUT + 1.0f) * 2.0f * t - BACK_IN_OUT)) * 0.5f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((BACK_IN_OUT + 1.0f) * (t * 2.0f - 2.0f) + BACK_IN_OUT) +
                           2.0f) *
                              0.5f;
    }
    // Reached only by a value that is no enumerator, which is then treated as linear.
    return t;
}

} // namespace Tween

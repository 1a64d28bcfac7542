#include "platform/tween/AnimationCurve.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Tween::AnimationCurve;
using Key = AnimationCurve::Keyframe;

TEST(AnimationCurveTest, SegmentsAreHermiteCubicsThroughTheKeysWithTheirSlopes) {
    const AnimationCurve straight({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}});
    const AnimationCurve flat({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}});
    // Leaves 0 rising at 2 per second over a 2-second segment: the slope counts per unit of time, not per segment.
    const AnimationCurve bump({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    // Keys given out of order are sorted by time.
    const AnimationCurve pulse({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}});
    const struct {
        const AnimationCurve& Curve;
        float Time;
        float Value;
    } cases[] = {
        {straight, 0.5f, 0.5f},  {straight, 1.0f, 1.0f}, {straight, 2.0f, 2.0f}, {flat, 0.5f, 1.5f},
        {flat, 0.25f, 1.15625f}, {flat, -1.0f, 1.0f}, // before the first key: its value
        {flat, 3.0f, 2.0f},                           // after the last: its value
        {bump, 1.0f, 0.5f},      {pulse, 0.5f, 1.2f},    {pulse, 0.25f, 1.1f},   {pulse, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.Curve.Evaluate(c.Time), c.Value, 1e-5f) << "at " << c.Time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, AddedKeysTakeTheirPlaceByTimeAndTwoAtOneTimeMakeAStep) {
    AnimationCurve curve;
    curve.AddKey({1.0f, 4.0f});
    curve.AddKey({0.0f, 0.0f});
    curve.AddKey({1.0f, 8.0f}); // after the key of the same time
    curve.AddKey({2.0f, 8.0f});
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_EQ(curve.Keys()[0].Time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].Value, 4.0f);
    EXPECT_EQ(curve.Keys()[2].Value, 8.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.0f, 1e-5f); // flat ends: half-way of the smooth step to 4
    EXPECT_NEAR(curve.Evaluate(1.5f), 8.0f, 1e-5f); // past the step
}

} // namespace

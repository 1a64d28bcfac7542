#pragma once

#include <cstdint>

namespace Engine {

// The frame clock. The frame loop advances it by the frame's unscaled delta (injected: tests pass fixed
// deltas, the game its measured frame time); everything reads it. Main thread only.
//
// Internally the clocks count whole nanoseconds, so a sum of decimal deltas (ten frames of 0.1 s) lands
// exactly on its total and timed waits resume on the frame a person would expect.
class Time {
public:
    // Scaled seconds of the current frame (unscaled delta x time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Multiplies the game's deltas and scaled waits; 0 pauses them. Negative values are clamped to 0.
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since the start of the run (sum of DeltaTime).
    static double ScaledTime();
    // Unscaled seconds since the start of the run (sum of UnscaledDeltaTime).
    static double UnscaledTime();
    // Frames stepped so far: 1 during the first frame.
    static int64_t FrameCount();
    // Real seconds since the start of the run as the frame loop measured them (same as UnscaledTime here:
    // the clock is injected).
    static double RealtimeSinceStartup();

    // Clock readings in nanoseconds, for timed waits.
    static int64_t ScaledTimeNs();
    static int64_t UnscaledTimeNs();

    // Frame loop: begins a frame of the given unscaled delta (negative values count as 0).
    static void Advance(double unscaledDeltaSeconds);
};

} // namespace Engine

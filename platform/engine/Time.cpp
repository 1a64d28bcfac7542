/*
 * Keeps one process-wide clock that Advance moves once per call and the getters read. Advance
 * turns the frame's seconds into whole nanoseconds and adds them to an unscaled and a scaled
 * total. A new time scale counts from the next Advance on; time already added is not rescaled.
 */
#include "platform/engine/Time.h"

#include "platform/engine/ProcessState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Clock {
    int64_t ScaledNs = 0;
    int64_t UnscaledNs = 0;
    int64_t FrameCount = 0;
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float TimeScale = 1.0f;
};

Clock& TheClock() {
    static Clock clock;
    // A static initializer runs once, so the reset is registered on the first use of the clock,
    // whichever method makes it.
    static const bool registered = ProcessState::Register("Engine::Time", [] { clock = Clock(); });
    (void)registered;
    return clock;
}

} // namespace

float Time::DeltaTime() {
    return TheClock().DeltaTime;
}
float Time::UnscaledDeltaTime() {
    return TheClock().UnscaledDeltaTime;
}
float Time::TimeScale() {
    return TheClock().TimeScale;
}
void Time::SetTimeScale(float scale) {
    // The finite test comes first, so minus infinity gives 1 while -2 gives 0.
    TheClock().TimeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}
double Time::ScaledTime() {
    return double(TheClock().ScaledNs) / 1e9;
}
double Time::UnscaledTime() {
    return double(TheClock().UnscaledNs) / 1e9;
}
int64_t Time::FrameCount() {
    return TheClock().FrameCount;
}
double Time::RealtimeSinceStartup() {
    return UnscaledTime();
}
int64_t Time::ScaledTimeNs() {
    return TheClock().ScaledNs;
}
int64_t Time::UnscaledTimeNs() {
    return TheClock().UnscaledNs;
}

void Time::Advance(double unscaledDeltaSeconds) {
    Clock& clock = TheClock();
    const double delta = std::isfinite(unscaledDeltaSeconds) ? std::max(unscaledDeltaSeconds, 0.0) : 0.0;
    const int64_t unscaledNs = std::llround(delta * 1e9);
    const int64_t scaledNs = std::llround(delta * double(clock.TimeScale) * 1e9);
    clock.UnscaledNs += unscaledNs;
    clock.ScaledNs += scaledNs;
    clock.UnscaledDeltaTime = float(delta);
    // Taken from the rounded nanoseconds, so it matches what ScaledNs gained: 0.1 s at scale 0.5
    // adds 50,000,000 ns and gives 0.05.
    clock.DeltaTime = float(double(scaledNs) / 1e9);
    ++clock.FrameCount;
}

} // namespace Engine

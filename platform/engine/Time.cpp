#include "platform/engine/Time.h"

#include "platform/engine/ProcessState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Clock {
    int64_t scaledNs = 0;
    int64_t unscaledNs = 0;
    int64_t frameCount = 0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
};

Clock& TheClock() {
    static Clock clock;
    static const bool registered = ProcessState::Register("Engine::Time", [] { clock = Clock(); });
    (void)registered;
    return clock;
}

} // namespace

float Time::DeltaTime() {
    return TheClock().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return TheClock().unscaledDeltaTime;
}
float Time::TimeScale() {
    return TheClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    TheClock().timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}
double Time::ScaledTime() {
    return double(TheClock().scaledNs) / 1e9;
}
double Time::UnscaledTime() {
    return double(TheClock().unscaledNs) / 1e9;
}
int64_t Time::FrameCount() {
    return TheClock().frameCount;
}
double Time::RealtimeSinceStartup() {
    return UnscaledTime();
}
int64_t Time::ScaledTimeNs() {
    return TheClock().scaledNs;
}
int64_t Time::UnscaledTimeNs() {
    return TheClock().unscaledNs;
}

void Time::Advance(double unscaledDeltaSeconds) {
    Clock& clock = TheClock();
    const double delta = std::isfinite(unscaledDeltaSeconds) ? std::max(unscaledDeltaSeconds, 0.0) : 0.0;
    const int64_t unscaledNs = std::llround(delta * 1e9);
    const int64_t scaledNs = std::llround(delta * double(clock.timeScale) * 1e9);
    clock.unscaledNs += unscaledNs;
    clock.scaledNs += scaledNs;
    clock.unscaledDeltaTime = float(delta);
    clock.deltaTime = float(double(scaledNs) / 1e9);
    ++clock.frameCount;
}

} // namespace Engine

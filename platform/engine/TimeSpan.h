#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

// A duration in 100-nanosecond ticks, as the game's saves and countdowns count time.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND) {}

    // Out-of-range and infinite amounts clamp to the longest span of their sign; NaN gives Zero.
    static constexpr TimeSpan FromMilliseconds(double ms) { return TimeSpan(Round(ms * TICKS_PER_MILLISECOND)); }
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(Round(s * TICKS_PER_SECOND)); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(Round(m * TICKS_PER_MINUTE)); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(Round(h * TICKS_PER_HOUR)); }
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(Round(d * TICKS_PER_DAY)); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr double TotalMilliseconds() const { return double(_ticks) / TICKS_PER_MILLISECOND; }
    constexpr double TotalSeconds() const { return double(_ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMinutes() const { return double(_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalHours() const { return double(_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalDays() const { return double(_ticks) / TICKS_PER_DAY; }

    // Components, truncated toward zero like the .NET properties: Hours is 0-23, Minutes and Seconds 0-59.
    constexpr int Days() const { return int(_ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return int(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return int(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return int(_ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return int(_ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        _ticks += other._ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        _ticks -= other._ticks;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Rounded to the nearest tick and held inside what a tick count can hold: a duration read from outside (a
    // remote timer of 1e308 seconds, say) becomes the longest span there is, never an overflowed one. NaN is
    // no duration at all.
    static constexpr int64_t Round(double ticks) {
        // 2^63 as a double; every double below it converts to int64_t exactly enough.
        constexpr double LIMIT = 9223372036854775808.0;
        if (ticks != ticks) {
            return 0;
        }
        const double rounded = ticks < 0 ? ticks - 0.5 : ticks + 0.5;
        if (rounded >= LIMIT) {
            return INT64_MAX;
        }
        if (rounded <= -LIMIT) {
            return INT64_MIN;
        }
        return int64_t(rounded);
    }

    int64_t _ticks = 0;
};

} // namespace Engine

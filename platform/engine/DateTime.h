#pragma once

#include "platform/engine/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A point in universal time as .NET counts it: 100-nanosecond ticks since 0001-01-01 00:00:00 UTC.
// Saves store the tick count, so the value must stay exact; every DateTime here is UTC.
class DateTime {
public:
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}
    // Calendar date and time of day; the fields must be a valid date (asserted).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static constexpr DateTime FromUnixMilliseconds(int64_t ms) {
        return DateTime(UNIX_EPOCH_TICKS + ms * TimeSpan::TICKS_PER_MILLISECOND);
    }
    // The device's current universal time, read from the system clock.
    static DateTime SystemUtcNow();
    // Parses ISO 8601 as time services write it: "2026-12-26T07:12:43Z", 'T' or a space before the time, an
    // optional fraction of any length and an optional zone: "Z" (any case), "+hh:mm", "+hhmm" or "+hh" (or
    // with '-'), converted to UTC. Without a zone the fields are returned as they stand. Nothing else is
    // accepted.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // Parses the date form of web headers, "Sun, 06 Nov 1994 08:49:37 GMT": the weekday is optional but must
    // fit the date when given, names in any case, and the zone is "GMT", "UTC", "UT", "Z" or "+hhmm"/"-hhmm"
    // (converted to UTC). A zone is required.
    static std::optional<DateTime> ParseRfc1123(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int64_t ToUnixMilliseconds() const {
        return (_ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
    }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return int(_ticks / TimeSpan::TICKS_PER_HOUR % 24); }
    constexpr int Minute() const { return int(_ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
    constexpr int Second() const { return int(_ticks / TimeSpan::TICKS_PER_SECOND % 60); }
    constexpr int Millisecond() const { return int(_ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000); }
    // Midnight of the same day.
    constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TICKS_PER_DAY); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    // "2026-12-26T07:12:43.0000000Z" (round-trip form).
    std::string ToIso8601() const;

    // A moment moved by a span stays between MinValue and MaxValue: a countdown from a remote timer that would
    // end after the last representable moment ends at MaxValue instead of wrapping into the past.
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(Clamped(_ticks, span.Ticks())); }
    constexpr DateTime operator-(TimeSpan span) const {
        return span.Ticks() == INT64_MIN ? MaxValue() : *this + (-span);
    }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) {
        _ticks = Clamped(_ticks, span.Ticks());
        return *this;
    }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t Clamped(int64_t ticks, int64_t by) {
        int64_t sum = 0;
        if (__builtin_add_overflow(ticks, by, &sum)) {
            return by < 0 ? 0 : MAX_TICKS;
        }
        return sum < 0 ? 0 : (sum > MAX_TICKS ? MAX_TICKS : sum);
    }

    struct Civil {
        int Year, Month, Day;
    };
    Civil ToCivil() const;

    int64_t _ticks = 0;
};

} // namespace Engine

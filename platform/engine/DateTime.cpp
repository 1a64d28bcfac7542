#include "platform/engine/DateTime.h"

#include <cassert>
#include <chrono>
#include <cstdio>

namespace Engine {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (Howard Hinnant's days-from-civil,
// shifted from the Unix epoch to year 1).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFromUnix = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysFromUnix + 719162; // 719162 days from 0001-01-01 to 1970-01-01
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : DAYS[m - 1];
}

bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) {
        return false;
    }
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    assert(year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month));
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    _ticks = DaysFromCivil(year, unsigned(month), unsigned(day)) * TimeSpan::TICKS_PER_DAY +
             hour * TimeSpan::TICKS_PER_HOUR + minute * TimeSpan::TICKS_PER_MINUTE +
             second * TimeSpan::TICKS_PER_SECOND + millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::SystemUtcNow() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(UNIX_EPOCH_TICKS + since / 100);
}

DateTime::Civil DateTime::ToCivil() const {
    // Inverse of DaysFromCivil (civil-from-days), again relative to the Unix epoch.
    const int64_t z = _ticks / TimeSpan::TICKS_PER_DAY - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    return {int(y), int(m), int(d)};
}

int DateTime::Year() const {
    return ToCivil().Year;
}
int DateTime::Month() const {
    return ToCivil().Month;
}
int DateTime::Day() const {
    return ToCivil().Day;
}

std::string DateTime::ToIso8601() const {
    const Civil c = ToCivil();
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07dZ", c.Year, c.Month, c.Day, Hour(),
                  Minute(), Second(), int(_ticks % TimeSpan::TICKS_PER_SECOND));
    return buffer;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    size_t pos = 0;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d)) {
        return std::nullopt;
    }
    if (!(Expect(text, pos, 'T') || Expect(text, pos, ' ')) || !ReadDigits(text, pos, 2, h) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, s)) {
        return std::nullopt;
    }
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        int64_t scale = TimeSpan::TICKS_PER_SECOND;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (scale > 1) {
                scale /= 10;
                fraction += (text[pos] - '0') * scale;
            }
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
    }
    int64_t offsetTicks = 0;
    const bool utc = Expect(text, pos, 'Z');
    if (!utc && pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos++] == '-';
        int oh, om;
        if (!ReadDigits(text, pos, 2, oh) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, om) || oh > 23 ||
            om > 59) {
            return std::nullopt;
        }
        offsetTicks = (oh * TimeSpan::TICKS_PER_HOUR + om * TimeSpan::TICKS_PER_MINUTE) * (negative ? -1 : 1);
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    const int64_t ticks = DateTime(y, mo, d, h, mi, s).Ticks() + fraction - offsetTicks;
    if (ticks < 0 || ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return DateTime(ticks);
}

} // namespace Engine

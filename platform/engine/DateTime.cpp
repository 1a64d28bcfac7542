/*
 * Converts between a 100-nanosecond tick count and calendar fields, and reads and writes dates as
 * text. DaysFromCivil and ToCivil are inverses that count years from 1 March, so that the leap day
 * falls at the end. The small readers share a cursor, pos, that moves past what they accept. Both
 * parsers read the fields, check their ranges, build wall-clock ticks through the field
 * constructor and let UniversalTicks take off the zone offset; text that fails at any step gives
 * nullopt.
 */
#include "platform/engine/DateTime.h"

#include "platform/engine/AsciiCase.h"

#include <cassert>
#include <chrono>
#include <cstdio>

namespace Engine {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (Howard Hinnant's days-from-civil,
// shifted from the Unix epoch to year 1).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months 10 and 11 of the previous year. For 0001-01-01 y
    // becomes 0, doy is (153 * 10 + 2) / 5 = 306, and 306 - 719468 + 719162 gives day 0.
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
    // m must be 1 to 12, as it indexes the table; callers make sure of the month first.
    return m == 2 && IsLeap(y) ? 29 : DAYS[m - 1];
}

// Needs exactly count digits; on failure pos and out stay as they were.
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

// Reads one or two digits (a day of the month written with or without its leading zero).
bool ReadOneOrTwoDigits(std::string_view text, size_t& pos, int& out) {
    // In "6 Nov" the second character is a space, so one digit is read; ReadDigits still checks
    // the first.
    const bool two = pos + 1 < text.size() && text[pos + 1] >= '0' && text[pos + 1] <= '9';
    return ReadDigits(text, pos, two ? 2 : 1, out);
}

// Skips spaces; false when there were none.
bool SkipSpaces(std::string_view text, size_t& pos) {
    const size_t start = pos;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    return pos > start;
}

// Index of the three-letter name at pos among `names` (any case), moving past it; -1 when none matches.
template <size_t N>
int ReadName(std::string_view text, size_t& pos, const char* const (&names)[N]) {
    if (pos + 3 > text.size()) {
        return -1;
    }
    for (size_t i = 0; i < N; ++i) {
        if (AsciiCase::Equals(text.substr(pos, 3), names[i])) {
            pos += 3;
            return int(i);
        }
    }
    return -1;
}

// A zone offset "+hh:mm", "+hhmm" or "+hh" (or with '-'), as signed ticks to subtract from the wall clock.
bool ReadOffset(std::string_view text, size_t& pos, int64_t& offsetTicks) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) {
        return false;
    }
    const bool negative = text[pos++] == '-';
    int oh = 0, om = 0;
    if (!ReadDigits(text, pos, 2, oh)) {
        return false;
    }
    const bool colon = Expect(text, pos, ':');
    const bool minutes = pos < text.size() && text[pos] >= '0' && text[pos] <= '9';
    // A colon must be followed by minutes, so "+05" passes and "+05:" fails.
    if ((colon || minutes) && !ReadDigits(text, pos, 2, om)) {
        return false;
    }
    if (oh > 23 || om > 59) {
        return false;
    }
    // "+02:00" gives two positive hours, so 09:12 on the wall clock becomes 07:12 UTC.
    offsetTicks = (oh * TimeSpan::TICKS_PER_HOUR + om * TimeSpan::TICKS_PER_MINUTE) * (negative ? -1 : 1);
    return true;
}

// Wall-clock fields (already checked to be a real date and time) less the zone offset, when that lands
// inside the representable range.
std::optional<int64_t> UniversalTicks(int64_t wallTicks, int64_t offsetTicks) {
    // The offset is under a day, so this cannot overflow; 0001-01-01T00:00:00 at +01:00 falls
    // below 0 and is refused.
    const int64_t ticks = wallTicks - offsetTicks;
    if (ticks < 0 || ticks > DateTime::MAX_TICKS) {
        return std::nullopt;
    }
    return ticks;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Asserts vanish when NDEBUG is defined, so the parsers check the ranges themselves before
    // they call this.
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
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; a plain division would give 400, a year too many.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March, so doy 306 gives 1532 / 153 = 10, which is January, day 1, and
    // y then goes up by one.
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
    // The remainder within a second is below 10,000,000, so seven padded digits hold it exactly
    // and ParseIso8601 reads the same value back.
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
    // The month is tested before DaysInMonth uses it as an index. A leap second, written :60, is
    // refused.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        int64_t scale = TimeSpan::TICKS_PER_SECOND;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // ".5" adds 5 * 1,000,000 ticks. After seven digits scale is 1, and further digits are
            // passed over without rounding.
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
    const bool utc = Expect(text, pos, 'Z') || Expect(text, pos, 'z');
    // Text that ends here has no zone and keeps offset 0; anything else must be a numeric offset.
    if (!utc && pos < text.size() && !ReadOffset(text, pos, offsetTicks)) {
        return std::nullopt;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    const auto ticks = UniversalTicks(DateTime(y, mo, d, h, mi, s).Ticks() + fraction, offsetTicks);
    return ticks ? std::optional<DateTime>(DateTime(*ticks)) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
    static constexpr const char* WEEKDAYS[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    size_t pos = 0;
    int weekday = -1;
    // A comma at index 3 is what marks a weekday; without it the text must begin with the day.
    if (text.size() > 3 && text[3] == ',') {
        weekday = ReadName(text, pos, WEEKDAYS);
        if (weekday < 0 || !Expect(text, pos, ',')) {
            return std::nullopt;
        }
        SkipSpaces(text, pos);
    }
    int d, y, h, mi, s;
    if (!ReadOneOrTwoDigits(text, pos, d) || !SkipSpaces(text, pos)) {
        return std::nullopt;
    }
    // ReadName gives -1 for no match, so 0 means an unknown month, and any other result is valid
    // for DaysInMonth.
    const int mo = ReadName(text, pos, MONTHS) + 1;
    if (mo == 0 || !SkipSpaces(text, pos) || !ReadDigits(text, pos, 4, y) || !SkipSpaces(text, pos) ||
        !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s) || !SkipSpaces(text, pos)) {
        return std::nullopt;
    }
    if (y < 1 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    int64_t offsetTicks = 0;
    const std::string_view zone = text.substr(pos);
    // The whole rest is compared, so "GMT" with anything after it does not match and then fails as
    // an offset.
    const bool universal = AsciiCase::Equals(zone, "GMT") || AsciiCase::Equals(zone, "UTC") ||
                           AsciiCase::Equals(zone, "UT") || AsciiCase::Equals(zone, "Z");
    if (!universal && (!ReadOffset(text, pos, offsetTicks) || pos != text.size())) {
        return std::nullopt;
    }
    // The weekday belongs to the date as written, so it is checked before the offset can move the
    // day. 6 November 1994 is day 728237, which leaves 6 when divided by 7, the index of "Sun".
    const int64_t wallTicks = DateTime(y, mo, d, h, mi, s).Ticks();
    // A weekday that does not fit the date means the text is not the date it seems to be.
    if (weekday >= 0 && wallTicks / TimeSpan::TICKS_PER_DAY % 7 != weekday) { // 0001-01-01 was a Monday
        return std::nullopt;
    }
    const auto ticks = UniversalTicks(wallTicks, offsetTicks);
    return ticks ? std::optional<DateTime>(DateTime(*ticks)) : std::nullopt;
}

} // namespace Engine

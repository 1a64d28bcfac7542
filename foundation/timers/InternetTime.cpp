#include "foundation/timers/InternetTime.h"

#include "platform/engine/BoundedJson.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Parlune::Timers {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// True when the time part (after the date's separator) of an ISO 8601 text carries "Z" or a signed offset.
bool HasZone(std::string_view text) {
    const auto separator = text.find_first_of("T ", 10);
    if (separator == std::string_view::npos) {
        return false;
    }
    return text.substr(separator).find_first_of("Zz+-") != std::string_view::npos;
}

// A wall-clock reading of this device's time zone, to universal time. mktime decides daylight saving
// itself (tm_isdst = -1).
std::optional<Engine::DateTime> LocalToUniversal(Engine::DateTime wall) {
    std::tm fields{};
    fields.tm_year = wall.Year() - 1900;
    fields.tm_mon = wall.Month() - 1;
    fields.tm_mday = wall.Day();
    fields.tm_hour = wall.Hour();
    fields.tm_min = wall.Minute();
    fields.tm_sec = wall.Second();
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    if (seconds == static_cast<std::time_t>(-1)) { // also the last second of 1969, which no endpoint sends
        return std::nullopt;
    }
    const int64_t subSecond = wall.Ticks() % Engine::TimeSpan::TICKS_PER_SECOND;
    const int64_t ticks = Engine::DateTime::UNIX_EPOCH_TICKS +
                          static_cast<int64_t>(seconds) * Engine::TimeSpan::TICKS_PER_SECOND + subSecond;
    if (ticks < 0 || ticks > Engine::DateTime::MAX_TICKS) {
        return std::nullopt;
    }
    return Engine::DateTime(ticks);
}

} // namespace

InternetTime InternetTime::FromJson(std::string_view body) {
    const nlohmann::json reply = Engine::BoundedJson::Parse(body);
    if (reply.is_discarded()) {
        throw std::runtime_error("the internet time reply is not JSON");
    }
    if (!reply.is_object()) {
        throw std::runtime_error("the internet time reply is not a JSON object");
    }
    InternetTime time;
    const auto member = reply.find("utc_time");
    if (member != reply.end() && member->is_string()) {
        time.utc_time = member->get<std::string>();
    }
    return time;
}

std::optional<Engine::DateTime> InternetTime::ParseDateTime(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (const auto parsed = Engine::DateTime::ParseIso8601(trimmed)) {
        return HasZone(trimmed) ? parsed : LocalToUniversal(*parsed);
    }
    // Some endpoints answer with the date form of their web headers, which always names its zone.
    return Engine::DateTime::ParseRfc1123(trimmed);
}

} // namespace Parlune::Timers

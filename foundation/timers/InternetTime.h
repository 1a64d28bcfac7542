#pragma once

#include "platform/engine/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Parlune::Timers {

// The internet time endpoint's reply: {"utc_time": "<date-time>", ...}; other members are ignored.
struct InternetTime {
    std::optional<std::string> utc_time; // absent when the reply has no text member of that name

    // Reads a reply body. Throws std::runtime_error when the body is empty, is not JSON (or nests deeper than
    // Engine::BoundedJson allows) or is not a JSON object; a missing or non-text "utc_time" is not an error (the member
    // is then absent).
    static InternetTime FromJson(std::string_view body);

    // Reads a date-time text leniently and converts it to universal time, surrounding blanks ignored:
    // ISO 8601 with 'T' or a space before the time and a fraction of any length, whose zone ("Z" in any
    // case, "+hh:mm", "+hhmm", "+hh" or with '-') is honoured and without which the text is the device's
    // local time; or the web-header form "Sun, 06 Nov 1994 08:49:37 GMT". Nothing else is accepted.
    static std::optional<Engine::DateTime> ParseDateTime(std::string_view text);
};

} // namespace Parlune::Timers

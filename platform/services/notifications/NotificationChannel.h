#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Services {

// A channel of local notifications as the system settings list it: the user sees its name and
// description and can silence it as a whole. Every notification is sent on a registered channel.
struct NotificationChannel {
    static constexpr int DEFAULT_IMPORTANCE = 3; // the platform's default importance

    std::string Id;          // the key notifications are sent on
    std::string Name;        // shown to the user in the system settings
    std::string Description; // shown under the name
    int Importance = DEFAULT_IMPORTANCE;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<int64_t> VibrationPattern; // milliseconds off, on, off, ...; empty: none

    bool operator==(const NotificationChannel&) const = default;
};

} // namespace Services

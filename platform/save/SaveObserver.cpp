#include "platform/save/SaveObserver.h"

#include <cstdio>

namespace Save {

namespace {

SaveObserver* installed = nullptr;

} // namespace

void SaveObserver::Install(SaveObserver* observer) {
    installed = observer;
}

SaveObserver* SaveObserver::Installed() {
    return installed;
}

std::string SaveObserver::Digest(std::string_view encoded) {
    // FNV-1a: a fingerprint to compare values by, not a protection of anything.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : encoded) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace Save

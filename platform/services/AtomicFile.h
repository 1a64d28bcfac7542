#pragma once

#include <filesystem>
#include <string_view>

namespace Services {

// Whole-file writes of the stand-ins' state (schedules, pending purchases, caches): a temporary file in
// the same folder, flushed to the disk, then renamed over the old one, so a crash leaves either the old
// file or the new one, never half of either.
class AtomicFile {
public:
    // False when any step failed; the old file is then untouched and the temporary file removed.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
};

} // namespace Services

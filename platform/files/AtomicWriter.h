#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {

// Whole-file writes that a crash or a power cut cannot leave half done: the bytes go to a temporary file
// beside the target ("<name>#tmp"), are flushed to the disk, the temporary file is closed (a close error is
// a failed write), renamed over the target, and the folder entry is flushed. Afterwards the target is either
// the old file or the new one, never a mix.
//
// Links are never followed: a link in place of the temporary file fails the write, and a link in place of
// the target is replaced by the new file rather than writing through it. The folder is created when missing.
// Nothing here logs; errors come back as text for the caller's log line.
class AtomicWriter {
public:
    static constexpr std::string_view TEMPORARY_SUFFIX = "#tmp";

    // False with the reason in `error` when any step failed; the old file is then untouched and the
    // temporary file removed.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
};

} // namespace Files

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

// The file rules of the content folder, shared by the catalogue and by every manifest that names files.
//
// A content file is named by a path relative to the content folder. It is refused when it is absolute,
// holds "..", a backslash (another platform's separator could smuggle a parent step in) or a NUL, and
// again at load time when it resolves, through symbolic links, outside the folder. A file is never found
// by joining an address onto a folder.
class ContentFiles {
public:
    // Whether the text is a relative path that stays inside the folder it is relative to.
    static bool IsContainedRelativePath(std::string_view file);
    // Whether the file, with links followed, lies inside the folder (an empty folder is the current one).
    static bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file);

    // Largest content file read. The largest file of our content is about 120 KB and a full-screen picture
    // stored without any compression 3.7 MB; a larger file is not content, and reading it whole would take
    // memory the game does not have to spare.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16u << 20;

    // The whole file, which must be a regular file of at most MAX_FILE_BYTES: a FIFO (which would block
    // the reader for ever), a device or a folder is refused without waiting. Both throw std::runtime_error
    // naming the file when it cannot be read ("cannot open <file>: ...").
    static std::string ReadText(const std::filesystem::path& file);
    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);

    // The whole file named by `file` relative to `folder`, under the rules above: refused (std::runtime_error
    // naming it) when the name is not a contained relative path or resolves, through links, outside the
    // folder, and read like ReadText otherwise. For a content file the game knows by name rather than through
    // the catalogue.
    static std::string ReadContainedText(const std::filesystem::path& folder, std::string_view file);
};

} // namespace Assets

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

    // The whole file. Both throw std::runtime_error naming the file when it cannot be opened.
    static std::string ReadText(const std::filesystem::path& file);
    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
};

} // namespace Assets

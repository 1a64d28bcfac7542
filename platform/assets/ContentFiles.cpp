#include "platform/assets/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Assets {

bool ContentFiles::IsContainedRelativePath(std::string_view file) {
    if (file.empty() || file.find('\\') != std::string_view::npos || file.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path(file);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool ContentFiles::ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    auto root = std::filesystem::weakly_canonical(folder.empty() ? std::filesystem::current_path() : folder, error);
    if (error) {
        return false;
    }
    if (!root.has_filename()) {
        root = root.parent_path();
    }
    const auto resolved = std::filesystem::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end() && fileAt != resolved.end();
}

std::string ContentFiles::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> ContentFiles::ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file.string());
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace Assets

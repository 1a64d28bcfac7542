/*
 * Checks the names of content files and reads the files whole, with no state kept between calls.
 * The name test looks at the text alone; the link test asks the file system where folder and file
 * really lead. ReadContainedText runs both, in that order, before it reads. ReadBytes goes through
 * ReadText, so one size limit and one set of error messages serve both.
 */
#include "platform/assets/ContentFiles.h"

#include "platform/files/RegularFile.h"

#include <algorithm>
#include <stdexcept>

namespace Assets {
namespace {

// Why a read failed, in words that fit after "cannot open <file>: ".
std::string Reason(const Files::RegularFile::Result& read) {
    switch (read.Why) {
    case Files::RegularFile::Failure::Missing:
        return "it does not exist";
    case Files::RegularFile::Failure::NotRegular:
        return "it is not a regular file (a folder, FIFO or device)";
    case Files::RegularFile::Failure::TooLarge:
        return "it is larger than the " + std::to_string(ContentFiles::MAX_FILE_BYTES) +
               " bytes a content file may have";
    case Files::RegularFile::Failure::None:
    case Files::RegularFile::Failure::Unreadable:
        break;
    }
    return read.Error;
}

} // namespace

bool ContentFiles::IsContainedRelativePath(std::string_view file) {
    if (file.empty() || file.find('\\') != std::string_view::npos || file.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path(file);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Normalising folds inner parent steps first: "a/../b" becomes "b" and passes, while
    // "a/../../b" becomes "../b" and is refused.
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool ContentFiles::ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    // Links are followed in the part of a path that exists and the rest may be missing, so an
    // absent file can pass here and get its reason from ReadText.
    auto root = std::filesystem::weakly_canonical(folder.empty() ? std::filesystem::current_path() : folder, error);
    if (error) {
        return false;
    }
    // A trailing separator can leave an empty last element, which would match nothing in the
    // file's path.
    if (!root.has_filename()) {
        root = root.parent_path();
    }
    const auto resolved = std::filesystem::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    // Whole path elements are compared, not characters: for the root /game/content,
    // /game/content2/a differs at the last root element and is refused. The folder itself is
    // refused too, since nothing of it remains after the root.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end() && fileAt != resolved.end();
}

std::string ContentFiles::ReadText(const std::filesystem::path& file) {
    Files::RegularFile::Result read = Files::RegularFile::Read(file, MAX_FILE_BYTES);
    if (!read.Text) {
        throw std::runtime_error("cannot open " + file.string() + ": " + Reason(read));
    }
    return std::move(*read.Text);
}

std::vector<uint8_t> ContentFiles::ReadBytes(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string ContentFiles::ReadContainedText(const std::filesystem::path& folder, std::string_view file) {
    if (!IsContainedRelativePath(file)) {
        throw std::runtime_error("the content file '" + std::string(file) +
                                 "' is not a relative path inside the content folder");
    }
    // The same normalised path is checked and then read.
    const auto path = (folder / file).lexically_normal();
    if (!ResolvesInside(folder, path)) {
        throw std::runtime_error("the content file " + path.string() + " resolves outside the content folder");
    }
    return ReadText(path);
}

} // namespace Assets

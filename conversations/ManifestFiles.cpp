/*
 * Reads a JSON manifest and loads the text and sprite files named for it from a content folder.
 * Both loaders pass the file name through Resolve, which checks it first as written and then with
 * links followed, before ReadWhole opens anything. A rejected name, a file that does not open or
 * an unusable sprite entry ends the call with std::runtime_error.
 */
#include "conversations/ManifestFiles.h"

#include "platform/assets/Texture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Parlune::Tools {

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsContainedRelativePath(const std::string& file) {
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so it is
    // refused to give a name the same meaning on every platform.
    if (file.empty() || file.find('\\') != std::string::npos || file.find('\0') != std::string::npos) {
        return false;
    }
    const std::filesystem::path path(file);
    // On Windows "C:a.txt" is not absolute yet has a root name, and "/a.txt" has only a root
    // directory, hence three tests.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Normalising first keeps names that stay inside: "a/../b.txt" becomes "b.txt" and passes,
    // while "a/../../b.txt" becomes "../b.txt" and fails.
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    // weakly_canonical follows links in the part of the path that exists and accepts a missing
    // tail. An empty folder means the current directory.
    auto root = std::filesystem::weakly_canonical(folder.empty() ? std::filesystem::current_path() : folder, error);
    if (error) {
        return false;
    }
    // A trailing separator would leave an empty last element in the root, which would match no
    // element of the file's path.
    if (!root.has_filename()) {
        root = root.parent_path();
    }
    const auto resolved = std::filesystem::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    // Compares whole path elements, so with the root "/data/content" the file
    // "/data/content2/a.txt" differs at the second name. The last test refuses the root folder
    // itself.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end() && fileAt != resolved.end();
}

} // namespace

ManifestFiles::ManifestFiles(std::filesystem::path contentFolder, std::string manifestName)
    : _contentFolder(std::move(contentFolder)), _manifestName(std::move(manifestName)) {}

nlohmann::json ManifestFiles::ReadManifest(const std::filesystem::path& manifestFile) {
    // With exceptions switched off, malformed JSON comes back as a discarded value and shares the
    // error below with valid JSON that is not an object.
    auto json = nlohmann::json::parse(ReadWhole(manifestFile), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error("the manifest " + manifestFile.filename().string() + " is not a JSON object");
    }
    return json;
}

std::filesystem::path ManifestFiles::Resolve(const std::string& file) const {
    if (!IsContainedRelativePath(file)) {
        throw std::runtime_error("manifest '" + _manifestName + "' names the file '" + file +
                                 "', which is not a relative path inside the content folder");
    }
    const auto path = (_contentFolder / file).lexically_normal();
    if (!ResolvesInside(_contentFolder, path)) {
        throw std::runtime_error("manifest '" + _manifestName + "' names the file '" + file +
                                 "', which resolves outside the content folder");
    }
    return path;
}

std::shared_ptr<const Assets::TextAsset> ManifestFiles::ReadText(const std::string& file, std::string name) const {
    auto asset = std::make_shared<Assets::TextAsset>();
    asset->name = std::move(name);
    asset->text = ReadWhole(Resolve(file));
    return asset;
}

std::shared_ptr<const Assets::Sprite> ManifestFiles::ReadSprite(const nlohmann::json& entry) const {
    std::string file;
    std::string name;
    if (entry.is_string()) {
        file = entry.get<std::string>();
        // The file name without folder and extension serves as the name: "art/anna.png" gives
        // "anna".
        name = std::filesystem::path(file).stem().string();
    } else if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
        file = entry["file"].get<std::string>();
        name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                   : std::filesystem::path(file).stem().string();
    } else {
        throw std::runtime_error("manifest '" + _manifestName + "' has a sprite entry that is neither a file nor " +
                                 "{\"name\", \"file\"}: " + entry.dump());
    }
    const std::string bytes = ReadWhole(Resolve(file));
    auto texture = std::make_shared<Assets::Texture>();
    // Copied here because the sprite takes the same name by move below.
    texture->name = name;
    texture->bytes.assign(bytes.begin(), bytes.end());
    Assets::Texture::ReadPngSize(texture->bytes, texture->width, texture->height);
    auto sprite = std::make_shared<Assets::Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace Parlune::Tools

/*
 * Turns the file names in a manifest into checked paths, text assets and sprites. Resolve is the
 * gate: ReadText and ReadSprite send each name through it before they read. The manifest's name is
 * kept for error messages, while ReadManifest is static and takes a full path as it stands.
 */
#include "platform/assets/ManifestFiles.h"

#include "platform/assets/ContentFiles.h"
#include "platform/assets/Texture.h"
#include "platform/engine/BoundedJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Assets {

ManifestFiles::ManifestFiles(std::filesystem::path contentFolder, std::string manifestName)
    : _contentFolder(std::move(contentFolder)), _manifestName(std::move(manifestName)) {}

nlohmann::json ManifestFiles::ReadManifest(const std::filesystem::path& manifestFile) {
    auto json = Engine::BoundedJson::Parse(ContentFiles::ReadText(manifestFile));
    // A discarded value is how nlohmann's parser reports bad text when it does not throw. An array
    // or a bare number is valid JSON but is refused as well.
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error("the manifest " + manifestFile.filename().string() + " is not a JSON object");
    }
    return json;
}

// The text test must come before the join: joining an absolute name with "/" would drop the
// content folder and keep just that name.
std::filesystem::path ManifestFiles::Resolve(const std::string& file) const {
    if (!ContentFiles::IsContainedRelativePath(file)) {
        throw std::runtime_error("manifest '" + _manifestName + "' names the file '" + file +
                                 "', which is not a relative path inside the content folder");
    }
    const auto path = (_contentFolder / file).lexically_normal();
    if (!ContentFiles::ResolvesInside(_contentFolder, path)) {
        throw std::runtime_error("manifest '" + _manifestName + "' names the file '" + file +
                                 "', which resolves outside the content folder");
    }
    return path;
}

std::shared_ptr<const TextAsset> ManifestFiles::ReadText(const std::string& file, std::string name) const {
    auto asset = std::make_shared<TextAsset>();
    asset->Name = std::move(name);
    asset->Text = ContentFiles::ReadText(Resolve(file));
    return asset;
}

std::shared_ptr<const Sprite> ManifestFiles::ReadSprite(const nlohmann::json& entry) const {
    std::string file;
    std::string name;
    if (entry.is_string()) {
        file = entry.get<std::string>();
        name = std::filesystem::path(file).stem().string();
    } else if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
        file = entry["file"].get<std::string>();
        // A "name" that is absent or not a string is no error: the sprite then takes the file's
        // stem, so "ui/heart.png" gives "heart".
        name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                   : std::filesystem::path(file).stem().string();
    } else {
        throw std::runtime_error("manifest '" + _manifestName + "' has a sprite entry that is neither a file nor " +
                                 "{\"name\", \"file\"}: " + entry.dump());
    }
    const auto path = Resolve(file);
    auto sprite = std::make_shared<Sprite>();
    // Errors from reading and from the pixel limit do not know the manifest, so they are rethrown
    // with its name in front. Resolve stays outside the block because its messages carry that name
    // already.
    try {
        sprite->Texture = Texture::FromBytes(name, ContentFiles::ReadBytes(path));
    } catch (const std::exception& e) {
        throw std::runtime_error("manifest '" + _manifestName + "' names the file '" + file + "': " + e.what());
    }
    sprite->Name = std::move(name);
    return sprite;
}

} // namespace Assets

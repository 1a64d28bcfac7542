/*
 * Turns one character's JSON manifest into a card avatar asset, and gives the asset store a loader
 * that does this on request. A required member that is missing raises an exception naming the
 * address, before any asset object exists.
 */
#include "characters/photos/AvatarData.h"

#include "platform/assets/ManifestFiles.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Parlune::Npc {

std::shared_ptr<AvatarData> AvatarData::FromManifest(const Assets::ResourceLocation& location,
                                                     const std::filesystem::path& contentFolder) {
    const nlohmann::json manifest = Assets::ManifestFiles::ReadManifest(location.File);
    const Assets::ManifestFiles files(contentFolder, location.Address);
    // The contains test must come first: reading an absent key from a const json object is
    // undefined. A root that is not an object fails here too.
    if (!manifest.contains("name") || !manifest["name"].is_string()) {
        throw std::runtime_error("avatar manifest '" + location.Address + "' needs a \"name\" text");
    }
    if (!manifest.contains("cardAvatar")) {
        throw std::runtime_error("avatar manifest '" + location.Address + "' needs a \"cardAvatar\" picture");
    }
    return std::make_shared<AvatarData>(manifest["name"].get<std::string>(), files.ReadSprite(manifest["cardAvatar"]));
}

void AvatarData::RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder) {
    store.RegisterLoader<AvatarData>(
        [contentFolder = std::move(contentFolder)](const Assets::ResourceLocation& location) {
            return FromManifest(location, contentFolder);
        });
}

} // namespace Parlune::Npc

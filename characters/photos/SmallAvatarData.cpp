/*
 * Builds the small avatar table from one JSON manifest, through a loader registered with the asset
 * store. Pictures are read during the build, so a finished table needs no further file access.
 */
#include "characters/photos/SmallAvatarData.h"

#include "platform/assets/ManifestFiles.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Parlune::Npc {

std::shared_ptr<SmallAvatarData> SmallAvatarData::FromManifest(const Assets::ResourceLocation& location,
                                                               const std::filesystem::path& contentFolder) {
    const nlohmann::json manifest = Assets::ManifestFiles::ReadManifest(location.File);
    const Assets::ManifestFiles files(contentFolder, location.Address);
    // An empty object passes and gives an empty table; a list or a missing member throws.
    if (!manifest.contains("smallAvatars") || !manifest["smallAvatars"].is_object()) {
        throw std::runtime_error("small avatar manifest '" + location.Address + "' needs a \"smallAvatars\" object");
    }
    AvatarMap avatars;
    for (const auto& [name, entry] : manifest["smallAvatars"].items()) {
        // An exception from one picture leaves the function, so no partly filled table is
        // returned.
        avatars.emplace(name, files.ReadSprite(entry));
    }
    return std::make_shared<SmallAvatarData>(location.Address, std::move(avatars));
}

void SmallAvatarData::RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder) {
    store.RegisterLoader<SmallAvatarData>(
        [contentFolder = std::move(contentFolder)](const Assets::ResourceLocation& location) {
            return FromManifest(location, contentFolder);
        });
}

} // namespace Parlune::Npc

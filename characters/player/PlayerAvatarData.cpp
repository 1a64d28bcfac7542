/*
 * Keeps the player's selectable portraits as an ordered list and converts between a picture and
 * its id, which is its position in that list. The loader fills the list from a JSON manifest.
 * Lookup by id falls back to a picture at one end when the id is out of range, while lookup by
 * picture reports a miss as -1.
 */
#include "characters/player/PlayerAvatarData.h"

#include "platform/assets/ManifestFiles.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Parlune::Player {

std::shared_ptr<PlayerAvatarData> PlayerAvatarData::FromManifest(const Assets::ResourceLocation& location,
                                                                 const std::filesystem::path& contentFolder) {
    const nlohmann::json manifest = Assets::ManifestFiles::ReadManifest(location.File);
    if (!manifest.contains("playerAvatars") || !manifest["playerAvatars"].is_array()) {
        throw std::runtime_error("player avatar manifest '" + location.Address + "' needs a \"playerAvatars\" list");
    }
    const Assets::ManifestFiles files(contentFolder, location.Address);
    std::vector<Picture> pictures;
    // Manifest order sets the ids, so inserting or reordering entries changes which picture an id
    // means.
    for (const auto& entry : manifest["playerAvatars"]) {
        pictures.push_back(files.ReadSprite(entry));
    }
    return std::make_shared<PlayerAvatarData>(std::move(pictures));
}

void PlayerAvatarData::RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder) {
    store.RegisterLoader<PlayerAvatarData>(
        [contentFolder = std::move(contentFolder)](const Assets::ResourceLocation& location) {
            return FromManifest(location, contentFolder);
        });
}

PlayerAvatarData::Picture PlayerAvatarData::GetSpriteById(int id) const {
    // An empty manifest list loads without error and is reported here, since front and back need
    // at least one element.
    if (_playerAvatars.empty()) {
        throw std::runtime_error("Player avatar database is empty");
    }
    // With four pictures, id 3 gives the last one, 4 also gives the last but with a warning, and
    // -2 gives the first.
    if (id >= 0 && static_cast<size_t>(id) < _playerAvatars.size()) {
        return _playerAvatars[static_cast<size_t>(id)];
    }
    if (id < 0) {
        Engine::Log::Warning("Avatar database doesn't contain id " + std::to_string(id) +
                             ". Application will use the first avatar instead");
        return _playerAvatars.front();
    }
    Engine::Log::Warning("Avatar database doesn't contain id " + std::to_string(id) +
                         ". Application will use avatar with max id instead");
    return _playerAvatars.back();
}

int PlayerAvatarData::GetIdBySprite(const Picture& sprite) const {
    if (!sprite) {
        return -1;
    }
    for (size_t i = 0; i < _playerAvatars.size(); ++i) {
        // If a picture is listed twice, the lowest id is returned.
        if (_playerAvatars[i] == sprite) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Parlune::Player

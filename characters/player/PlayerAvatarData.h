#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/assets/Sprite.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Parlune::Player {

// The table of portraits a player can pick (scene data). A portrait's id is its index.
class PlayerAvatarData {
public:
    static constexpr std::string_view ASSET_TYPE = "PlayerAvatarData";
    using Picture = std::shared_ptr<const Assets::Sprite>;

    PlayerAvatarData() = default;
    explicit PlayerAvatarData(std::vector<Picture> playerAvatars) : _playerAvatars(std::move(playerAvatars)) {}

    // The portrait with this id. An empty table is a configuration error: std::runtime_error
    // "Player avatar database is empty". An id past the end gives the last portrait with the warning
    // "Avatar database doesn't contain id <id>. Application will use avatar with max id instead"; a negative
    // id gives the first portrait, with a warning saying so.
    Picture GetSpriteById(int id) const;
    // The first id whose portrait is this very picture; -1 when none is (or the picture is empty).
    int GetIdBySprite(const Picture& sprite) const;

    // Reads a manifest {"playerAvatars": [file, ...]} (throws std::runtime_error when it or a picture
    // cannot be read), and registers the "PlayerAvatarData" loader with the store.
    static std::shared_ptr<PlayerAvatarData> FromManifest(const Assets::ResourceLocation& location,
                                                          const std::filesystem::path& contentFolder);
    static void RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder);

    size_t Count() const { return _playerAvatars.size(); }
    const std::vector<Picture>& PlayerAvatars() const { return _playerAvatars; }

private:
    std::vector<Picture> _playerAvatars;
};

} // namespace Parlune::Player

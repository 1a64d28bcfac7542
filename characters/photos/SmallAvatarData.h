#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/assets/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Parlune::Npc {

// The one table of every character's small circular avatar (list cells, chat headers, popups), by
// character name. Immutable once made.
//
// In the asset store it is the type "SmallAvatarData": a JSON manifest of our own, files relative to the
// content folder as in the catalogue:
//   { "smallAvatars": { "Mira Sollen": "images/small-avatars/Mira-Sollen.png", ... } }
class SmallAvatarData {
public:
    static constexpr std::string_view ASSET_TYPE = "SmallAvatarData";
    using AvatarMap = std::map<std::string, std::shared_ptr<const Assets::Sprite>, std::less<>>;

    SmallAvatarData(std::string name, AvatarMap smallAvatars)
        : _name(std::move(name)), _smallAvatars(std::move(smallAvatars)) {}

    // The asset's own name (its address).
    const std::string& Name() const { return _name; }
    const AvatarMap& SmallAvatars() const { return _smallAvatars; }

    // Reads a manifest; throws std::runtime_error when it or one of its pictures cannot be read.
    static std::shared_ptr<SmallAvatarData> FromManifest(const Assets::ResourceLocation& location,
                                                         const std::filesystem::path& contentFolder);
    // Registers the "SmallAvatarData" loader with the store; the content folder is the catalogue's.
    static void RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder);

private:
    std::string _name;
    AvatarMap _smallAvatars;
};

} // namespace Parlune::Npc

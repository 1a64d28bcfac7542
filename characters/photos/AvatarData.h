#pragma once

#include "characters/photos/IAvatar.h"
#include "platform/assets/AssetStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Parlune::Npc {

// The card avatar asset of one character, stored at the address "<name> Avatar". Its own name is exactly
// the character's name. Immutable once made.
//
// In the asset store it is the type "AvatarData": a JSON manifest of our own whose file is relative to the
// content folder, as in the catalogue:
//   { "name": "Mira Sollen", "cardAvatar": "images/avatars/Mira-Sollen.png" }
class AvatarData : public IAvatar {
public:
    static constexpr std::string_view ASSET_TYPE = "AvatarData";

    AvatarData(std::string name, std::shared_ptr<const Assets::Sprite> cardAvatar)
        : _name(std::move(name)), _cardAvatar(std::move(cardAvatar)) {}

    // The asset's own name: the character's name.
    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Assets::Sprite>& CardAvatar() const override { return _cardAvatar; }

    // Reads a manifest; throws std::runtime_error when it, its picture or a member cannot be read.
    static std::shared_ptr<AvatarData> FromManifest(const Assets::ResourceLocation& location,
                                                    const std::filesystem::path& contentFolder);
    // Registers the "AvatarData" loader with the store; the content folder is the catalogue's.
    static void RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder);

private:
    std::string _name;
    std::shared_ptr<const Assets::Sprite> _cardAvatar;
};

} // namespace Parlune::Npc

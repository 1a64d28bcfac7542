#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Parlune::Chat {

using SpriteRef = std::shared_ptr<const Assets::Sprite>;

// The assets of one date (also of the onboarding conversation): its compiled ink story, the background and
// character sprite it opens with, and the backgrounds and character sprites that its "&SetLocation-" and
// "&SetNpcSprite-" commands can name (by the sprites' own names). Immutable once made.
//
// In the asset store it is the type "DatingData": a JSON manifest of our own whose files are relative paths
// inside the content folder, as in the catalogue:
//   { "story": "dates/Anna/ANNA-DATE1.json",
//     "initialLocation": "images/dates/Cafe.png",
//     "initialNpcSprite": "images/dates/Anna-Smile.png",
//     "showNpcAtStart": true,
//     "backgrounds": [ "images/dates/Cafe.png", { "name": "Background-black", "file": "images/black.png" } ],
//     "npc": [ "images/dates/Anna-Smile.png", "images/dates/Anna-Sad.png" ] }
// "story" is required; the sprites and lists may be left out; "showNpcAtStart" defaults to true. A sprite is
// named after its file without the extension unless it is given as {"name", "file"}. The story asset is named
// after the manifest's address.
class DatingData {
public:
    static constexpr std::string_view ASSET_TYPE = "DatingData";

    DatingData(std::shared_ptr<const Assets::TextAsset> datingText, SpriteRef initialLocation,
               SpriteRef initialNpcSprite, bool showNpcAtStart, std::vector<SpriteRef> backgrounds,
               std::vector<SpriteRef> npc);

    const std::shared_ptr<const Assets::TextAsset>& DatingText() const { return _datingText; }
    const SpriteRef& InitialLocation() const { return _initialLocation; }
    const SpriteRef& InitialNpcSprite() const { return _initialNpcSprite; }
    bool ShowNpcAtStart() const { return _showNpcAtStart; }
    const std::vector<SpriteRef>& Backgrounds() const { return _backgrounds; }
    const std::vector<SpriteRef>& Npc() const { return _npc; }

    // Reads a manifest (throws std::runtime_error when it or a file it names cannot be read).
    static std::shared_ptr<DatingData> FromManifest(const Assets::ResourceLocation& location,
                                                    const std::filesystem::path& contentFolder);
    // Registers the "DatingData" loader with the store; the content folder is the catalogue's.
    static void RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder);

private:
    std::shared_ptr<const Assets::TextAsset> _datingText;
    SpriteRef _initialLocation;
    SpriteRef _initialNpcSprite;
    bool _showNpcAtStart = true;
    std::vector<SpriteRef> _backgrounds;
    std::vector<SpriteRef> _npc;
};

} // namespace Parlune::Chat

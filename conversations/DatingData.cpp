/*
 * Builds the assets of one date from a JSON manifest when the asset store runs the loader
 * registered here. FromManifest insists on a story, reads the optional sprites and lists through
 * two local helpers, and moves everything into one DatingData. A bad entry throws before that
 * object is made, so the caller gets a complete date or none.
 */
#include "conversations/DatingData.h"

#include "platform/assets/ManifestFiles.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Parlune::Chat {

DatingData::DatingData(std::shared_ptr<const Assets::TextAsset> datingText, SpriteRef initialLocation,
                       SpriteRef initialNpcSprite, bool showNpcAtStart, std::vector<SpriteRef> backgrounds,
                       std::vector<SpriteRef> npc)
    : _datingText(std::move(datingText)), _initialLocation(std::move(initialLocation)),
      _initialNpcSprite(std::move(initialNpcSprite)), _showNpcAtStart(showNpcAtStart),
      _backgrounds(std::move(backgrounds)), _npc(std::move(npc)) {}

std::shared_ptr<DatingData> DatingData::FromManifest(const Assets::ResourceLocation& location,
                                                     const std::filesystem::path& contentFolder) {
    const nlohmann::json manifest = Assets::ManifestFiles::ReadManifest(location.File);
    const Assets::ManifestFiles files(contentFolder, location.Address);
    if (!manifest.contains("story") || !manifest["story"].is_string()) {
        throw std::runtime_error("date manifest '" + location.Address + "' has no \"story\" file");
    }
    auto story = files.ReadText(manifest["story"].get<std::string>(), location.Address);
    // A missing key and an explicit null both give an empty SpriteRef, so users of the opening
    // sprites must expect null.
    const auto sprite = [&](const char* key) -> SpriteRef {
        return manifest.contains(key) && !manifest[key].is_null() ? files.ReadSprite(manifest[key]) : nullptr;
    };
    // Here only a missing key means an empty list. An explicit null is not an array and throws,
    // unlike for the single sprites above.
    const auto sprites = [&](const char* key) {
        std::vector<SpriteRef> list;
        if (!manifest.contains(key)) {
            return list;
        }
        if (!manifest[key].is_array()) {
            throw std::runtime_error("date manifest '" + location.Address + "': \"" + key + "\" must be a list");
        }
        for (const auto& entry : manifest[key]) {
            list.push_back(files.ReadSprite(entry));
        }
        return list;
    };
    bool showNpcAtStart = true;
    if (manifest.contains("showNpcAtStart")) {
        // The type is checked strictly: null, 1 or the string "true" all throw instead of being
        // converted.
        if (!manifest["showNpcAtStart"].is_boolean()) {
            throw std::runtime_error("date manifest '" + location.Address +
                                     "': \"showNpcAtStart\" must be true or false");
        }
        showNpcAtStart = manifest["showNpcAtStart"].get<bool>();
    }
    // The helpers run as function arguments, whose order C++ leaves open, so with several bad
    // entries it is not fixed which one the exception names.
    return std::make_shared<DatingData>(std::move(story), sprite("initialLocation"), sprite("initialNpcSprite"),
                                        showNpcAtStart, sprites("backgrounds"), sprites("npc"));
}

void DatingData::RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder) {
    store.RegisterLoader<DatingData>(
        [contentFolder = std::move(contentFolder)](const Assets::ResourceLocation& location) {
            return FromManifest(location, contentFolder);
        });
}

} // namespace Parlune::Chat

#pragma once

#include "foundation/types/INpcModel.h"
#include "platform/assets/AssetStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Parlune::Tools {

// Every character's chapter stories: from a character's name to its compiled ink chapters, chapter 0
// first (chapter i is played when the character's StoryProgress is i). Immutable once made.
//
// In the asset store it is the type "ChapterData": a JSON manifest of our own, files relative to the
// content folder as in the catalogue, in chapter order:
//   { "chapters": { "Anna Lee": [ "ink/chats/Anna-Lee/ANNA-LEE-CH1.json", "ink/chats/Anna-Lee/ANNA-LEE-CH2.json" ],
//                   "Tobin": [ { "name": "TOBIN-CH1", "file": "ink/chats/Tobin/TOBIN-CH1.json" } ] } }
// A chapter asset is named after its file without the extension (or its given "name"); that name is the
// key of its saved story state, so it must stay the same between versions. A character with a null slot is
// left out with a warning naming the manifest and the chapter, so the roster drops it as a character
// without chapters.
class ChapterData {
public:
    static constexpr std::string_view ASSET_TYPE = "ChapterData";
    using ChapterMap = std::map<std::string, Types::ChapterList, std::less<>>;

    explicit ChapterData(ChapterMap chapters) : _chapters(std::move(chapters)) {}

    const ChapterMap& Chapters() const { return _chapters; }

    // The authoring checks, one log line each (error level), returned as well: "No chapters for npc: <name>"
    // for an entry with at most 2 chapters; "Missing chapter at npc: <name>" for every empty slot;
    // "Possibly wrong chapters at npc: <name>" for every chapter whose name, '-' removed, does not contain
    // the character's name with its spaces removed (any letter case).
    std::vector<std::string> Validate() const;

    // Reads a manifest (throws std::runtime_error when it or a chapter file cannot be read).
    static std::shared_ptr<ChapterData> FromManifest(const Assets::ResourceLocation& location,
                                                     const std::filesystem::path& contentFolder);
    // Registers the "ChapterData" loader with the store; the content folder is the catalogue's.
    static void RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder);

private:
    ChapterMap _chapters;
};

} // namespace Parlune::Tools

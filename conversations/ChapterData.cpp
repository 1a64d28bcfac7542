/*
 * Turns a chapter manifest from the asset store into a map from character name to ordered chapter
 * texts, and checks such a map for authoring slips. The loader registered with the store passes
 * each location on to FromManifest, which parses the JSON, reads the named files and moves the
 * finished map into a new ChapterData. A manifest of the wrong shape throws and so costs the whole
 * asset, while a null chapter costs only its own character. Validate is a separate step that
 * loading does not run; it reports problems and changes nothing.
 */
#include "conversations/ChapterData.h"

#include "foundation/utils/StringExtentions.h"
#include "platform/assets/ManifestFiles.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Parlune::Tools {

using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

std::vector<std::string> ChapterData::Validate() const {
    std::vector<std::string> problems;
    for (const auto& [name, chapters] : _chapters) {
        if (chapters.size() <= 2) {
            problems.push_back("No chapters for npc: " + name);
        }
        // Spaces leave the character's name and hyphens the chapter's, so "Anna Lee" becomes
        // "AnnaLee" and "ANNA-LEE-CH1" becomes "ANNALEECH1", which contains it once letter case is
        // ignored.
        std::string bareName = name;
        std::erase(bareName, ' ');
        for (const auto& chapter : chapters) {
            if (!chapter) {
                problems.push_back("Missing chapter at npc: " + name);
                // An empty slot has no Name to compare, so the name check below must be skipped.
                continue;
            }
            std::string bareChapter = chapter->Name;
            std::erase(bareChapter, '-');
            if (!StringExtentions::CaseInsensitiveContains(bareChapter, bareName,
                                                           StringComparison::CurrentCultureIgnoreCase)) {
                problems.push_back("Possibly wrong chapters at npc: " + name);
            }
        }
    }
    for (const auto& problem : problems) {
        Engine::Log::Error(problem);
    }
    return problems;
}

std::shared_ptr<ChapterData> ChapterData::FromManifest(const Assets::ResourceLocation& location,
                                                       const std::filesystem::path& contentFolder) {
    const nlohmann::json manifest = Assets::ManifestFiles::ReadManifest(location.File);
    const Assets::ManifestFiles files(contentFolder, location.Address);
    // On a const json, operator[] with a missing key is undefined behaviour, so contains has to be
    // tested first.
    if (!manifest.contains("chapters") || !manifest["chapters"].is_object()) {
        throw std::runtime_error("chapter manifest '" + location.Address + "' has no \"chapters\" object");
    }
    ChapterMap chapters;
    for (const auto& [npcName, list] : manifest["chapters"].items()) {
        if (!list.is_array()) {
            throw std::runtime_error("chapter manifest '" + location.Address + "': the chapters of " + npcName +
                                     " must be a list");
        }
        // The search runs before any chapter file is read. The position it logs counts from 0, as
        // chapters do: a null in second place is chapter 1.
        const auto empty = std::find_if(list.begin(), list.end(), [](const auto& entry) { return entry.is_null(); });
        if (empty != list.end()) {
            // A character with a hole in its chapters would reach that chapter and be stuck there: left out,
            // it is dropped from the roster like any character without chapters.
            Engine::Log::Warning("chapter manifest '" + location.Address + "': chapter " +
                                 std::to_string(std::distance(list.begin(), empty)) + " of " + npcName + " is null; " +
                                 npcName + " is left out");
            continue;
        }
        Types::ChapterList stories;
        for (const auto& entry : list) {
            if (entry.is_string()) {
                const std::string file = entry.get<std::string>();
                // stem drops only the last extension, so "CH1.v2.json" would be named "CH1.v2".
                stories.push_back(files.ReadText(file, std::filesystem::path(file).stem().string()));
            } else if (entry.is_object() && entry.contains("file") && entry["file"].is_string() &&
                       entry.contains("name") && entry["name"].is_string()) {
                stories.push_back(files.ReadText(entry["file"].get<std::string>(), entry["name"].get<std::string>()));
            } else {
                throw std::runtime_error("chapter manifest '" + location.Address + "': a chapter of " + npcName +
                                         " is neither a file nor {\"name\", \"file\"}");
            }
        }
        // An empty list gets this far, unlike one with a null in it: the character is stored with
        // no chapters.
        chapters.emplace(npcName, std::move(stories));
    }
    return std::make_shared<ChapterData>(std::move(chapters));
}

void ChapterData::RegisterLoader(Assets::AssetStore& store, std::filesystem::path contentFolder) {
    // The loader owns its copy of the folder because it runs after this call has returned.
    store.RegisterLoader<ChapterData>(
        [contentFolder = std::move(contentFolder)](const Assets::ResourceLocation& location) {
            return FromManifest(location, contentFolder);
        });
}

} // namespace Parlune::Tools

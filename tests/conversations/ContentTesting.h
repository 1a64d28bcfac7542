#pragma once

#include "characters/photos/AvatarData.h"
#include "characters/photos/SmallAvatarData.h"
#include "characters/player/PlayerAvatarData.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ManifestFiles.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ink/Story.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Helpers of the test of the shipped sample content (content/): its catalogue, manifests and stories read as
// the game reads them.
namespace ContentTesting {

inline std::filesystem::path ContentFolder() {
    return std::filesystem::path(PARLUNE_SOURCE_DIR) / "content";
}

// A content file's JSON; an empty object when the file is missing or malformed (the tests that need it then
// fail on what they do not find, and the catalogue test reports the file itself).
inline nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(ContentFolder() / relative, std::ios::binary);
    if (!in) {
        return nlohmann::json::object();
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception&) {
        return nlohmann::json::object();
    }
}

inline std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}
inline std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}
// Position of `value` in `text` in any letter case, or npos.
inline size_t FindIgnoringCase(std::string_view text, std::string_view value) {
    return Lower(text).find(Lower(value));
}
inline bool ContainsIgnoringCase(std::string_view text, std::string_view value) {
    return FindIgnoringCase(text, value) != std::string::npos;
}
inline std::string TrimEnd(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

// One catalogue entry as the file states it (an address with several types gives one entry per type).
struct CatalogueEntry {
    std::string Address;
    std::string Type;
    std::string File;
};

inline std::vector<CatalogueEntry> ReadCatalogue() {
    std::vector<CatalogueEntry> entries;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    if (!catalogue.contains("assets") || !catalogue["assets"].is_object()) {
        return entries;
    }
    for (const auto& [address, value] : catalogue["assets"].items()) {
        const nlohmann::json list = value.is_array() ? value : nlohmann::json::array({value});
        for (const auto& entry : list) {
            entries.push_back({address, entry.value("type", std::string()), entry.value("file", std::string())});
        }
    }
    return entries;
}

// The image tables load through the game's own loaders.
inline void RegisterImageTableLoaders(Assets::AssetStore& store, const std::filesystem::path& contentFolder) {
    Parlune::Npc::AvatarData::RegisterLoader(store, contentFolder);
    Parlune::Npc::SmallAvatarData::RegisterLoader(store, contentFolder);
    Parlune::Player::PlayerAvatarData::RegisterLoader(store, contentFolder);
}

// Steps frames until the load is done (loads complete on a later frame; a few frames are plenty).
template <class Handle>
Handle Await(Handle handle) {
    for (int frame = 0; frame < 10 && !handle.IsDone(); ++frame) {
        Engine::FrameLoop::Step(0.02);
    }
    return handle;
}

enum class StoryKind { Chat, Date, Onboarding };

// A story of the catalogue, with what the game plays it as.
struct StoryCase {
    std::string Address; // its TextAsset address
    StoryKind Kind = StoryKind::Chat;
    std::string NpcName;   // chats: the character whose chapter list holds it (empty when none does)
    int ChapterIndex = -1; // chats: its place in that list, the StoryProgress that plays it
};

// How a failing case names itself.
inline void PrintTo(const StoryCase& story, std::ostream* out) {
    *out << story.Address;
}

inline std::string TestName(const std::string& address) {
    std::string name;
    for (char c : address) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// Every TextAsset of the catalogue: a date or the onboarding when a DatingData shares its address, else a
// chat chapter, placed by the chapter manifest (chapter names are the files' stems).
inline std::vector<StoryCase> Stories() {
    const auto entries = ReadCatalogue();
    std::set<std::string> dates;
    std::map<std::string, std::string> chapterFiles; // chapter name -> file, from the chapter manifest
    for (const auto& entry : entries) {
        if (entry.Type == "DatingData") {
            dates.insert(entry.Address);
        } else if (entry.Type == "ChapterData") {
            chapterFiles[entry.Address] = entry.File;
        }
    }
    std::map<std::string, std::pair<std::string, int>> places;
    for (const auto& [address, file] : chapterFiles) {
        const nlohmann::json manifest = ReadJson(file);
        if (!manifest.contains("chapters") || !manifest["chapters"].is_object()) {
            continue;
        }
        for (const auto& [npcName, list] : manifest["chapters"].items()) {
            for (int i = 0; list.is_array() && i < int(list.size()); ++i) {
                const auto& chapter = list[size_t(i)];
                const std::string name = chapter.is_string()
                                             ? std::filesystem::path(chapter.get<std::string>()).stem().string()
                                         : chapter.is_object() ? chapter.value("name", std::string())
                                                               : std::string();
                places[name] = {npcName, i};
            }
        }
    }
    std::vector<StoryCase> stories;
    for (const auto& entry : entries) {
        if (entry.Type != "TextAsset") {
            continue;
        }
        StoryCase story;
        story.Address = entry.Address;
        if (dates.count(entry.Address) != 0) {
            story.Kind = entry.Address == "Onboarding" ? StoryKind::Onboarding : StoryKind::Date;
        } else if (const auto place = places.find(entry.Address); place != places.end()) {
            story.NpcName = place->second.first;
            story.ChapterIndex = place->second.second;
        }
        stories.push_back(story);
    }
    return stories;
}

inline std::vector<StoryCase> StoriesOf(StoryKind kind, bool orOnboarding = false) {
    std::vector<StoryCase> found;
    for (auto& story : Stories()) {
        if (story.Kind == kind || (orOnboarding && story.Kind == StoryKind::Onboarding)) {
            found.push_back(story);
        }
    }
    return found;
}

// One play of a story to its end, as a player would: every line continued, a choice taken at every point.
struct StoryWalk {
    std::vector<std::string> Lines;                // continued lines, in order, as the runtime gives them
    std::vector<std::vector<std::string>> Offered; // the choice texts of every point met
    std::vector<int> Taken;                        // the index taken at each point
    std::string Error;                             // the runtime's message, when it threw
    bool Ended = false;                            // reached the end within the step bound

    std::string Path() const {
        std::string path = "choices taken:";
        for (size_t i = 0; i < Taken.size() && i < 40; ++i) {
            path += ' ' + std::to_string(Taken[i]);
        }
        if (Taken.size() > 40) {
            path += " ... (" + std::to_string(Taken.size()) + " in all)";
        }
        return path;
    }
};

// `pick` chooses an index below the number of choices offered. A step is one continue or one choice; a
// story that has not ended after `maxSteps` is taken to cycle.
inline StoryWalk Walk(std::string_view json, const std::function<int(size_t)>& pick, int32_t storySeed, int maxSteps) {
    StoryWalk walk;
    try {
        Ink::Story story(json);
        story.SetStorySeed(storySeed);
        for (int step = 0; step < maxSteps; ++step) {
            if (story.CanContinue()) {
                walk.Lines.push_back(story.Continue());
                continue;
            }
            const auto choices = story.CurrentChoices();
            if (choices.empty()) {
                walk.Ended = true;
                break;
            }
            std::vector<std::string> texts;
            for (const auto& choice : choices) {
                texts.push_back(choice.Text);
            }
            walk.Offered.push_back(texts);
            walk.Taken.push_back(pick(choices.size()));
            story.ChooseChoiceIndex(walk.Taken.back());
        }
    } catch (const std::exception& e) {
        walk.Error = e.what();
    }
    return walk;
}

// The seeds of the random walks (also the ink story seed of each walk, so that shuffles repeat too).
constexpr int32_t RANDOM_SEEDS[] = {1, 2, 3, 5, 8, 13, 21, 34};

// The walks every story is played on: choice 0 throughout, then a seeded random choice at every point.
inline std::vector<std::pair<std::string, StoryWalk>> Walks(std::string_view json, int maxSteps) {
    std::vector<std::pair<std::string, StoryWalk>> walks;
    const auto firstChoice = [](size_t) { return 0; };
    walks.emplace_back("choice 0", Walk(json, firstChoice, 0, maxSteps));
    for (int32_t seed : RANDOM_SEEDS) {
        std::mt19937 random{static_cast<uint32_t>(seed)};
        const auto randomChoice = [&random](size_t count) { return int(random() % count); };
        walks.emplace_back("seed " + std::to_string(seed), Walk(json, randomChoice, seed, maxSteps));
    }
    return walks;
}

// Every text of a compiled story ("^..." strings), reached or not: the lines and choice texts of branches
// that no walk happened to take.
inline void CollectTexts(const nlohmann::json& node, std::set<std::string>& texts) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text.size() > 1 && text[0] == '^') {
            texts.insert(text.substr(1));
        }
    } else if (node.is_array() || node.is_object()) {
        for (const auto& child : node) {
            CollectTexts(child, texts);
        }
    }
}

} // namespace ContentTesting

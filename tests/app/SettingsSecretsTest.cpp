#include "platform/engine/Settings.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Engine::Settings;

const fs::path ROOT = PARLUNE_SOURCE_DIR;

bool HasRule(const std::string& key) {
    return std::any_of(Settings::Rules().begin(), Settings::Rules().end(),
                       [&](const Settings::Rule& rule) { return rule.Key == key; });
}

bool IsObjectRule(const std::string& key) {
    return std::any_of(Settings::Rules().begin(), Settings::Rules().end(), [&](const Settings::Rule& rule) {
        return rule.Key == key && rule.Type == Settings::Kind::Object;
    });
}

// The dotted keys of the settings file's values; an object the rules read whole is one value.
void Leaves(const nlohmann::json& node, const std::string& prefix, std::set<std::string>& keys) {
    if (!node.is_object() || (!prefix.empty() && IsObjectRule(prefix))) {
        keys.insert(prefix);
        return;
    }
    for (const auto& [name, value] : node.items()) {
        Leaves(value, prefix.empty() ? name : prefix + "." + name, keys);
    }
}

std::set<std::string> Sections() {
    std::set<std::string> sections;
    for (const Settings::Rule& rule : Settings::Rules()) {
        sections.insert(std::string(rule.Key.substr(0, rule.Key.find('.'))));
    }
    std::ifstream in(ROOT / "app" / "settings.json");
    const nlohmann::json file = nlohmann::json::parse(in);
    for (const auto& [name, value] : file.items()) {
        sections.insert(name);
    }
    return sections;
}

// Every text in the game's sources that names a setting: "section.key" for a section of the settings.
std::set<std::string> KeysTheCodeNames() {
    const std::set<std::string> sections = Sections();
    static const std::regex LITERAL(R"x("([a-z][A-Za-z]*)\.([a-z][A-Za-z]*)")x");
    std::set<std::string> keys;
    for (const char* folder : {"app", "platform", "foundation", "characters", "conversations", "economy", "devtools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(ROOT / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), LITERAL), end; it != end; ++it) {
                // The stand-ins' record files share the sections' names ("ads.jsonl"); a file name is no setting.
                static const std::set<std::string> FILE_TYPES = {"json", "jsonl", "sav", "key", "png", "txt"};
                if (sections.contains((*it)[1]) && !FILE_TYPES.contains((*it)[2])) {
                    keys.insert((*it)[1].str() + "." + (*it)[2].str());
                }
            }
        }
    }
    return keys;
}

// Each setting is declared secret or plain in the one table of rules, so a new setting cannot slip into a log or
// a record because nobody thought about it: a key in the settings file or in the code without a rule fails here.
TEST(SettingsSecretsTest, EverySettingIsDeclaredSecretOrPlain) {
    std::ifstream in(ROOT / "app" / "settings.json");
    std::set<std::string> keys;
    Leaves(nlohmann::json::parse(in), "", keys);
    const std::set<std::string> read = KeysTheCodeNames();
    keys.insert(read.begin(), read.end());
    EXPECT_TRUE(read.contains("time.token")) << "the scan of the sources finds no setting the game reads";
    for (const std::string& key : keys) {
        EXPECT_TRUE(HasRule(key)) << "the setting \"" << key
                                  << "\" has no rule in Engine::Settings::Rules(): add it there, secret or plain";
    }
}

} // namespace

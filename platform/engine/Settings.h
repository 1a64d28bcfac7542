#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Deployment settings: app/settings.json, with environment overrides. A key "save.passPhrase" is
// overridden by the variable PARLUNE_SAVE_PASSPHRASE (prefix PARLUNE_, dots become underscores,
// upper case). Secret values are never logged; only their key names appear in messages.
//
// Each setting the game reads has a type and a range, declared in one table (Rules). Problems lists every
// value, from the file or from its environment override, that does not fit its rule, so that the game can
// refuse to start with a reason instead of silently running on a fallback (or on a number that overflows
// once it is turned into milliseconds).
class Settings {
public:
    // The settings file holds a few kilobytes, the purchase catalogue included.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;

    enum class Kind {
        Text,   // a JSON string; any text in the environment
        Flag,   // a JSON boolean; "true", "1", "false" or "0" in the environment
        Number, // a JSON number, or a decimal number in the environment, with Minimum < value <= Maximum
        Choice, // one of Choices
        Object, // a JSON object, read by its own reader (no environment override)
    };
    struct Rule {
        std::string_view Key;
        Kind Type = Kind::Text;
        double Minimum = 0.0; // Number: exclusive
        double Maximum = 0.0; // Number: inclusive
        bool Whole = false;   // Number: a whole number only
        std::vector<std::string_view> Choices;
        bool Secret = false;       // the value is never written into a message
        size_t Length = 0;         // Text: when not 0, exactly this many characters...
        std::string_view Alphabet; // ...each one of these
    };

    Settings() = default;
    explicit Settings(nlohmann::json values) : _values(std::move(values)) {}

    // The settings the running game uses. Empty until Load or Set is called.
    static Settings& Current();

    // Reads a JSON object from the file, which must be a regular file of at most MAX_FILE_BYTES nested no
    // deeper than Engine::BoundedJson allows. A missing file gives empty settings with a warning; any other
    // that cannot be read (a FIFO, a folder, too large, malformed, too deep) an error line naming the file,
    // and empty settings.
    static Settings FromFile(const std::filesystem::path& file);

    // Every setting the game reads, with its type and range.
    static const std::vector<Rule>& Rules();
    // One line per setting whose value does not fit its rule, naming the key, the value (unless secret),
    // where it came from and what is allowed. A setting that is not set is no problem: its reader falls back.
    std::vector<std::string> Problems() const;

    // Dotted keys walk nested objects: "time.endpoint" is {"time": {"endpoint": ...}}.
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<int64_t> GetInt(std::string_view key) const;
    std::optional<double> GetDouble(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    int64_t GetInt(std::string_view key, int64_t fallback) const;
    double GetDouble(std::string_view key, double fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    // The raw JSON at a key (no environment override), for structured settings such as catalogues.
    const nlohmann::json* GetJson(std::string_view key) const;

    // Sets a value in memory (tests, command-line options).
    void Set(std::string_view key, nlohmann::json value);

    static std::string EnvironmentName(std::string_view key);

private:
    std::optional<std::string> Environment(std::string_view key) const;
    // What is wrong with the value of the rule's key, or nothing.
    std::optional<std::string> Problem(const Rule& rule) const;

    nlohmann::json _values = nlohmann::json::object();
};

} // namespace Engine

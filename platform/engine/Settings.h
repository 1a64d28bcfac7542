#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Deployment settings: app/settings.json, with environment overrides. A key "save.passPhrase" is
// overridden by the variable PARLUNE_SAVE_PASSPHRASE (prefix PARLUNE_, dots become underscores,
// upper case). Values are never logged, because several are secrets; only key names appear in messages.
class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json values) : _values(std::move(values)) {}

    // The settings the running game uses. Empty until Load or Set is called.
    static Settings& Current();

    // Reads a JSON object from the file. A missing file gives empty settings with a warning;
    // a malformed one an error line naming the file, and empty settings.
    static Settings FromFile(const std::filesystem::path& file);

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

    nlohmann::json _values = nlohmann::json::object();
};

} // namespace Engine

#include "platform/engine/Settings.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace Engine {
namespace {

std::optional<double> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

Settings& Settings::Current() {
    static Settings current;
    static const bool registered = ProcessState::Register("Engine::Settings", [] { current = Settings(); });
    (void)registered;
    return current;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Warning("Settings file " + file.string() + " not found; using defaults");
        return Settings();
    }
    try {
        auto values = nlohmann::json::parse(in);
        if (!values.is_object()) {
            throw std::runtime_error("top level is not an object");
        }
        return Settings(std::move(values));
    } catch (const std::exception& e) {
        Log::Error("Settings file " + file.string() + " is malformed (" + e.what() + "); using defaults");
        return Settings();
    }
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "PARLUNE_";
    for (char c : key) {
        name += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::optional<std::string> Settings::Environment(std::string_view key) const {
    if (const char* value = std::getenv(EnvironmentName(key).c_str())) {
        return std::string(value);
    }
    return std::nullopt;
}

const nlohmann::json* Settings::GetJson(std::string_view key) const {
    const nlohmann::json* node = &_values;
    size_t start = 0;
    while (start <= key.size()) {
        const size_t dot = key.find('.', start);
        const std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!node->is_object()) {
            return nullptr;
        }
        const auto it = node->find(part);
        if (it == node->end()) {
            return nullptr;
        }
        node = &*it;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return node;
}

std::optional<std::string> Settings::GetString(std::string_view key) const {
    if (auto env = Environment(key)) {
        return env;
    }
    const auto* node = GetJson(key);
    if (node == nullptr || node->is_null()) {
        return std::nullopt;
    }
    return node->is_string() ? node->get<std::string>() : node->dump();
}

std::optional<double> Settings::GetDouble(std::string_view key) const {
    if (auto env = Environment(key)) {
        return ParseNumber(*env);
    }
    const auto* node = GetJson(key);
    if (node == nullptr || !node->is_number()) {
        return std::nullopt;
    }
    return node->get<double>();
}

std::optional<int64_t> Settings::GetInt(std::string_view key) const {
    if (auto env = Environment(key)) {
        const auto value = ParseNumber(*env);
        if (value && *value == static_cast<double>(static_cast<int64_t>(*value))) {
            return static_cast<int64_t>(*value);
        }
        return std::nullopt;
    }
    const auto* node = GetJson(key);
    if (node == nullptr || !node->is_number_integer()) {
        return std::nullopt;
    }
    return node->get<int64_t>();
}

std::optional<bool> Settings::GetBool(std::string_view key) const {
    if (auto env = Environment(key)) {
        if (*env == "1" || *env == "true") {
            return true;
        }
        if (*env == "0" || *env == "false") {
            return false;
        }
        return std::nullopt;
    }
    const auto* node = GetJson(key);
    if (node == nullptr || !node->is_boolean()) {
        return std::nullopt;
    }
    return node->get<bool>();
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return GetString(key).value_or(std::string(fallback));
}
int64_t Settings::GetInt(std::string_view key, int64_t fallback) const {
    return GetInt(key).value_or(fallback);
}
double Settings::GetDouble(std::string_view key, double fallback) const {
    return GetDouble(key).value_or(fallback);
}
bool Settings::GetBool(std::string_view key, bool fallback) const {
    return GetBool(key).value_or(fallback);
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    nlohmann::json* node = &_values;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        const std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        nlohmann::json& child = (*node)[part];
        if (!child.is_object()) {
            child = nlohmann::json::object();
        }
        node = &child;
        start = dot + 1;
    }
}

} // namespace Engine

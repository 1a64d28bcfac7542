/*
 * Records analytics events as JSON lines and keeps the player's opt-out flag in a separate state
 * file. The constructor restores the flag before an event can be logged, both LogEvent overloads
 * go through Record, which checks it, and SetOptOut changes it in memory and saves it. Events do
 * not depend on Initialize: they are recorded with or without an API key.
 */
#include "platform/services/analytics/ProductAnalytics.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

#include <memory>

namespace Services {

namespace {

constexpr const char* OPT_OUT_KEY = "optOut";

std::unique_ptr<ProductAnalytics>& GameInstance() {
    static std::unique_ptr<ProductAnalytics> instance;
    // The end of the process: the opt-out file stays.
    static const bool registered =
        Engine::ProcessState::Register("Services::ProductAnalytics", [] { instance.reset(); });
    (void)registered;
    return instance;
}

// The last return needs no test: Value has three alternatives, and text and int are ruled out by
// then.
nlohmann::ordered_json Typed(const ProductAnalytics::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return {{"type", "text"}, {"value", *text}};
    }
    if (const auto* number = std::get_if<int64_t>(&value)) {
        return {{"type", "int"}, {"value", *number}};
    }
    return {{"type", "bool"}, {"value", std::get<bool>(value)}};
}

} // namespace

ProductAnalytics& ProductAnalytics::DefaultInstance() {
    std::unique_ptr<ProductAnalytics>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<ProductAnalytics>(Engine::Application::PersistentDataPath());
    }
    return *instance;
}

ProductAnalytics::ProductAnalytics(const std::filesystem::path& dataFolder)
    : _recorder(dataFolder / RECORD_FILENAME, "product analytics"),
      _state(dataFolder / STATE_FILENAME, "product analytics state file", "the player counts as not opted out") {
    const std::optional<nlohmann::json> document = _state.Load();
    if (!document) {
        return;
    }
    const auto found = document->find(OPT_OUT_KEY);
    // find() also gives end() for a document that is not an object, so this test covers a wrong
    // document, a missing flag and a flag stored as text; _optOut then stays false.
    if (found == document->end() || !found->is_boolean()) {
        _state.SetAside("it holds no opt-out flag");
        return;
    }
    _optOut = found->get<bool>();
}

void ProductAnalytics::Initialize(const std::string& apiKey) {
    _initialized = !apiKey.empty();
    _recorder.Record({{"call", "init"}, {"apiKey", apiKey.empty() ? "missing" : "configured"}});
    if (apiKey.empty()) {
        Engine::Log::Warning("Product analytics has no API key: its events are recorded but would not be sent");
    }
}

void ProductAnalytics::LogEvent(const std::string& name, const Properties& properties) {
    Record(name, &properties);
}

void ProductAnalytics::LogEvent(const std::string& name) {
    Record(name, nullptr);
}

void ProductAnalytics::Record(const std::string& name, const Properties* properties) {
    if (_optOut) {
        return;
    }
    nlohmann::ordered_json line = {{"call", "event"}, {"name", name}};
    // A null pointer leaves the "properties" field out, while an empty list writes an empty array.
    if (properties != nullptr) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [key, value] : *properties) {
            // An array of entries, unlike an object, keeps repeated names. The pair ("level", 3)
            // becomes name "level", type "int", value 3.
            nlohmann::ordered_json entry = {{"name", key}};
            entry.update(Typed(value));
            list.push_back(std::move(entry));
        }
        line["properties"] = std::move(list);
    }
    _recorder.Record(line);
    if (_logging) {
        Engine::Log::Info("Product analytics event \"" + name + "\"");
    }
}

void ProductAnalytics::SetOptOut(bool optOut) {
    _optOut = optOut;
    // Written directly to the recorder, since Record would drop it once _optOut is true.
    _recorder.Record({{"call", "optOut"}, {"value", optOut}});
    _state.Save(nlohmann::ordered_json{{OPT_OUT_KEY, optOut}});
}

} // namespace Services

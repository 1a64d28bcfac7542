/*
 * Turns each tracked event into one JSON line of a record file. Instance() creates the object on
 * first use in the persistent data folder, and a hook registered with Engine::ProcessState
 * destroys it.
 */
#include "platform/services/analytics/Attribution.h"

#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"

#include <memory>

namespace Services {

namespace {

std::unique_ptr<Attribution>& GameInstance() {
    static std::unique_ptr<Attribution> instance;
    static const bool registered = Engine::ProcessState::Register("Services::Attribution", [] { instance.reset(); });
    (void)registered;
    return instance;
}

} // namespace

Attribution& Attribution::Instance() {
    std::unique_ptr<Attribution>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<Attribution>(Engine::Application::PersistentDataPath());
    }
    return *instance;
}

Attribution::Attribution(const std::filesystem::path& dataFolder)
    : _recorder(dataFolder / RECORD_FILENAME, "attribution") {}

void Attribution::TrackEvent(const AttributionEvent& event) {
    nlohmann::ordered_json partner = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.PartnerParameters()) {
        // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 is written
        // as a=3, b=2.
        partner[key] = value;
    }
    nlohmann::ordered_json line = {{"call", "track"},
                                   {"token", event.Token().empty() ? "missing" : "configured"},
                                   {"partnerParameters", std::move(partner)}};
    // This tests whether a revenue was set, not its amount: 0 is still written with its currency.
    if (event.Revenue()) {
        line["revenue"] = *event.Revenue();
        line["currency"] = event.Currency();
    }
    _recorder.Record(line);
}

} // namespace Services

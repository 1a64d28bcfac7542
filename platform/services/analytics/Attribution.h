#pragma once

#include "platform/services/ActivityRecorder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Services {

// One event for the attribution service, made from the dashboard's event token.
class AttributionEvent {
public:
    explicit AttributionEvent(std::string token) : _token(std::move(token)) {}

    void AddPartnerParameter(std::string key, std::string value) {
        _partnerParameters.emplace_back(std::move(key), std::move(value));
    }
    // The amount with its ISO 4217 currency code.
    void SetRevenue(double amount, std::string currency) {
        _revenue = amount;
        _currency = std::move(currency);
    }

    const std::string& Token() const { return _token; }
    const std::vector<std::pair<std::string, std::string>>& PartnerParameters() const { return _partnerParameters; }
    const std::optional<double>& Revenue() const { return _revenue; }
    const std::string& Currency() const { return _currency; }

private:
    std::string _token;
    std::vector<std::pair<std::string, std::string>> _partnerParameters;
    std::optional<double> _revenue;
    std::string _currency;
};

// The attribution stand-in: every tracked event is one line of RECORD_FILENAME with its partner parameters in
// order, its revenue and currency. The event token is a secret of the dashboard: only whether it was set is
// recorded. Nothing else (no receipt) ever reaches it. Main thread only.
class Attribution {
public:
    static constexpr const char* RECORD_FILENAME = "attribution.jsonl";

    // The service the game uses (its record in the persistent data folder); forgotten with the process.
    static Attribution& Instance();

    explicit Attribution(const std::filesystem::path& dataFolder);

    void TrackEvent(const AttributionEvent& event);

private:
    ActivityRecorder _recorder;
};

} // namespace Services

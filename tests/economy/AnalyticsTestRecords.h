#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace EconomyTesting {

// The lines of a stand-in's JSON-lines record, without their time; empty when there is no record.
inline std::vector<nlohmann::ordered_json> RecordLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line);
        parsed.erase("time");
        lines.push_back(std::move(parsed));
    }
    return lines;
}

// The product-analytics events recorded, as {"name": ..., "properties": [...]} (no properties key for an event
// sent without a map).
inline std::vector<nlohmann::ordered_json> AnalyticsEvents(const std::filesystem::path& folder) {
    std::vector<nlohmann::ordered_json> events;
    for (nlohmann::ordered_json& line : RecordLines(folder / "analytics.jsonl")) {
        if (line["call"] == "event") {
            line.erase("call");
            events.push_back(std::move(line));
        }
    }
    return events;
}

inline size_t CountNamed(const std::vector<nlohmann::ordered_json>& events, const std::string& name) {
    size_t count = 0;
    for (const auto& event : events) {
        count += event.value("name", "") == name ? 1 : 0;
    }
    return count;
}

} // namespace EconomyTesting

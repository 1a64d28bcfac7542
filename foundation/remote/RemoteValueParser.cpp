/*
 * Reads the JSON text of remote keys into plain values. The Parse methods share one path:
 * ParseJson turns the text into a document, the outer shape is checked, and the members are
 * converted by ToInt or ToFloat. Those two throw on a wrong type; the Parse methods catch that and
 * return nothing, so one bad member rejects the whole text and no half-read result gets out.
 * RemoteNpcData calls FindMember and ToInt directly and lets the exception pass to its own caller.
 */
#include "foundation/remote/RemoteValueParser.h"

#include "platform/engine/AsciiCase.h"
#include "platform/engine/BoundedJson.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace Parlune::Remote {
namespace {

using json = nlohmann::ordered_json;

std::optional<json> ParseJson(std::string_view text) {
    json value = Engine::BoundedJson::Parse<json>(text);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

int IntMember(const json& object, std::string_view name) {
    const json* member = RemoteValueParser::FindMember(object, name);
    // Null has to be turned into 0 before the conversion, because ToInt throws on it.
    return member == nullptr || member->is_null() ? 0 : RemoteValueParser::ToInt(*member, name);
}

float FloatMember(const json& object, std::string_view name) {
    const json* member = RemoteValueParser::FindMember(object, name);
    return member == nullptr || member->is_null() ? 0.0f : RemoteValueParser::ToFloat(*member, name);
}

} // namespace

const json* RemoteValueParser::FindMember(const json& object, std::string_view name) {
    if (!object.is_object()) {
        return nullptr;
    }
    // An exact name wins over one that differs in case: asked for "Time", {"time": 5, "Time": 9}
    // gives 9. Without an exact match the first match in document order is taken. The pointer
    // leads into the object, so it must not outlive it.
    const auto exact = object.find(name);
    if (exact != object.end()) {
        return &*exact;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (Engine::AsciiCase::Equals(it.key(), name)) {
            return &*it;
        }
    }
    return nullptr;
}

int RemoteValueParser::ToInt(const json& value, std::string_view what) {
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(number);
        }
    }
    // Floats end here even when they are whole, so 5.0 throws just as "5" and null do.
    throw std::runtime_error(std::string(what) + " is not a whole number");
}

float RemoteValueParser::ToFloat(const json& value, std::string_view what) {
    // Whole numbers pass too: 18 reads as 18.0f.
    if (!value.is_number()) {
        throw std::runtime_error(std::string(what) + " is not a number");
    }
    return value.get<float>();
}

std::optional<std::map<int, int>> RemoteValueParser::ParseIndexObject(std::string_view text) {
    const auto value = ParseJson(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    std::map<int, int> entries;
    try {
        for (auto it = value->begin(); it != value->end(); ++it) {
            const std::string& name = it.key();
            int index = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
            // The number has to use up the whole name: "12" passes, while "1x", " 1" and "+1" do
            // not. "-1" does pass, so an index may be negative.
            if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
                return std::nullopt;
            }
            // Different spellings can mean one index: {"1": 5, "01": 7} yields 1 twice, emplace
            // refuses the second and the whole text is rejected.
            if (!entries.emplace(index, ToInt(it.value(), name)).second) {
                return std::nullopt;
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return entries;
}

std::optional<RemoteTimeGem> RemoteValueParser::ParseTimeGem(std::string_view text) {
    const auto value = ParseJson(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    try {
        // An object with neither member is still accepted and gives {0, 0}, so the caller cannot
        // tell it from explicit zeros.
        return RemoteTimeGem{IntMember(*value, "Time"), IntMember(*value, "GemCount")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<TypingData> RemoteValueParser::ParseTypingData(std::string_view text) {
    const auto value = ParseJson(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    try {
        return TypingData{FloatMember(*value, "Delay"), FloatMember(*value, "SymbolsPerSecond")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<DeliveryElement>> RemoteValueParser::ParseDeliveryElements(std::string_view text) {
    const auto value = ParseJson(text);
    if (!value || !value->is_array()) {
        return std::nullopt;
    }
    std::vector<DeliveryElement> elements;
    try {
        for (const json& element : *value) {
            if (!element.is_object()) {
                return std::nullopt;
            }
            // The braces fill DeliveryElement by position, so these three must stay in the order
            // of its fields.
            elements.push_back({IntMember(element, "Id"), IntMember(element, "Price"), IntMember(element, "Time")});
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return elements;
}

std::optional<PhotoPriceList> RemoteValueParser::ParsePhotoPrices(std::string_view text) {
    const auto value = ParseJson(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    PhotoPriceList prices;
    try {
        for (auto it = value->begin(); it != value->end(); ++it) {
            // The key stays text, so "01" and "1" are separate entries.
            prices.emplace_back(it.key(), ToInt(it.value(), it.key()));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return prices;
}

} // namespace Parlune::Remote

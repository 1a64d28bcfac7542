/*
 * Converts typed save values to the JSON a save file holds and back, and to short text for log
 * lines. A factory pairs a SaveType tag with its storage; ToJson switches on the tag to pick that
 * storage, and Encode gives the text. FromJson goes the other way: it looks the tag up in the same
 * name table, checks the shape of the value, and only then builds a SaveValue. Several kinds share
 * one storage type, so the tag, not the storage, tells an int from an enum.
 */
#include "platform/save/SaveValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <openssl/evp.h>
#include <utility>

namespace Save {

namespace {

// Both lookups walk this one table, so writing and reading agree on the tags. Changing a name
// makes entries already saved under the old one unreadable, and a kind left out would be written
// as "unknown", which FromJson refuses.
constexpr std::array<std::pair<SaveType, std::string_view>, 12> TYPE_NAMES{{
    {SaveType::Int, "int"},
    {SaveType::Bool, "bool"},
    {SaveType::Float, "float"},
    {SaveType::Text, "text"},
    {SaveType::DateTime, "datetime"},
    {SaveType::Enum, "enum"},
    {SaveType::TextIntMap, "map<text,int>"},
    {SaveType::IntIntMap, "map<int,int>"},
    {SaveType::TextEnumMap, "map<text,enum>"},
    {SaveType::IntEnumMap, "map<int,enum>"},
    {SaveType::Records, "records"},
    {SaveType::Image, "image"},
}};

bool IsTextMap(SaveType type) {
    return type == SaveType::TextIntMap || type == SaveType::TextEnumMap;
}
bool IsIntMap(SaveType type) {
    return type == SaveType::IntIntMap || type == SaveType::IntEnumMap;
}

// Unsigned numbers are tested first because is_number_integer is true for them too, and
// get<int64_t> would wrap a huge one: 18446744073709551615 would pass as -1. 2147483647 is
// accepted, 2147483648 is not, and 1.0 is refused because it is stored as a float.
std::optional<int32_t> ReadInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v <= uint64_t(std::numeric_limits<int32_t>::max())) {
            return int32_t(v);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto v = value.get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            return int32_t(v);
        }
    }
    return std::nullopt;
}

// JSON has no NaN or infinities; those are written as texts so that every float survives.
nlohmann::json WriteFloat(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Widening to double is exact, so the cast back in ReadFloat returns the same float: 0.1f is
    // written as 0.10000000149011612 and reads as 0.1f.
    return double(value);
}

std::optional<float> ReadFloat(const nlohmann::json& value) {
    if (value.is_number()) {
        return float(value.get<double>());
    }
    // Comparing with a text is simply false for a bool, null or list, so those fall through to
    // nullopt.
    if (value == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (value == "Infinity") {
        return std::numeric_limits<float>::infinity();
    }
    if (value == "-Infinity") {
        return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    // Every three bytes, or part of three, take four characters: 4 bytes give 4 * ((4 + 2) / 3) =
    // 8. EVP_EncodeBlock also writes a closing zero byte, which lands on the string's own
    // terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), int(bytes.size()));
    out.resize(size_t(written));
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Four characters hold at most three bytes. "QQ==" gets room for 3, EVP_DecodeBlock reports 3,
    // the two padding signs come off and one byte, 'A', is left.
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    out.resize(size_t(written) - padding);
    return out;
}

} // namespace

std::string_view SaveTypeName(SaveType type) {
    for (const auto& [t, name] : TYPE_NAMES) {
        if (t == type) {
            return name;
        }
    }
    return "unknown";
}

std::optional<SaveType> SaveTypeFromName(std::string_view name) {
    for (const auto& [t, n] : TYPE_NAMES) {
        if (n == name) {
            return t;
        }
    }
    return std::nullopt;
}

// The private constructor deduces the variant alternative from the argument, so each factory must
// pass exactly the type that ToJson asks std::get for; with another type that std::get would
// throw.
SaveValue SaveValue::Int(int32_t value) {
    return SaveValue(SaveType::Int, value);
}
SaveValue SaveValue::Bool(bool value) {
    return SaveValue(SaveType::Bool, value);
}
SaveValue SaveValue::Float(float value) {
    return SaveValue(SaveType::Float, value);
}
SaveValue SaveValue::Text(std::string value) {
    return SaveValue(SaveType::Text, std::move(value));
}
SaveValue SaveValue::Date(Engine::DateTime value) {
    return SaveValue(SaveType::DateTime, value);
}
SaveValue SaveValue::Enum(int32_t value) {
    return SaveValue(SaveType::Enum, value);
}
SaveValue SaveValue::TextIntMap(TextIntMapType value) {
    return SaveValue(SaveType::TextIntMap, std::move(value));
}
SaveValue SaveValue::IntIntMap(IntIntMapType value) {
    return SaveValue(SaveType::IntIntMap, std::move(value));
}
SaveValue SaveValue::TextEnumMap(TextIntMapType value) {
    return SaveValue(SaveType::TextEnumMap, std::move(value));
}
SaveValue SaveValue::IntEnumMap(IntIntMapType value) {
    return SaveValue(SaveType::IntEnumMap, std::move(value));
}
SaveValue SaveValue::Image(ImageData value) {
    return SaveValue(SaveType::Image, std::move(value));
}

SaveValue SaveValue::Records(nlohmann::json records) {
    if (!records.is_array()) {
        // A single object becomes a list of one and null becomes [null], so the storage is an
        // array, which FromJson insists on.
        records = nlohmann::json::array({std::move(records)});
    }
    return SaveValue(SaveType::Records, std::move(records));
}

const SaveValue::TextIntMapType* SaveValue::AsTextMap(SaveType kind) const {
    // Both text maps use the same variant alternative, so asking a TextIntMap for TextEnumMap has
    // to fail on the tag; std::get_if alone would hand it over.
    return _type == kind && IsTextMap(kind) ? std::get_if<TextIntMapType>(&_value) : nullptr;
}

const SaveValue::IntIntMapType* SaveValue::AsIntMap(SaveType kind) const {
    return _type == kind && IsIntMap(kind) ? std::get_if<IntIntMapType>(&_value) : nullptr;
}

std::string SaveValue::ToString() const {
    switch (_type) {
    case SaveType::Bool:
        return *AsBool() ? "True" : "False";
    case SaveType::Float: {
        // 32 characters are enough for the shortest form of a float. NaN comes out as "nan" here,
        // not as the "NaN" of the file form.
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, *AsFloat()).ptr; // shortest: 0.1f is "0.1"
        return std::string(text, end);
    }
    case SaveType::Text:
        return *AsText();
    case SaveType::DateTime:
        return AsDateTime()->ToIso8601();
    case SaveType::Image:
        return "image " + AsImage()->Name;
    default: {
        auto value = ToJson()["value"];
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    }
}

nlohmann::json SaveValue::ToJson() const {
    nlohmann::json value;
    switch (_type) {
    case SaveType::Int:
    case SaveType::Enum:
        value = std::get<int32_t>(_value);
        break;
    case SaveType::Bool:
        value = std::get<bool>(_value);
        break;
    case SaveType::Float:
        value = WriteFloat(std::get<float>(_value));
        break;
    case SaveType::Text:
        value = std::get<std::string>(_value);
        break;
    case SaveType::DateTime:
        value = std::get<Engine::DateTime>(_value).Ticks();
        break;
    case SaveType::TextIntMap:
    case SaveType::TextEnumMap:
        // Set before the loop so that an empty map is written as {}; a value left null would be
        // refused by FromJson.
        value = nlohmann::json::object();
        for (const auto& [k, v] : std::get<TextIntMapType>(_value)) {
            value[k] = v;
        }
        break;
    case SaveType::IntIntMap:
    case SaveType::IntEnumMap:
        // JSON object keys are texts; an int map is kept as [key, value] pairs so that keys stay numbers.
        value = nlohmann::json::array();
        for (const auto& [k, v] : std::get<IntIntMapType>(_value)) {
            // The first element is a number, so the braces make an array such as [7,3] and not an
            // object member.
            value.push_back({k, v});
        }
        break;
    case SaveType::Records:
        value = std::get<nlohmann::json>(_value);
        break;
    case SaveType::Image: {
        const auto& image = std::get<ImageData>(_value);
        value = {{"name", image.Name}, {"bytes", Base64Encode(image.Bytes)}};
        break;
    }
    }
    return {{"type", SaveTypeName(_type)}, {"value", std::move(value)}};
}

std::string SaveValue::Encode() const {
    if (_type != SaveType::Records) {
        return ToJson().dump();
    }
    // nlohmann::json keeps object keys sorted, so ToJson().dump() puts type before value too and
    // the text comes out the same. The tag is spelled out here and has to match its entry in
    // TYPE_NAMES.
    return "{\"type\":\"records\",\"value\":" + std::get<nlohmann::json>(_value).dump() + "}";
}

std::optional<SaveValue> SaveValue::FromJson(const nlohmann::json& entry) {
    // contains has to come before entry["type"], since operator[] on a const object requires the
    // key to exist; the string test in turn guards get_ref, which throws on another type.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string()) {
        return std::nullopt;
    }
    auto type = SaveTypeFromName(entry["type"].get_ref<const std::string&>());
    if (!type) {
        return std::nullopt;
    }
    const nlohmann::json& value = entry["value"];
    switch (*type) {
    case SaveType::Int:
    case SaveType::Enum:
        if (auto v = ReadInt32(value)) {
            return SaveValue(*type, *v);
        }
        return std::nullopt;
    case SaveType::Bool:
        if (value.is_boolean()) {
            return Bool(value.get<bool>());
        }
        return std::nullopt;
    case SaveType::Float:
        if (auto v = ReadFloat(value)) {
            return Float(*v);
        }
        return std::nullopt;
    case SaveType::Text:
        if (value.is_string()) {
            return Text(value.get<std::string>());
        }
        return std::nullopt;
    case SaveType::DateTime:
        // An unsigned number too large for int64_t comes out negative from get<int64_t>, so the
        // lower bound refuses it along with real negatives.
        if (value.is_number_integer() && value.get<int64_t>() >= 0 &&
            value.get<int64_t>() <= Engine::DateTime::MAX_TICKS) {
            return Date(Engine::DateTime(value.get<int64_t>()));
        }
        return std::nullopt;
    case SaveType::TextIntMap:
    case SaveType::TextEnumMap: {
        if (!value.is_object()) {
            return std::nullopt;
        }
        TextIntMapType map;
        for (const auto& [k, v] : value.items()) {
            auto number = ReadInt32(v);
            if (!number) {
                return std::nullopt;
            }
            map.emplace(k, *number);
        }
        return SaveValue(*type, std::move(map));
    }
    case SaveType::IntIntMap:
    case SaveType::IntEnumMap: {
        if (!value.is_array()) {
            return std::nullopt;
        }
        IntIntMapType map;
        for (const auto& pair : value) {
            if (!pair.is_array() || pair.size() != 2) {
                return std::nullopt;
            }
            auto k = ReadInt32(pair[0]);
            auto v = ReadInt32(pair[1]);
            if (!k || !v) {
                return std::nullopt;
            }
            // Of two pairs with the same key the later wins: [[1,5],[1,6]] gives 1 -> 6.
            map[*k] = *v;
        }
        return SaveValue(*type, std::move(map));
    }
    case SaveType::Records:
        // Unlike the Records factory, which wraps a lone value, reading insists on an array. The
        // elements themselves are not looked at.
        if (value.is_array()) {
            return SaveValue(SaveType::Records, value);
        }
        return std::nullopt;
    case SaveType::Image: {
        if (!value.is_object() || !value.contains("name") || !value["name"].is_string() || !value.contains("bytes") ||
            !value["bytes"].is_string()) {
            return std::nullopt;
        }
        auto bytes = Base64Decode(value["bytes"].get<std::string>());
        if (!bytes) {
            return std::nullopt;
        }
        return Image(ImageData{value["name"].get<std::string>(), std::move(*bytes)});
    }
    }
    return std::nullopt;
}

} // namespace Save

#pragma once

#include "platform/engine/DateTime.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Save {

// The kinds of value a save file holds. A read names the kind it expects; a stored value of another kind
// is a failed read, so an int never reads back as a float and a map to ints never as a map to an enumeration.
enum class SaveType {
    Int,         // 32-bit signed whole number
    Bool,        //
    Float,       // single precision, NaN and infinities included
    Text,        // UTF-8 text (the story and chat states are JSON texts)
    DateTime,    // Engine::DateTime, exact tick count
    Enum,        // an enumeration member by its underlying value
    TextIntMap,  // text -> int
    IntIntMap,   // int -> int
    TextEnumMap, // text -> enumeration member
    IntEnumMap,  // int -> enumeration member
    Records,     // ordered list of records, each as the record's own JSON
    Image,       // picture from earlier versions; read only
};

// The tag written in the file for each kind ("int", "map<int,enum>", ...), and back.
std::string_view SaveTypeName(SaveType type);
std::optional<SaveType> SaveTypeFromName(std::string_view name);

// A picture as earlier versions saved it: the picture's asset name and its encoded image bytes.
struct ImageData {
    std::string Name;
    std::vector<uint8_t> Bytes;
    bool operator==(const ImageData&) const = default;
};

// One typed value of a save file. Copyable and cheap to move; records are kept as JSON so that the store
// needs no knowledge of the game's record types (SaveTraits converts them).
class SaveValue {
public:
    using TextIntMapType = std::map<std::string, int32_t>;
    using IntIntMapType = std::map<int32_t, int32_t>;

    SaveValue() = default; // an Int of 0
    static SaveValue Int(int32_t value);
    static SaveValue Bool(bool value);
    static SaveValue Float(float value);
    static SaveValue Text(std::string value);
    static SaveValue Date(Engine::DateTime value);
    static SaveValue Enum(int32_t value);
    static SaveValue TextIntMap(TextIntMapType value);
    static SaveValue IntIntMap(IntIntMapType value);
    static SaveValue TextEnumMap(TextIntMapType value);
    static SaveValue IntEnumMap(IntIntMapType value);
    // A JSON array, one element per record. Anything else is stored as an array holding it.
    static SaveValue Records(nlohmann::json records);
    // Pictures are only ever read; the store refuses to write one (see SaveStore::Write).
    static SaveValue Image(ImageData value);

    SaveType Type() const { return _type; }

    // Each accessor answers only for its own kinds and gives nullptr otherwise.
    const int32_t* AsInt() const { return _type == SaveType::Int ? std::get_if<int32_t>(&_value) : nullptr; }
    const int32_t* AsEnum() const { return _type == SaveType::Enum ? std::get_if<int32_t>(&_value) : nullptr; }
    const bool* AsBool() const { return std::get_if<bool>(&_value); }
    const float* AsFloat() const { return std::get_if<float>(&_value); }
    const std::string* AsText() const { return std::get_if<std::string>(&_value); }
    const Engine::DateTime* AsDateTime() const { return std::get_if<Engine::DateTime>(&_value); }
    const TextIntMapType* AsTextMap(SaveType kind) const;
    const IntIntMapType* AsIntMap(SaveType kind) const;
    const nlohmann::json* AsRecords() const { return std::get_if<nlohmann::json>(&_value); }
    const ImageData* AsImage() const { return std::get_if<ImageData>(&_value); }

    // The value's text for log lines ("True", "12", "2026-01-05T10:00:00.0000000Z", a map or list as JSON).
    std::string ToString() const;

    // The file form {"type": "<tag>", "value": ...}. FromJson gives nullopt for anything malformed
    // (unknown tag, a value of the wrong shape, a whole number outside 32 bits).
    nlohmann::json ToJson() const;
    // ToJson().dump(), without copying a list of records on the way. Throws nlohmann::json::exception
    // for a text that is not UTF-8.
    std::string Encode() const;
    static std::optional<SaveValue> FromJson(const nlohmann::json& entry);

    bool operator==(const SaveValue&) const = default;

private:
    using Storage = std::variant<int32_t, bool, float, std::string, Engine::DateTime, TextIntMapType, IntIntMapType,
                                 nlohmann::json, ImageData>;
    // Built in place: moving a whole variant into place trips false warnings in g++ 12.
    template <class T>
    SaveValue(SaveType type, T value) : _type(type), _value(std::in_place_type<T>, std::move(value)) {}

    SaveType _type = SaveType::Int;
    Storage _value = int32_t{0};
};

} // namespace Save

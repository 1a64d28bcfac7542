#pragma once

#include "platform/engine/DateTime.h"
#include "platform/save/SaveValue.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Save {

// Maps the game's value types onto SaveValue. A type the store cannot keep fails to compile.
//   int32_t, bool, float, std::string, Engine::DateTime, any enumeration (by its underlying value),
//   std::map<std::string, int32_t | enum>, std::map<int32_t, int32_t | enum>,
//   std::vector<Record> for any Record with nlohmann to_json/from_json (an ordered list of records),
//   ImageData (read only: FromValue works, ToValue does not exist).
// FromValue gives nullopt when the stored kind differs or a record does not parse.
template <class T, class Enable = void>
struct SaveTraits;

template <>
struct SaveTraits<int32_t> {
    static SaveValue ToValue(int32_t v) { return SaveValue::Int(v); }
    static std::optional<int32_t> FromValue(const SaveValue& v) {
        if (auto p = v.AsInt()) {
            return *p;
        }
        return std::nullopt;
    }
};

template <>
struct SaveTraits<bool> {
    static SaveValue ToValue(bool v) { return SaveValue::Bool(v); }
    static std::optional<bool> FromValue(const SaveValue& v) {
        if (auto p = v.AsBool()) {
            return *p;
        }
        return std::nullopt;
    }
};

template <>
struct SaveTraits<float> {
    static SaveValue ToValue(float v) { return SaveValue::Float(v); }
    static std::optional<float> FromValue(const SaveValue& v) {
        if (auto p = v.AsFloat()) {
            return *p;
        }
        return std::nullopt;
    }
};

template <>
struct SaveTraits<std::string> {
    static SaveValue ToValue(std::string v) { return SaveValue::Text(std::move(v)); }
    static std::optional<std::string> FromValue(const SaveValue& v) {
        if (auto p = v.AsText()) {
            return *p;
        }
        return std::nullopt;
    }
};

template <>
struct SaveTraits<Engine::DateTime> {
    static SaveValue ToValue(Engine::DateTime v) { return SaveValue::Date(v); }
    static std::optional<Engine::DateTime> FromValue(const SaveValue& v) {
        if (auto p = v.AsDateTime()) {
            return *p;
        }
        return std::nullopt;
    }
};

template <class E>
struct SaveTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(sizeof(E) <= sizeof(int32_t), "an enumeration is saved as a 32-bit value");
    static SaveValue ToValue(E v) { return SaveValue::Enum(int32_t(v)); }
    static std::optional<E> FromValue(const SaveValue& v) {
        if (auto p = v.AsEnum()) {
            return E(*p);
        }
        return std::nullopt;
    }
};

// Maps to whole numbers or to enumeration members; the two are different kinds on disk.
template <class K, class V>
struct SaveTraits<std::map<K, V>, std::enable_if_t<(std::is_same_v<K, std::string> || std::is_same_v<K, int32_t>)&&(
                                      std::is_same_v<V, int32_t> || std::is_enum_v<V>)>> {
    static constexpr bool TEXT_KEYS = std::is_same_v<K, std::string>;
    static constexpr SaveType KIND = TEXT_KEYS ? (std::is_enum_v<V> ? SaveType::TextEnumMap : SaveType::TextIntMap)
                                               : (std::is_enum_v<V> ? SaveType::IntEnumMap : SaveType::IntIntMap);
    using Stored = std::conditional_t<TEXT_KEYS, SaveValue::TextIntMapType, SaveValue::IntIntMapType>;

    static SaveValue ToValue(const std::map<K, V>& map) {
        Stored stored;
        for (const auto& [k, v] : map) {
            stored.emplace_hint(stored.end(), k, int32_t(v));
        }
        if constexpr (KIND == SaveType::TextIntMap) {
            return SaveValue::TextIntMap(std::move(stored));
        } else if constexpr (KIND == SaveType::TextEnumMap) {
            return SaveValue::TextEnumMap(std::move(stored));
        } else if constexpr (KIND == SaveType::IntIntMap) {
            return SaveValue::IntIntMap(std::move(stored));
        } else {
            return SaveValue::IntEnumMap(std::move(stored));
        }
    }
    static std::optional<std::map<K, V>> FromValue(const SaveValue& v) {
        const Stored* stored = nullptr;
        if constexpr (TEXT_KEYS) {
            stored = v.AsTextMap(KIND);
        } else {
            stored = v.AsIntMap(KIND);
        }
        if (!stored) {
            return std::nullopt;
        }
        std::map<K, V> map;
        for (const auto& [k, value] : *stored) {
            map.emplace_hint(map.end(), k, V(value));
        }
        return map;
    }
};

// An ordered list of records, each converted by the record type's own nlohmann to_json / from_json.
template <class R>
struct SaveTraits<std::vector<R>, std::enable_if_t<!std::is_arithmetic_v<R>>> {
    static SaveValue ToValue(const std::vector<R>& records) { return SaveValue::Records(nlohmann::json(records)); }
    static std::optional<std::vector<R>> FromValue(const SaveValue& v) {
        const nlohmann::json* json = v.AsRecords();
        if (!json) {
            return std::nullopt;
        }
        try {
            return json->get<std::vector<R>>();
        } catch (const std::exception&) { // a record that does not parse is a failed read
            return std::nullopt;
        }
    }
};

// Pictures of earlier versions are read, never written.
template <>
struct SaveTraits<ImageData> {
    static std::optional<ImageData> FromValue(const SaveValue& v) {
        if (auto p = v.AsImage()) {
            return *p;
        }
        return std::nullopt;
    }
};

} // namespace Save

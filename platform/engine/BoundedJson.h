#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

// Reads JSON that comes from outside the program (save files, the remote configuration and its cache, the
// settings file, the services' state files, HTTP replies) with a bound on how deeply it nests.
//
// Parsing itself would survive any depth, but everything that walks the document afterwards (writing it
// back out, copying a value, our own readers) recurses once per level: a few hundred kilobytes of "[" are
// enough to overflow the stack. Nothing the game writes or reads nests more than a handful of levels, so a
// document deeper than the limit is refused before it is parsed, like any other damaged text.
class BoundedJson {
public:
    // Far above the game's own documents (a save file nests 2 levels, the remote configuration 4), far
    // below what a stack of recursive walks can take.
    static constexpr int MAX_DEPTH = 64;

    // The deepest nesting of arrays and objects in the text (0 for a scalar). Brackets inside strings do
    // not count. Stops counting and returns `stopAt` once that depth is reached, so a hostile text costs
    // one pass at most. Meant as a guard before parsing: the text need not be valid JSON.
    static int Depth(std::string_view text, int stopAt = MAX_DEPTH + 1);

    // Parses `text`; a text that is not JSON or that nests deeper than `maxDepth` gives a discarded value
    // (`is_discarded()`), with the reason in `error` when it is given.
    template <class Json = nlohmann::json>
    static Json Parse(std::string_view text, std::string* error = nullptr, int maxDepth = MAX_DEPTH) {
        if (Depth(text, maxDepth + 1) > maxDepth) {
            SetError(error, "nested deeper than " + std::to_string(maxDepth) + " levels");
            return Json(nlohmann::json::value_t::discarded);
        }
        Json document = Json::parse(text, nullptr, false);
        if (document.is_discarded()) {
            SetError(error, "not valid JSON");
        }
        return document;
    }

    // As Parse, but throws nlohmann::json::exception (a parse_error) where Parse gives a discarded value,
    // for readers whose callers already report that exception.
    template <class Json = nlohmann::json>
    static Json ParseOrThrow(std::string_view text, int maxDepth = MAX_DEPTH) {
        if (Depth(text, maxDepth + 1) > maxDepth) {
            throw nlohmann::json::parse_error::create(
                101, 0, "nested deeper than " + std::to_string(maxDepth) + " levels", nullptr);
        }
        return Json::parse(text);
    }

private:
    static void SetError(std::string* error, std::string reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        }
    }
};

} // namespace Engine

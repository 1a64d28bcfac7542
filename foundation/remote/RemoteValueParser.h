#pragma once

#include "foundation/remote/DeliveryElement.h"
#include "foundation/remote/RemoteNpcData.h"
#include "foundation/remote/RemoteTimeGem.h"
#include "foundation/remote/TypingData.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace Parlune::Remote {

// Readers of the JSON-valued remote keys. Each returns nothing when the text does not have the key's
// shape, and never throws; what to do then (keep the value, warn) is the caller's rule.
// Members of objects match without regard to case; absent members read as 0. The JSON is read in document
// order (ordered_json), since photo prices keep the order of the remote object.
class RemoteValueParser {
public:
    // {"0": 5, "1": 10, ...}: whole-number member names to whole numbers. Nothing for any other text,
    // a member name that is not a whole number, or the same number named twice.
    static std::optional<std::map<int, int>> ParseIndexObject(std::string_view text);
    // {"Time": seconds, "GemCount": gems}.
    static std::optional<RemoteTimeGem> ParseTimeGem(std::string_view text);
    // {"Delay": seconds, "SymbolsPerSecond": speed}.
    static std::optional<TypingData> ParseTypingData(std::string_view text);
    // [{"Id", "Price", "Time"}, ...]; an empty array too; not null.
    static std::optional<std::vector<DeliveryElement>> ParseDeliveryElements(std::string_view text);
    // {"01": 300, ...} in the object's order.
    static std::optional<PhotoPriceList> ParsePhotoPrices(std::string_view text);

    // Shared with the character list reader:
    // the member of an object whose name equals `name` without regard to case, or null.
    static const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json& object, std::string_view name);
    // A JSON whole number that fits an int; throws std::runtime_error naming `what` otherwise.
    static int ToInt(const nlohmann::ordered_json& value, std::string_view what);
    // A JSON number as float; throws std::runtime_error naming `what` otherwise.
    static float ToFloat(const nlohmann::ordered_json& value, std::string_view what);
};

} // namespace Parlune::Remote

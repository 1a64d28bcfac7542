#pragma once

#include "foundation/remote/RemoteNpcData.h"

#include <string_view>
#include <vector>

namespace Parlune::Remote {

// The character list; its JSON form is {"Data": [ ...RemoteNpcData... ]}.
struct RemoteData {
    std::vector<RemoteNpcData> Data; // empty also when the JSON had no list or null

    // Parses the bare list form of the remote value "npc" and of "DefaultNpcConfig.json": the text is wrapped
    // as {"Data": <text>} and read. Throws std::runtime_error when that is not valid JSON, "Data" is neither
    // a list nor null, or an element is malformed; the message says why (and which element, counted from 1).
    static RemoteData FromListJson(std::string_view listText);
    // {"Data": [...]}.
    nlohmann::ordered_json ToJson() const;

    bool operator==(const RemoteData&) const = default;
};

} // namespace Parlune::Remote

#pragma once

#include "foundation/types/Gender.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Parlune::Remote {

// Photo prices by photo-key part ("01" -> 300), in the order the remote object lists them.
using PhotoPriceList = std::vector<std::pair<std::string, int>>;

// One character of the remote character list (and of "DefaultNpcConfig.json").
struct RemoteNpcData {
    int Age = 0;
    int Id = 0;               // the roster is ordered by it
    std::string Description;  // profile text
    std::string Name;         // unique; also names the character's assets and chat file
    bool IsMatchable = false; // whether a like makes a match
    std::string HashTags;     // profile tags separated by commas
    std::vector<int> Timers;  // minutes offline after each chapter: entry k applies after chapter k + 1
    bool IsSecret = false;    // a secret admirer
    Types::Gender Gender = Types::Gender::Male;
    std::map<std::string, int> PhotoPrices; // the character's own photo prices, carried to its record

    // Reads one list element. Member names match without regard to case; absent (or null) members keep
    // their empty value; unknown members are ignored. Gender is its number (0-2) or its name. Throws
    // std::runtime_error, naming the member, when the element is not an object or a member has the wrong type.
    static RemoteNpcData FromJson(const nlohmann::ordered_json& element);
    // The element with every member, in declaration order (Gender as its number).
    nlohmann::ordered_json ToJson() const;

    bool operator==(const RemoteNpcData&) const = default;
};

} // namespace Parlune::Remote

/*
 * Converts a chat photo to and from the JSON object saved with its character.
 */
#include "foundation/types/NpcPhoto.h"

#include <nlohmann/json.hpp>

namespace Parlune::Npc {

void to_json(nlohmann::json& json, const NpcPhoto& photo) {
    json = nlohmann::json{
        {"Key", photo.Key()}, {"IsUnlocked", photo.IsUnlocked()}, {"IsAvailiable", photo.IsAvailiable()}};
}

void from_json(const nlohmann::json& json, NpcPhoto& photo) {
    // A missing Key throws, while a missing flag falls back to false, giving a locked, unavailable
    // photo.
    photo.SetKey(json.at("Key").get<std::string>());
    photo.SetIsUnlocked(json.value("IsUnlocked", false));
    photo.SetIsAvailiable(json.value("IsAvailiable", false));
}

} // namespace Parlune::Npc

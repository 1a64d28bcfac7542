#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Parlune::Npc {

// One chat photo of a character: its key ("00", "01", ... for chapter photos, or a free photo's key) and
// whether it is unlocked (open in the gallery) and available (shown in chat at least once). All three
// are saved with the character's record.
class NpcPhoto {
public:
    NpcPhoto() = default;
    NpcPhoto(std::string key, bool isUnlocked, bool isAvailiable)
        : _key(std::move(key)), _isUnlocked(isUnlocked), _isAvailiable(isAvailiable) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }
    bool IsAvailiable() const { return _isAvailiable; }
    void SetIsAvailiable(bool isAvailiable) { _isAvailiable = isAvailiable; }

    bool operator==(const NpcPhoto&) const = default;

private:
    std::string _key;
    bool _isUnlocked = false;
    bool _isAvailiable = false;
};

// The saved form: {"Key": "03", "IsUnlocked": false, "IsAvailiable": true}.
void to_json(nlohmann::json& json, const NpcPhoto& photo);
void from_json(const nlohmann::json& json, NpcPhoto& photo);

} // namespace Parlune::Npc

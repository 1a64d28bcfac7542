#pragma once

#include "foundation/save/ISaveable.h"
#include "foundation/services/IGameService.h"
#include "foundation/types/Gender.h"
#include "platform/assets/Sprite.h"

#include <memory>
#include <string>

namespace Parlune::Services {

// The player's profile: name, gender and portrait, reached through ServiceLocator.
class IPlayerInfoService : public Core::IGameService, public Core::ISaveable {
public:
    using Picture = std::shared_ptr<const Assets::Sprite>;

    // Empty until the player entered a name.
    virtual const std::string& PlayerName() const = 0;
    virtual void SetPlayerName(std::string playerName) = 0;
    // Male when nothing was saved.
    virtual Types::Gender Gender() const = 0;
    virtual void SetGender(Types::Gender gender) = 0;
    // The portrait, or none.
    virtual const Picture& Avatar() const = 0;
    // Sets the portrait and its id in the portrait table (nothing is saved until Save).
    virtual void SetAvatar(Picture avatar) = 0;
};

} // namespace Parlune::Services

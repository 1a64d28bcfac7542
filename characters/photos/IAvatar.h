#pragma once

#include "platform/assets/Sprite.h"

#include <memory>

namespace Parlune::Npc {

// Something that carries a character's big card image (the profile card's picture).
class IAvatar {
public:
    virtual ~IAvatar() = default;

    // The card image, or null when the asset has none.
    virtual const std::shared_ptr<const Assets::Sprite>& CardAvatar() const = 0;
};

} // namespace Parlune::Npc

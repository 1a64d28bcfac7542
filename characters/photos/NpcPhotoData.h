#pragma once

#include "platform/assets/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Parlune::Npc {

// A set of photos by name, as one asset. Immutable once made.
class NpcPhotoData {
public:
    using PhotoMap = std::map<std::string, std::shared_ptr<const Assets::Sprite>, std::less<>>;

    explicit NpcPhotoData(PhotoMap photos) : _photos(std::move(photos)) {}

    const PhotoMap& Photos() const { return _photos; }

private:
    PhotoMap _photos;
};

} // namespace Parlune::Npc

#pragma once

// Icons of the bottom bar (normal and highlighted), buttons, the gem, relation hearts, the secret-admirer
// cards and the game's logo.

#include "tools/content/images/Sprites.h"

#include <vector>

namespace ContentImages {

const std::vector<Picture>& IconPictures();

} // namespace ContentImages

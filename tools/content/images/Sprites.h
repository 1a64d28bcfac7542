#pragma once

// Full-figure character sprites on transparency for the dates and the onboarding, named as the stories'
// "&SetNpcSprite-" commands name them.

#include "tools/content/images/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace ContentImages {

struct Picture {
    std::string Name;
    std::function<Canvas()> Draw;
};

const std::vector<Picture>& DateSprites(); // 480 x 1040 each

} // namespace ContentImages

#pragma once

// Full-figure character sprites on transparency for the dates and the onboarding, named as the stories'
// "&SetNpcSprite-" commands name them.

#include "tools/content/images/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace ContentImages {

struct Picture {
    std::string name;
    std::function<Canvas()> draw;
};

const std::vector<Picture>& DateSprites(); // 480 x 1040 each

} // namespace ContentImages

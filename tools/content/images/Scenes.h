#pragma once

// Little illustrated scenes: the photos characters send in chat and the backgrounds of dates and the
// onboarding. Each scene draws into a canvas of any size in proportion, so a photo and a background may share
// a scene.

#include "tools/content/images/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace ContentImages {

struct Scene {
    std::string Name; // photo address (MIRA-SOLLEN-02) or background name (LakeShore)
    std::function<void(Canvas&)> Draw;
};

const std::vector<Scene>& ChatPhotos();  // 480 x 640 each
const std::vector<Scene>& Backgrounds(); // 720 x 1280 each

} // namespace ContentImages

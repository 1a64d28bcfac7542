#pragma once

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string_view>

// A placeholder for story pictures: it knows no image by key.
class StoryTools : public Engine::Component {
public:
    std::shared_ptr<const Assets::Sprite> _testSprite;

    static std::shared_ptr<const Assets::Sprite> GetImageByKey(std::string_view key);
};

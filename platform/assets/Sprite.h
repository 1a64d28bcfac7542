#pragma once

#include "platform/assets/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Assets {

// An image shown by the UI: the whole of its texture.
struct Sprite {
    static constexpr std::string_view ASSET_TYPE = "Sprite";
    std::string name;
    std::shared_ptr<const Texture> texture;

    int Width() const { return texture ? texture->width : 0; }
    int Height() const { return texture ? texture->height : 0; }
};

} // namespace Assets

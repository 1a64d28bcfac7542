#pragma once

#include "platform/assets/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Assets {

// An image shown by the UI: the whole of its texture.
struct Sprite {
    static constexpr std::string_view ASSET_TYPE = "Sprite";
    std::string Name;
    std::shared_ptr<const Assets::Texture> Texture;

    int Width() const { return Texture ? Texture->Width : 0; }
    int Height() const { return Texture ? Texture->Height : 0; }
};

} // namespace Assets

#pragma once

#include <string>
#include <string_view>

namespace Assets {

// A text file of the content (stories, JSON data), read whole.
struct TextAsset {
    static constexpr std::string_view ASSET_TYPE = "TextAsset";
    std::string Name; // the address it was loaded from
    std::string Text;
};

} // namespace Assets

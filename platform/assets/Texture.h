#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

// An image file of the content, as encoded bytes. Width and height are read from a PNG header (0 for other
// formats); decoding is the front end's job.
struct Texture {
    static constexpr std::string_view ASSET_TYPE = "Texture";
    std::string Name;
    std::vector<uint8_t> Bytes;
    int Width = 0;
    int Height = 0;

    // Reads a PNG's size from its header; false (size unchanged) when the bytes are not a PNG.
    static bool ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height);
};

} // namespace Assets

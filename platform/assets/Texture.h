#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

// An image file of the content, as encoded bytes. Width and height are read from a PNG header (0 for other
// formats); decoding is the front end's job.
struct Texture {
    static constexpr std::string_view ASSET_TYPE = "Texture";
    // Largest picture accepted, in pixels (4096 x 4096, 64 MB once decoded). Our pictures are phone-screen
    // sized, 720 x 1280 at most; a small file can declare a picture of gigabytes, so the size its header
    // declares is checked before anything decodes it.
    static constexpr int64_t MAX_PIXELS = int64_t(4096) * 4096;

    std::string Name;
    std::vector<uint8_t> Bytes;
    int Width = 0;
    int Height = 0;

    // Reads a PNG's size from its header; false (size unchanged) when the bytes are not a PNG.
    static bool ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height);
    // A texture of the bytes with its PNG size. Throws std::runtime_error naming `name` when the header
    // declares more than MAX_PIXELS.
    static std::shared_ptr<Texture> FromBytes(std::string name, std::vector<uint8_t> bytes);
};

} // namespace Assets

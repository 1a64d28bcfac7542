/*
 * Wraps encoded image bytes in a texture and takes its size from the PNG header, decoding nothing.
 */
#include "platform/assets/Texture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Assets {

bool Texture::ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    static constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length (4), "IHDR" (4), width (4, big-endian), height (4).
    if (bytes.size() < 24 || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin()) ||
        !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) {
        return false;
    }
    // The most significant byte comes first: 00 00 02 D0 gives 2 * 256 + 208 = 720.
    auto readUint32 = [&](size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
               uint32_t(bytes[at + 3]);
    };
    const uint32_t w = readUint32(16);
    const uint32_t h = readUint32(20);
    // The upper bound keeps the casts to int below from turning negative.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    auto texture = std::make_shared<Texture>();
    // The result is ignored on purpose: bytes of another format leave the size at 0 x 0, pass the
    // limit and are kept.
    ReadPngSize(bytes, texture->Width, texture->Height);
    // Widened before multiplying, since 65536 x 65536 does not fit in a 32-bit int. 4096 x 4096
    // passes; 4096 x 4097 throws.
    if (int64_t(texture->Width) * texture->Height > MAX_PIXELS) {
        throw std::runtime_error("the picture " + name + " declares " + std::to_string(texture->Width) + " x " +
                                 std::to_string(texture->Height) + " pixels, more than the " +
                                 std::to_string(MAX_PIXELS) + " a picture may have");
    }
    texture->Name = std::move(name);
    texture->Bytes = std::move(bytes);
    return texture;
}

} // namespace Assets

#include "platform/desktop/TextureCache.h"

#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Desktop {

TextureCache::~TextureCache() {
    Clear();
}

namespace {

// Box-averages the RGBA32 pixels of `source` into a `width` x `height` surface, weighting colour by alpha so
// that transparent pixels do not darken the edges of a cut-out picture.
SDL_Surface* Shrink(const SDL_Surface& source, int width, int height) {
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (small == nullptr) {
        return nullptr;
    }
    const auto* from = static_cast<const uint8_t*>(source.pixels);
    auto* to = static_cast<uint8_t*>(small->pixels);
    for (int y = 0; y < height; ++y) {
        const int y0 = y * source.h / height, y1 = std::max(y0 + 1, (y + 1) * source.h / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * source.w / width, x1 = std::max(x0 + 1, (x + 1) * source.w / width);
            double sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* row = from + sy * source.pitch;
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = row + sx * 4;
                    const double alpha = p[3];
                    sum[0] += p[0] * alpha;
                    sum[1] += p[1] * alpha;
                    sum[2] += p[2] * alpha;
                    sum[3] += alpha;
                }
            }
            uint8_t* out = to + y * small->pitch + x * 4;
            const double count = static_cast<double>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 3; ++c) {
                out[c] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(sum[c] / sum[3])) : 0;
            }
            out[3] = static_cast<uint8_t>(std::lround(sum[3] / count));
        }
    }
    return small;
}

// One 3 x 3 box pass over the small copy (edges repeat, colour weighted by alpha as in Shrink), so that
// stretching it up shows soft blobs rather than the squares of plain linear scaling.
void Soften(SDL_Surface& surface) {
    const auto* pixels = static_cast<const uint8_t*>(surface.pixels);
    const std::vector<uint8_t> copy(pixels, pixels + surface.h * surface.pitch);
    auto* to = static_cast<uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = std::clamp(x + dx, 0, surface.w - 1), sy = std::clamp(y + dy, 0, surface.h - 1);
                    const uint8_t* p = copy.data() + sy * surface.pitch + sx * 4;
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += p[c] * p[3];
                    }
                    sum[3] += p[3];
                }
            }
            uint8_t* out = to + y * surface.pitch + x * 4;
            for (int c = 0; c < 3; ++c) {
                out[c] = sum[3] > 0 ? static_cast<uint8_t>((sum[c] + sum[3] / 2) / sum[3]) : 0;
            }
            out[3] = static_cast<uint8_t>((sum[3] + 4) / 9);
        }
    }
}

// The small copy enlarged with bilinear interpolation to `width` x `height`. The renderer would stretch a
// blended texture with nearest-pixel sampling on the software path, which shows the small copy as a mosaic
// of squares; drawn from this smooth copy the stretch leaves only soft colour.
SDL_Surface* Enlarge(const SDL_Surface& small, int width, int height) {
    SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (large == nullptr) {
        return nullptr;
    }
    const auto* from = static_cast<const uint8_t*>(small.pixels);
    auto* to = static_cast<uint8_t*>(large->pixels);
    // Pixel centres map onto pixel centres, so the colours stay where the small copy had them.
    const auto source = [](int at, int size, int sourceSize, int& low, int& high, float& weight) {
        const float position = std::clamp(
            (static_cast<float>(at) + 0.5f) * static_cast<float>(sourceSize) / static_cast<float>(size) - 0.5f, 0.0f,
            static_cast<float>(sourceSize - 1));
        low = static_cast<int>(position);
        high = std::min(low + 1, sourceSize - 1);
        weight = position - static_cast<float>(low);
    };
    for (int y = 0; y < height; ++y) {
        int y0 = 0, y1 = 0;
        float wy = 0.0f;
        source(y, height, small.h, y0, y1, wy);
        for (int x = 0; x < width; ++x) {
            int x0 = 0, x1 = 0;
            float wx = 0.0f;
            source(x, width, small.w, x0, x1, wx);
            const auto at = [&](int sx, int sy, int c) {
                return static_cast<float>(from[sy * small.pitch + sx * 4 + c]);
            };
            uint8_t* out = to + y * large->pitch + x * 4;
            for (int c = 0; c < 4; ++c) {
                const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * wx;
                const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * wx;
                out[c] = static_cast<uint8_t>(std::lround(top + (bottom - top) * wy));
            }
        }
    }
    return large;
}

// The picture shrunk to at most `side` pixels a side, softened, and enlarged again to at most `drawnSide`
// pixels a side, as a new surface the caller frees.
SDL_Surface* BlurredCopy(SDL_Surface& decoded, int side, int drawnSide) {
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_RGBA32, 0);
    if (pixels == nullptr) {
        return nullptr;
    }
    const float scale = std::min(1.0f, static_cast<float>(side) / static_cast<float>(std::max(pixels->w, pixels->h)));
    const int width = std::max(1, static_cast<int>(std::lround(pixels->w * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(pixels->h * scale)));
    const float drawnScale =
        std::min(1.0f, static_cast<float>(drawnSide) / static_cast<float>(std::max(pixels->w, pixels->h)));
    const int drawnWidth = std::max(width, static_cast<int>(std::lround(pixels->w * drawnScale)));
    const int drawnHeight = std::max(height, static_cast<int>(std::lround(pixels->h * drawnScale)));
    SDL_Surface* small = Shrink(*pixels, width, height);
    SDL_FreeSurface(pixels);
    if (small == nullptr) {
        return nullptr;
    }
    Soften(*small);
    SDL_Surface* large = Enlarge(*small, drawnWidth, drawnHeight);
    SDL_FreeSurface(small);
    return large;
}

} // namespace

TextureCache::Entry& TextureCache::EntryFor(const std::shared_ptr<const Assets::Texture>& texture) {
    auto found = _textures.find(texture.get());
    // The same address may come back for a new Texture once the old one is freed.
    if (found != _textures.end() && found->second.Source.lock() != texture) {
        Destroy(found->second);
        _textures.erase(found);
        found = _textures.end();
    }
    if (found == _textures.end()) {
        Entry entry;
        entry.Source = texture;
        found = _textures.emplace(texture.get(), entry).first;
    }
    found->second.LastUsed = _frame;
    return found->second;
}

SDL_Surface* TextureCache::Decode(const Assets::Texture& texture) {
    SDL_RWops* stream = SDL_RWFromConstMem(texture.Bytes.data(), static_cast<int>(texture.Bytes.size()));
    // PNG only: its pixel size was checked against the limit from its header when the store read it; a
    // picture of another format would reach the decoder with a size nobody checked.
    SDL_Surface* surface = stream != nullptr ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    if (surface == nullptr) {
        Engine::Log::Error("The picture " + texture.Name + " cannot be decoded (" + IMG_GetError() +
                           "); it is drawn as nothing.");
    }
    return surface;
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface, const std::string& name) {
    SDL_Texture* made = SDL_CreateTextureFromSurface(_renderer, surface);
    if (made != nullptr) {
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    } else {
        Engine::Log::Error("The picture " + name + " cannot be made a texture: " + SDL_GetError());
    }
    return made;
}

void TextureCache::Destroy(Entry& entry) {
    for (SDL_Texture* made : {entry.Texture, entry.Blurred}) {
        if (made != nullptr) {
            SDL_DestroyTexture(made);
        }
    }
    entry.Texture = nullptr;
    entry.Blurred = nullptr;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Assets::Texture>& texture) {
    if (!texture) {
        return nullptr;
    }
    Entry& entry = EntryFor(texture);
    if (!entry.TextureMade && !entry.Undecodable) {
        entry.TextureMade = true;
        SDL_Surface* surface = Decode(*texture);
        entry.Undecodable = surface == nullptr;
        if (surface != nullptr) {
            entry.Texture = MakeTexture(surface, texture->Name);
            SDL_FreeSurface(surface);
        }
    }
    return entry.Texture;
}

SDL_Texture* TextureCache::GetBlurred(const std::shared_ptr<const Assets::Texture>& texture) {
    if (!texture) {
        return nullptr;
    }
    Entry& entry = EntryFor(texture);
    if (!entry.BlurredMade && !entry.Undecodable) {
        entry.BlurredMade = true;
        SDL_Surface* decoded = Decode(*texture);
        entry.Undecodable = decoded == nullptr;
        SDL_Surface* small = decoded != nullptr ? BlurredCopy(*decoded, BLUR_SIDE, BLUR_DRAWN_SIDE) : nullptr;
        SDL_FreeSurface(decoded);
        if (small != nullptr) {
            entry.Blurred = MakeTexture(small, texture->Name);
            SDL_FreeSurface(small);
        }
    }
    return entry.Blurred;
}

std::shared_ptr<const Assets::Sprite> TextureCache::InlineSprite(const std::string& name) {
    auto found = _inline.find(name);
    if (found == _inline.end()) {
        InlineEntry entry;
        entry.Handle = Assets::AssetStore::Instance().LoadAssetAsync<Assets::Sprite>(name);
        found = _inline.emplace(name, std::move(entry)).first;
    }
    InlineEntry& entry = found->second;
    if (entry.Handle.IsDone() && !entry.Handle.Succeeded() && !entry.Reported) {
        entry.Reported = true;
        Engine::Log::Warning("The inline sprite " + name + " is not in the catalogue; it is left out.");
    }
    return entry.Handle.Asset();
}

void TextureCache::EndFrame() {
    ++_frame;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.Source.expired() || _frame - it->second.LastUsed > EVICT_AFTER_FRAMES) {
            Destroy(it->second);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, entry] : _textures) {
        Destroy(entry);
    }
    _textures.clear();
    for (auto& [name, entry] : _inline) {
        entry.Handle.Release();
    }
    _inline.clear();
}

} // namespace Desktop

#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Desktop {

// Decoded pictures for one renderer: the SDL texture of each asset-store Texture (its PNG bytes decoded with
// SDL_image on first use), its blurred look once an image asks for one (made once, kept beside it), and the
// sprites that rich text names inline (<sprite name=emo_smile>), loaded from the asset store by that name as
// their address.
//
// Entries whose Texture has been freed, or that went unused for EVICT_AFTER_FRAMES frames, are dropped at
// EndFrame. A picture that cannot be decoded is logged once and drawn as nothing. An inline sprite shows
// from the frame after its load completes. Main thread only; the SDL_Texture pointers returned are valid
// until the next EndFrame.
class TextureCache {
public:
    static constexpr uint64_t EVICT_AFTER_FRAMES = 600;

    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The long side, in pixels, of the small copy a blurred picture is drawn from: drawn back up to its full
    // size it keeps only the broad colours, so no face or writing can be made out.
    static constexpr int BLUR_SIDE = 12;
    // The long side of the smooth copy the renderer actually stretches: enlarged from the small one on the
    // CPU, once, so that no renderer's plain stretch can show the small copy's pixels as squares.
    static constexpr int BLUR_DRAWN_SIDE = 192;

    // The texture of the picture, or nullptr when it has none or it cannot be decoded.
    SDL_Texture* Get(const std::shared_ptr<const Assets::Texture>& texture);
    // The picture reduced to a small, softened copy of at most BLUR_SIDE pixels a side, enlarged smoothly to
    // at most BLUR_DRAWN_SIDE, which the renderer stretches over the image's rectangle; nullptr as for Get.
    SDL_Texture* GetBlurred(const std::shared_ptr<const Assets::Texture>& texture);
    // The sprite of an inline sprite name, or nullptr while it loads or when the catalogue has none.
    std::shared_ptr<const Assets::Sprite> InlineSprite(const std::string& name);

    void EndFrame();
    // Drops every texture and inline sprite (their handles are released).
    void Clear();
    size_t TextureCount() const { return _textures.size(); }

private:
    struct Entry {
        std::weak_ptr<const Assets::Texture> Source;
        SDL_Texture* Texture = nullptr;
        SDL_Texture* Blurred = nullptr;
        bool TextureMade = false;
        bool BlurredMade = false;
        bool Undecodable = false; // reported once, then drawn as nothing in either look
        uint64_t LastUsed = 0;
    };
    struct InlineEntry {
        Assets::AssetHandle<Assets::Sprite> Handle;
        bool Reported = false;
    };

    // The entry of the picture (a fresh one when its address now holds another Texture), marked as used.
    Entry& EntryFor(const std::shared_ptr<const Assets::Texture>& texture);
    // The decoded pixels as a new surface the caller frees, or nullptr (logged) when they cannot be decoded.
    static SDL_Surface* Decode(const Assets::Texture& texture);
    SDL_Texture* MakeTexture(SDL_Surface* surface, const std::string& name);
    static void Destroy(Entry& entry);

    SDL_Renderer* _renderer;
    std::map<const Assets::Texture*, Entry> _textures;
    std::map<std::string, InlineEntry, std::less<>> _inline;
    uint64_t _frame = 0;
};

} // namespace Desktop

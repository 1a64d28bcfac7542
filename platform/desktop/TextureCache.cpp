#include "platform/desktop/TextureCache.h"

#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Desktop {

TextureCache::~TextureCache() {
    Clear();
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Assets::Texture>& texture) {
    if (!texture) {
        return nullptr;
    }
    auto found = _textures.find(texture.get());
    // The same address may come back for a new Texture once the old one is freed.
    if (found != _textures.end() && found->second.source.lock() != texture) {
        if (found->second.texture != nullptr) {
            SDL_DestroyTexture(found->second.texture);
        }
        _textures.erase(found);
        found = _textures.end();
    }
    if (found == _textures.end()) {
        Entry entry;
        entry.source = texture;
        SDL_RWops* stream = SDL_RWFromConstMem(texture->bytes.data(), static_cast<int>(texture->bytes.size()));
        SDL_Surface* surface = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
        if (surface == nullptr) {
            Engine::Log::Error("The picture " + texture->name + " cannot be decoded (" + IMG_GetError() +
                               "); it is drawn as nothing.");
        } else {
            entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            SDL_FreeSurface(surface);
            if (entry.texture != nullptr) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            } else {
                Engine::Log::Error("The picture " + texture->name + " cannot be made a texture: " + SDL_GetError());
            }
        }
        found = _textures.emplace(texture.get(), entry).first;
    }
    found->second.lastUsed = _frame;
    return found->second.texture;
}

std::shared_ptr<const Assets::Sprite> TextureCache::InlineSprite(const std::string& name) {
    auto found = _inline.find(name);
    if (found == _inline.end()) {
        InlineEntry entry;
        entry.handle = Assets::AssetStore::Instance().LoadAssetAsync<Assets::Sprite>(name);
        found = _inline.emplace(name, std::move(entry)).first;
    }
    InlineEntry& entry = found->second;
    if (entry.handle.IsDone() && !entry.handle.Succeeded() && !entry.reported) {
        entry.reported = true;
        Engine::Log::Warning("The inline sprite " + name + " is not in the catalogue; it is left out.");
    }
    return entry.handle.Asset();
}

void TextureCache::EndFrame() {
    ++_frame;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.source.expired() || _frame - it->second.lastUsed > EVICT_AFTER_FRAMES) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, entry] : _textures) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    _textures.clear();
    for (auto& [name, entry] : _inline) {
        entry.handle.Release();
    }
    _inline.clear();
}

} // namespace Desktop

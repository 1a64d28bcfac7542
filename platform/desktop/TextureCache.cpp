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
    if (found != _textures.end() && found->second.Source.lock() != texture) {
        if (found->second.Texture != nullptr) {
            SDL_DestroyTexture(found->second.Texture);
        }
        _textures.erase(found);
        found = _textures.end();
    }
    if (found == _textures.end()) {
        Entry entry;
        entry.Source = texture;
        SDL_RWops* stream = SDL_RWFromConstMem(texture->Bytes.data(), static_cast<int>(texture->Bytes.size()));
        // PNG only: its pixel size was checked against the limit from its header when the store read it; a
        // picture of another format would reach the decoder with a size nobody checked.
        SDL_Surface* surface = stream != nullptr ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
        if (surface == nullptr) {
            Engine::Log::Error("The picture " + texture->Name + " cannot be decoded (" + IMG_GetError() +
                               "); it is drawn as nothing.");
        } else {
            entry.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
            SDL_FreeSurface(surface);
            if (entry.Texture != nullptr) {
                SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.Texture, SDL_ScaleModeLinear);
            } else {
                Engine::Log::Error("The picture " + texture->Name + " cannot be made a texture: " + SDL_GetError());
            }
        }
        found = _textures.emplace(texture.get(), entry).first;
    }
    found->second.LastUsed = _frame;
    return found->second.Texture;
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
            if (it->second.Texture != nullptr) {
                SDL_DestroyTexture(it->second.Texture);
            }
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, entry] : _textures) {
        if (entry.Texture != nullptr) {
            SDL_DestroyTexture(entry.Texture);
        }
    }
    _textures.clear();
    for (auto& [name, entry] : _inline) {
        entry.Handle.Release();
    }
    _inline.clear();
}

} // namespace Desktop

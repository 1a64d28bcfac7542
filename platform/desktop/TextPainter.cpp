#include "platform/desktop/TextPainter.h"

#include "platform/desktop/TextureCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::shared_ptr<TtfFonts> fonts, TextureCache& textures)
    : _renderer(renderer), _fonts(std::move(fonts)), _textures(textures) {}

TextPainter::~TextPainter() {
    Clear();
}

const TextPainter::SetString* TextPainter::Get(const TextPiece& piece, int pixelSize) {
    const int face = (piece.bold ? 1 : 0) + (piece.italic ? 2 : 0);
    auto key = std::make_tuple(face, pixelSize, piece.text);
    auto found = _strings.find(key);
    if (found == _strings.end()) {
        SetString set;
        if (TTF_Font* font = _fonts->Font(piece.bold, piece.italic, static_cast<float>(pixelSize))) {
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                set.texture = SDL_CreateTextureFromSurface(_renderer, surface);
                set.width = surface->w;
                set.height = surface->h;
                SDL_FreeSurface(surface);
                if (set.texture != nullptr) {
                    SDL_SetTextureBlendMode(set.texture, SDL_BLENDMODE_BLEND);
                }
            }
        }
        found = _strings.emplace(std::move(key), set).first;
    }
    found->second.lastUsed = _frame;
    return &found->second;
}

void TextPainter::Draw(const Ui::Text& text, const Ui::Affine2D& toScreen, const Viewport& viewport) {
    if (!_fonts->IsUsable()) {
        return;
    }
    const Ui::Color color = text.DrawColor();
    const float groupAlpha = Ui::CanvasGroup::EffectiveAlpha(text.GetGameObject());
    if (groupAlpha <= 0.0f) {
        return;
    }
    const Ui::Rect rect = text.Rect().GetRect();
    const std::vector<TextLine> lines =
        TextLayout::Lay(text.Runs(), text.FontSize(), text.WordWrap() ? rect.width : 0.0f, *_fonts);
    if (lines.empty()) {
        return;
    }
    // Pixels per canvas unit along the element's axes.
    const float scaleX = std::hypot(toScreen.a, toScreen.b);
    const float scaleY = std::hypot(toScreen.c, toScreen.d);
    if (scaleX <= 0.0f || scaleY <= 0.0f) {
        return;
    }
    const Ui::Vector2 total = TextLayout::Size(lines);
    const float horizontal = Ui::HorizontalFraction(text.Alignment());
    const float vertical = Ui::VerticalFraction(text.Alignment());
    float top = rect.y + rect.height - (rect.height - total.y) * vertical;
    for (const TextLine& line : lines) {
        const float left = rect.x + (rect.width - line.width) * horizontal;
        for (const TextPiece& piece : line.pieces) {
            // The piece's top-left corner in output pixels, upright.
            const Ui::Vector2 corner = viewport.ScreenToOutput(toScreen.Apply({left + piece.x, top}));
            if (piece.IsSprite()) {
                const std::shared_ptr<const Assets::Sprite> sprite = _textures.InlineSprite(piece.spriteName);
                SDL_Texture* texture = sprite ? _textures.Get(sprite->texture) : nullptr;
                if (texture != nullptr) {
                    const float side = piece.width;
                    const SDL_FRect target{corner.x, corner.y + (line.height - side) * 0.5f * scaleY, side * scaleX,
                                           side * scaleY};
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(texture, Channel(groupAlpha));
                    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
                }
                continue;
            }
            const int pixelSize = std::max(1, static_cast<int>(std::lround(piece.size * scaleY)));
            const SetString* set = Get(piece, pixelSize);
            if (set == nullptr || set->texture == nullptr) {
                continue;
            }
            const Ui::Color tint =
                piece.color ? Ui::Color{piece.color->r, piece.color->g, piece.color->b, piece.color->a * groupAlpha}
                            : color;
            const float baseline = (line.ascent - _fonts->Ascent(piece.size)) * scaleY;
            // Set at whole pixels and placed on whole pixels, where layout put the piece, so glyphs stay crisp.
            const SDL_FRect target{std::round(corner.x), std::round(corner.y + baseline),
                                   static_cast<float>(set->width), static_cast<float>(set->height)};
            SDL_SetTextureColorMod(set->texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
            SDL_SetTextureAlphaMod(set->texture, Channel(tint.a));
            SDL_RenderCopyF(_renderer, set->texture, nullptr, &target);
        }
        top -= line.height;
    }
}

void TextPainter::EndFrame() {
    ++_frame;
    for (auto it = _strings.begin(); it != _strings.end();) {
        if (_frame - it->second.lastUsed > EVICT_AFTER_FRAMES) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = _strings.erase(it);
        } else {
            ++it;
        }
    }
}

void TextPainter::Clear() {
    for (auto& [key, set] : _strings) {
        if (set.texture != nullptr) {
            SDL_DestroyTexture(set.texture);
        }
    }
    _strings.clear();
}

} // namespace Desktop

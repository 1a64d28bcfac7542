/*
 * Draws rich text, inline sprites and plain labels with SDL, from cached textures of whole
 * strings. Draw lays out the text, maps the element's space to output pixels and places each
 * piece, while Label scales and places one string directly. Both take their strings from Get,
 * which renders a missing one in white so that one texture serves every colour, the tint being
 * applied at drawing. Get stamps each string with the frame counter that EndFrame advances, and
 * EndFrame drops strings that have gone unused too long. The renderer must outlive this object,
 * whose destructor destroys the textures.
 */
#include "platform/desktop/TextPainter.h"

#include "platform/desktop/TextureCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::shared_ptr<TtfFonts> fonts, TextureCache& textures)
    : _renderer(renderer), _fonts(std::move(fonts)), _textures(textures) {}

TextPainter::~TextPainter() {
    Clear();
}

// Looks a string up by face, pixel size and text, rendering it on first use. The result may hold a
// null Texture, which callers must test, and it is good only until EndFrame or Clear removes the
// entry.
const TextPainter::SetString* TextPainter::Get(const TextPiece& piece, int pixelSize) {
    // Plain is 0, bold 1, italic 2 and both 3, so the four faces never share an entry.
    const int face = (piece.Bold ? 1 : 0) + (piece.Italic ? 2 : 0);
    auto key = std::make_tuple(face, pixelSize, piece.Text);
    auto found = _strings.find(key);
    if (found == _strings.end()) {
        SetString set;
        // When the font, surface or texture cannot be had, the entry is stored all the same with a
        // null Texture, so the failure is not repeated on every draw.
        if (TTF_Font* font = _fonts->Font(piece.Bold, piece.Italic, static_cast<float>(pixelSize))) {
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(font, piece.Text.c_str(), SDL_Color{255, 255, 255, 255})) {
                set.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
                set.Width = surface->w;
                set.Height = surface->h;
                // The texture has its own copy of the pixels, so the surface can go whether or not
                // the texture was made.
                SDL_FreeSurface(surface);
                if (set.Texture != nullptr) {
                    SDL_SetTextureBlendMode(set.Texture, SDL_BLENDMODE_BLEND);
                }
            }
        }
        found = _strings.emplace(std::move(key), set).first;
    }
    found->second.LastUsed = _frame;
    return &found->second;
}

// The size is in the element's units, not pixels, because the transform scales it.
void TextPainter::Quad(SDL_Texture* texture, const Ui::Affine2D& toOutput, Ui::Vector2 topLeft, Ui::Vector2 size,
                       SDL_Color tint) {
    // The corners in the element's space (y up), mapped as the element is: turned, scaled and flipped alike.
    const Ui::Vector2 corners[4] = {topLeft,
                                    {topLeft.X + size.X, topLeft.Y},
                                    {topLeft.X + size.X, topLeft.Y - size.Y},
                                    {topLeft.X, topLeft.Y - size.Y}};
    // Texture v runs downwards from the top row, so the upper corners get v = 0 although y points
    // up in the element's space.
    const SDL_FPoint uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Ui::Vector2 p = toOutput.Apply(corners[i]);
        vertices[i] = SDL_Vertex{SDL_FPoint{p.X, p.Y}, tint, uv[i]};
    }
    // Two triangles that share the diagonal from the top-left to the bottom-right corner.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
}

void TextPainter::Draw(const Ui::Text& text, const Ui::Affine2D& toScreen, const Viewport& viewport) {
    // Layout measures with these fonts, so without them not even the inline sprites can be placed.
    if (!_fonts->IsUsable()) {
        return;
    }
    const Ui::Color color = text.DrawColor();
    const float groupAlpha = Ui::CanvasGroup::EffectiveAlpha(text.GetGameObject());
    if (groupAlpha <= 0.0f) {
        return;
    }
    const Ui::Rect rect = text.Rect().GetRect();
    // A maxWidth of 0 turns wrapping off, which also happens when a wrapping text's rectangle has
    // no width.
    const std::vector<TextLine> lines =
        TextLayout::Lay(text.Runs(), text.FontSize(), text.WordWrap() ? rect.Width : 0.0f, *_fonts);
    if (lines.empty()) {
        return;
    }
    // The element's space straight to output pixels (the screen's scale into the window and its y flip).
    const Ui::Affine2D toOutput = Ui::Affine2D{viewport.Scale,
                                               0.0f,
                                               0.0f,
                                               -viewport.Scale,
                                               static_cast<float>(viewport.X),
                                               static_cast<float>(viewport.Y + viewport.Height)} *
                                  toScreen;
    // Output pixels per canvas unit along the element's axes.
    const float scaleX = std::hypot(toOutput.A, toOutput.B);
    // The length of the mapped axis, so turning does not change it: C = 0, D = -2 and C = 2, D = 0
    // both give 2.
    const float scaleY = std::hypot(toOutput.C, toOutput.D);
    // A flattened element shows nothing, and the turned case below divides by both scales.
    if (scaleX <= 0.0f || scaleY <= 0.0f) {
        return;
    }
    // Upright text is placed on whole pixels; a turned element's text is drawn as turned quads.
    const bool upright = toOutput.B == 0.0f && toOutput.C == 0.0f && toOutput.A > 0.0f && toOutput.D < 0.0f;
    const Ui::Vector2 total = TextLayout::Size(lines);
    const float horizontal = Ui::HorizontalFraction(text.Alignment());
    const float vertical = Ui::VerticalFraction(text.Alignment());
    // y points up, so the first line starts at the highest edge. With rect.Y 0, height 100 and
    // text 40 high, fractions 0, 0.5 and 1 give tops of 100, 70 and 40. Text higher than the
    // rectangle overflows by the same rule: 120 high at 0.5 starts at 110.
    float top = rect.Y + rect.Height - (rect.Height - total.Y) * vertical;
    for (const TextLine& line : lines) {
        // Worked out for each line, so lines of different widths are aligned separately.
        const float left = rect.X + (rect.Width - line.Width) * horizontal;
        for (const TextPiece& piece : line.Pieces) {
            // The piece's top-left corner in output pixels.
            const Ui::Vector2 corner = toOutput.Apply({left + piece.X, top});
            if (piece.IsSprite()) {
                const std::shared_ptr<const Assets::Sprite> sprite = _textures.InlineSprite(piece.SpriteName);
                SDL_Texture* texture = sprite ? _textures.Get(sprite->Texture) : nullptr;
                if (texture != nullptr) {
                    const float side = piece.Width;
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    // Modulation stays on the texture after a draw, so it is set before every copy
                    // to replace what an earlier one left.
                    SDL_SetTextureAlphaMod(texture, Channel(groupAlpha));
                    if (upright) {
                        const SDL_FRect target{corner.X, corner.Y + (line.Height - side) * 0.5f * scaleY, side * scaleX,
                                               side * scaleY};
                        SDL_RenderCopyF(_renderer, texture, nullptr, &target);
                    } else {
                        const Uint8 alpha = Channel(groupAlpha);
                        Quad(texture, toOutput, {left + piece.X, top - (line.Height - side) * 0.5f}, {side, side},
                             SDL_Color{255, 255, 255, alpha});
                    }
                }
                continue;
            }
            // Strings are rendered at their final pixel size rather than stretched: size 24 at
            // scale 1.5 is rendered at 36. A changing scale therefore fills the cache with new
            // entries.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(piece.Size * scaleY)));
            const SetString* set = Get(piece, pixelSize);
            if (set == nullptr || set->Texture == nullptr) {
                continue;
            }
            // A piece's own colour gets the group's alpha here, while the text's colour is used
            // just as DrawColor returned it.
            const Ui::Color tint =
                piece.Color ? Ui::Color{piece.Color->R, piece.Color->G, piece.Color->B, piece.Color->A * groupAlpha}
                            : color;
            // Pushes smaller text down to the shared baseline: with a line ascent of 30, a piece
            // of ascent 18 starts 12 units lower.
            const float baseline = line.Ascent - _fonts->Ascent(piece.Size); // canvas units below the line's top
            if (upright) {
                // Set at whole pixels and placed on whole pixels, where layout put the piece, so glyphs stay crisp.
                const SDL_FRect target{std::round(corner.X), std::round(corner.Y + baseline * scaleY),
                                       static_cast<float>(set->Width), static_cast<float>(set->Height)};
                SDL_SetTextureColorMod(set->Texture, Channel(tint.R), Channel(tint.G), Channel(tint.B));
                SDL_SetTextureAlphaMod(set->Texture, Channel(tint.A));
                SDL_RenderCopyF(_renderer, set->Texture, nullptr, &target);
            } else {
                // SDL_RenderGeometry takes its colours from the vertices, so the tint goes there
                // and the texture is left neutral.
                SDL_SetTextureColorMod(set->Texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(set->Texture, 255);
                // Pixels back to the element's units, as Quad's transform multiplies by the scale
                // again: 72 pixels at scale 2 are 36 units.
                const Ui::Vector2 size{static_cast<float>(set->Width) / scaleX,
                                       static_cast<float>(set->Height) / scaleY};
                Quad(set->Texture, toOutput, {left + piece.X, top - baseline}, size,
                     SDL_Color{Channel(tint.R), Channel(tint.G), Channel(tint.B), Channel(tint.A)});
            }
        }
        top -= line.Height;
    }
}

// The string bypasses TextLayout, so it is neither wrapped nor aligned within its area.
void TextPainter::Label(const Ui::GuiLabel& label, const Viewport& viewport) {
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(label.FontSize) * viewport.Scale)));
    TextPiece piece;
    piece.Text = label.Text;
    // Empty text stops here and makes no cache entry.
    const SetString* set = piece.Text.empty() ? nullptr : Get(piece, pixelSize);
    if (set == nullptr || set->Texture == nullptr) {
        return;
    }
    const SDL_Color tint{Channel(label.TextColor.R), Channel(label.TextColor.G), Channel(label.TextColor.B),
                         Channel(label.TextColor.A)};
    SDL_SetTextureColorMod(set->Texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(set->Texture, tint.a);
    // The area is only scaled and shifted, without the y flip that Draw applies, so its Y counts
    // down from the viewport's top.
    const SDL_FRect target{static_cast<float>(viewport.X) + label.Area.X * viewport.Scale,
                           static_cast<float>(viewport.Y) + label.Area.Y * viewport.Scale,
                           static_cast<float>(set->Width), static_cast<float>(set->Height)};
    SDL_RenderCopyF(_renderer, set->Texture, nullptr, &target);
}

// Belongs after a frame's drawing, once per frame, because ages are counted in calls to it.
void TextPainter::EndFrame() {
    ++_frame;
    for (auto it = _strings.begin(); it != _strings.end();) {
        // After the increment, a string drawn in the frame just ended has age 1. Drawing a string
        // again resets its age through Get.
        if (_frame - it->second.LastUsed > EVICT_AFTER_FRAMES) {
            if (it->second.Texture != nullptr) {
                SDL_DestroyTexture(it->second.Texture);
            }
            // erase returns the next entry, so the iterator is advanced by hand only when nothing
            // was removed.
            it = _strings.erase(it);
        } else {
            ++it;
        }
    }
}

// Leaves the painter usable: the next Get finds nothing and renders its string again.
void TextPainter::Clear() {
    for (auto& [key, set] : _strings) {
        if (set.Texture != nullptr) {
            SDL_DestroyTexture(set.Texture);
        }
    }
    _strings.clear();
}

} // namespace Desktop

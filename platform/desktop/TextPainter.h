#pragma once

#include "platform/desktop/TextLayout.h"
#include "platform/desktop/TtfFonts.h"
#include "platform/desktop/Viewport.h"
#include "platform/ui/Affine2D.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Ui {
struct GuiLabel;
class Text;
} // namespace Ui

namespace Desktop {

class TextureCache;

// Draws Ui::Text: lays the runs out in canvas units with TextLayout (as the measurer did), aligns the lines in
// the element's rectangle, and draws each piece from a texture of that string set in white at its pixel size,
// tinted by the piece's colour. Inline sprites come from the TextureCache. Text follows its element's whole
// transform: upright text is set at the element's pixel scale and placed on whole pixels, so it stays crisp;
// text of a turned element (a tilted card's name and stamps) is drawn as quads turned with it.
//
// Set strings are cached per face, pixel size and string, and dropped when unused for EVICT_AFTER_FRAMES
// frames, so a static screen sets no glyphs at all. Main thread only.
class TextPainter {
public:
    static constexpr uint64_t EVICT_AFTER_FRAMES = 120;

    TextPainter(SDL_Renderer* renderer, std::shared_ptr<TtfFonts> fonts, TextureCache& textures);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the text; toScreen maps the element's space to screen pixels (its canvas' scale included).
    void Draw(const Ui::Text& text, const Ui::Affine2D& toScreen, const Viewport& viewport);
    // Draws an immediate-mode label: its text in one line at its area's top-left corner (screen pixels, y down).
    void Label(const Ui::GuiLabel& label, const Viewport& viewport);
    void EndFrame();
    void Clear();
    size_t CachedStrings() const { return _strings.size(); }

private:
    struct SetString {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        uint64_t LastUsed = 0;
    };
    const SetString* Get(const TextPiece& piece, int pixelSize);
    // Draws the texture on the rectangle of the element's space with that top-left corner and size (y up, the
    // size going right and down), mapped through toOutput, tinted.
    void Quad(SDL_Texture* texture, const Ui::Affine2D& toOutput, Ui::Vector2 topLeft, Ui::Vector2 size,
              SDL_Color tint);

    SDL_Renderer* _renderer;
    std::shared_ptr<TtfFonts> _fonts;
    TextureCache& _textures;
    std::map<std::tuple<int, int, std::string>, SetString> _strings;
    uint64_t _frame = 0;
};

} // namespace Desktop

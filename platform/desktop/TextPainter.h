#pragma once

#include "platform/desktop/TextLayout.h"
#include "platform/desktop/TtfFonts.h"
#include "platform/desktop/Viewport.h"
#include "platform/ui/Affine2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace Ui {
class Text;
}

namespace Desktop {

class TextureCache;

// Draws Ui::Text: lays the runs out in canvas units with TextLayout (as the measurer did), aligns the lines in
// the element's rectangle, and draws each piece from a texture of that string set in white at its pixel size,
// tinted by the piece's colour. Inline sprites come from the TextureCache. Text is drawn upright at the
// element's scale; rotation is not applied to text.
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

    SDL_Renderer* _renderer;
    std::shared_ptr<TtfFonts> _fonts;
    TextureCache& _textures;
    std::map<std::tuple<int, int, std::string>, SetString> _strings;
    uint64_t _frame = 0;
};

} // namespace Desktop

#pragma once

#include "platform/desktop/IFontMetrics.h"
#include "platform/ui/Color.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Desktop {

// A stretch of one line in one style, or one inline sprite, placed from the line's left edge.
struct TextPiece {
    std::string Text;
    std::string SpriteName; // set for an inline sprite (text empty)
    bool Bold = false;
    bool Italic = false;
    std::optional<Ui::Color> Color; // none: the Text's colour
    float Size = 0.0f;
    float X = 0.0f;
    float Width = 0.0f;

    bool IsSprite() const { return !SpriteName.empty(); }
};

struct TextLine {
    std::vector<TextPiece> Pieces;
    float Width = 0.0f;
    float Height = 0.0f;
    float Ascent = 0.0f; // the largest ascent of its pieces: where the shared baseline lies
};

// Breaks rich-text runs into lines: at each '\n', and at spaces where a word would pass maxWidth (when it is
// above 0). A word longer than a line overflows it rather than being split; spaces at a break are dropped.
// An inline sprite is a word of its own, as wide as its line is high. The measurer and the renderer both
// use this, so what layout measured is what is drawn.
class TextLayout {
public:
    static std::vector<TextLine> Lay(const std::vector<Ui::TextRun>& runs, float fontSize, float maxWidth,
                                     const IFontMetrics& metrics);
    // The widest line and the lines' total height.
    static Ui::Vector2 Size(const std::vector<TextLine>& lines);
};

} // namespace Desktop

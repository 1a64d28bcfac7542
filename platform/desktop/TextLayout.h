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
    std::string text;
    std::string spriteName; // set for an inline sprite (text empty)
    bool bold = false;
    bool italic = false;
    std::optional<Ui::Color> color; // none: the Text's colour
    float size = 0.0f;
    float x = 0.0f;
    float width = 0.0f;

    bool IsSprite() const { return !spriteName.empty(); }
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f; // the largest ascent of its pieces: where the shared baseline lies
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

/*
 * Flattens the runs into one glyph list, then walks it word by word, closing a line at a newline
 * or when the next word does not fit. Run borders do not break words, so a word in two styles
 * wraps as one. The result is the widest line and the sum of the line heights.
 */
#include "platform/ui/MonospaceTextMeasurer.h"

#include <algorithm>

namespace Ui {

namespace {
struct Glyph {
    float Advance;
    float Size;
    bool Space;
    bool Newline;
};

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs, float fontSize) {
    std::vector<Glyph> glyphs;
    for (const TextRun& run : runs) {
        const float size = run.Size.value_or(fontSize);
        if (run.IsSprite()) {
            // A sprite is not a space, so it joins the text next to it as part of the same word.
            glyphs.push_back({size, size, false, false});
            continue;
        }
        for (unsigned char c : run.Text) {
            if ((c & 0xC0) == 0x80) {
                continue; // continuation byte of a multi-byte character
            }
            glyphs.push_back({c == '\n' ? 0.0f : size * MonospaceTextMeasurer::ADVANCE, size, c == ' ', c == '\n'});
        }
    }
    return glyphs;
}
} // namespace

Vector2 MonospaceTextMeasurer::Measure(const std::vector<TextRun>& runs, float fontSize, float maxWidth) const {
    const std::vector<Glyph> glyphs = Glyphs(runs, fontSize);
    float widest = 0.0f;
    float height = 0.0f;
    float lineWidth = 0.0f;
    float lineSize = 0.0f;
    bool lineUsed = false;
    auto endLine = [&] {
        widest = std::max(widest, lineWidth);
        // A line with nothing on it takes the base font size, so blank lines still add height.
        height += (lineUsed ? lineSize : fontSize) * LINE_HEIGHT;
        lineWidth = 0.0f;
        lineSize = 0.0f;
        lineUsed = false;
    };
    size_t i = 0;
    while (i < glyphs.size()) {
        if (glyphs[i].Newline) {
            endLine();
            ++i;
            continue;
        }
        // The next word with the spaces before it.
        size_t end = i;
        float spaces = 0.0f;
        while (end < glyphs.size() && glyphs[end].Space) {
            spaces += glyphs[end++].Advance;
        }
        float word = 0.0f;
        float wordSize = 0.0f;
        while (end < glyphs.size() && !glyphs[end].Space && !glyphs[end].Newline) {
            word += glyphs[end].Advance;
            wordSize = std::max(wordSize, glyphs[end++].Size);
        }
        // A line must already be in use to wrap, so an overlong first word stays where it is; a
        // maxWidth of 0 or less turns wrapping off. At size 20 and maxWidth 45, "ab cd" would need
        // 50, so it wraps and measures 20 by 48.
        if (maxWidth > 0.0f && lineUsed && lineWidth + spaces + word > maxWidth && word > 0.0f) {
            endLine();
            spaces = 0.0f; // spaces at a wrap are swallowed
        }
        lineWidth += spaces + word;
        lineSize = std::max({lineSize, wordSize, spaces > 0.0f ? glyphs[i].Size : 0.0f});
        lineUsed = true;
        i = end;
    }
    // Closes the last line. After a final newline it is closed already, so "a\n" is one line high.
    if (lineUsed || height == 0.0f) {
        if (glyphs.empty()) {
            return {0.0f, 0.0f};
        }
        endLine();
    }
    return {widest, height};
}

} // namespace Ui

#include "platform/ui/MonospaceTextMeasurer.h"

#include <algorithm>

namespace Ui {

namespace {
struct Glyph {
    float advance;
    float size;
    bool space;
    bool newline;
};

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs, float fontSize) {
    std::vector<Glyph> glyphs;
    for (const TextRun& run : runs) {
        const float size = run.size.value_or(fontSize);
        if (run.IsSprite()) {
            glyphs.push_back({size, size, false, false});
            continue;
        }
        for (unsigned char c : run.text) {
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
        height += (lineUsed ? lineSize : fontSize) * LINE_HEIGHT;
        lineWidth = 0.0f;
        lineSize = 0.0f;
        lineUsed = false;
    };
    size_t i = 0;
    while (i < glyphs.size()) {
        if (glyphs[i].newline) {
            endLine();
            ++i;
            continue;
        }
        // The next word with the spaces before it.
        size_t end = i;
        float spaces = 0.0f;
        while (end < glyphs.size() && glyphs[end].space) {
            spaces += glyphs[end++].advance;
        }
        float word = 0.0f;
        float wordSize = 0.0f;
        while (end < glyphs.size() && !glyphs[end].space && !glyphs[end].newline) {
            word += glyphs[end].advance;
            wordSize = std::max(wordSize, glyphs[end++].size);
        }
        if (maxWidth > 0.0f && lineUsed && lineWidth + spaces + word > maxWidth && word > 0.0f) {
            endLine();
            spaces = 0.0f; // spaces at a wrap are swallowed
        }
        lineWidth += spaces + word;
        lineSize = std::max({lineSize, wordSize, spaces > 0.0f ? glyphs[i].size : 0.0f});
        lineUsed = true;
        i = end;
    }
    if (lineUsed || height == 0.0f) {
        if (glyphs.empty()) {
            return {0.0f, 0.0f};
        }
        endLine();
    }
    return {widest, height};
}

} // namespace Ui

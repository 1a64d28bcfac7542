#include "platform/desktop/TextLayout.h"

#include <algorithm>

namespace Desktop {

namespace {

struct Item {
    enum class Kind { Word, Space, Break } kind = Kind::Word;
    TextPiece piece;
};

bool SameStyle(const TextPiece& a, const TextPiece& b) {
    return !a.IsSprite() && !b.IsSprite() && a.bold == b.bold && a.italic == b.italic && a.color == b.color &&
           a.size == b.size;
}

TextPiece Styled(const Ui::TextRun& run, float fontSize) {
    TextPiece piece;
    piece.bold = run.bold;
    piece.italic = run.italic;
    piece.color = run.color;
    piece.size = run.size.value_or(fontSize);
    return piece;
}

// The runs as words, spaces and line breaks, each in its run's style.
std::vector<Item> Tokenize(const std::vector<Ui::TextRun>& runs, float fontSize) {
    std::vector<Item> items;
    for (const Ui::TextRun& run : runs) {
        if (run.IsSprite()) {
            Item item;
            item.piece = Styled(run, fontSize);
            item.piece.spriteName = run.spriteName;
            items.push_back(std::move(item));
            continue;
        }
        size_t start = 0;
        const std::string& text = run.text;
        while (start < text.size()) {
            const char c = text[start];
            Item item;
            item.piece = Styled(run, fontSize);
            if (c == '\n') {
                item.kind = Item::Kind::Break;
                ++start;
            } else if (c == ' ') {
                item.kind = Item::Kind::Space;
                item.piece.text = " ";
                ++start;
            } else {
                const size_t end = text.find_first_of(" \n", start);
                const size_t stop = end == std::string::npos ? text.size() : end;
                item.piece.text = text.substr(start, stop - start);
                start = stop;
            }
            items.push_back(std::move(item));
        }
    }
    return items;
}

class LineBuilder {
public:
    LineBuilder(const IFontMetrics& metrics, float fontSize) : _metrics(metrics), _fontSize(fontSize) {}

    void Append(const TextPiece& piece) {
        if (!_line.pieces.empty() && SameStyle(_line.pieces.back(), piece)) {
            _line.pieces.back().text += piece.text;
        } else {
            _line.pieces.push_back(piece);
        }
    }
    bool Empty() const { return _line.pieces.empty(); }

    // Closes the line: trailing spaces go, pieces are measured as merged and placed left to right.
    void Finish(std::vector<TextLine>& lines) {
        while (!_line.pieces.empty() && !_line.pieces.back().IsSprite()) {
            std::string& text = _line.pieces.back().text;
            text.erase(text.find_last_not_of(' ') + 1);
            if (!text.empty()) {
                break;
            }
            _line.pieces.pop_back();
        }
        float x = 0.0f;
        float height = _line.pieces.empty() ? _metrics.LineHeight(_fontSize) : 0.0f;
        float ascent = _line.pieces.empty() ? _metrics.Ascent(_fontSize) : 0.0f;
        for (TextPiece& piece : _line.pieces) {
            piece.x = x;
            piece.width = piece.IsSprite() ? _metrics.LineHeight(piece.size)
                                           : _metrics.Width(piece.text, piece.bold, piece.italic, piece.size);
            x += piece.width;
            height = std::max(height, _metrics.LineHeight(piece.size));
            ascent = std::max(ascent, _metrics.Ascent(piece.size));
        }
        _line.width = x;
        _line.height = height;
        _line.ascent = ascent;
        lines.push_back(std::move(_line));
        _line = TextLine{};
    }

private:
    const IFontMetrics& _metrics;
    float _fontSize;
    TextLine _line;
};

float ItemWidth(const TextPiece& piece, const IFontMetrics& metrics) {
    return piece.IsSprite() ? metrics.LineHeight(piece.size)
                            : metrics.Width(piece.text, piece.bold, piece.italic, piece.size);
}

} // namespace

std::vector<TextLine> TextLayout::Lay(const std::vector<Ui::TextRun>& runs, float fontSize, float maxWidth,
                                      const IFontMetrics& metrics) {
    const std::vector<Item> items = Tokenize(runs, fontSize);
    std::vector<TextLine> lines;
    LineBuilder line(metrics, fontSize);
    float lineWidth = 0.0f;
    std::vector<const TextPiece*> spaces; // spaces waiting for the next word on this line
    float spacesWidth = 0.0f;

    size_t i = 0;
    while (i < items.size()) {
        const Item& item = items[i];
        if (item.kind == Item::Kind::Break) {
            line.Finish(lines);
            lineWidth = 0.0f;
            spaces.clear();
            spacesWidth = 0.0f;
            ++i;
            continue;
        }
        if (item.kind == Item::Kind::Space) {
            spaces.push_back(&item.piece);
            spacesWidth += ItemWidth(item.piece, metrics);
            ++i;
            continue;
        }
        // A word: adjacent word items of different runs ("<b>sun</b>day") stay together; a sprite stands alone.
        size_t end = i + 1;
        float wordWidth = ItemWidth(item.piece, metrics);
        if (!item.piece.IsSprite()) {
            while (end < items.size() && items[end].kind == Item::Kind::Word && !items[end].piece.IsSprite()) {
                wordWidth += ItemWidth(items[end].piece, metrics);
                ++end;
            }
        }
        if (maxWidth > 0.0f && !line.Empty() && lineWidth + spacesWidth + wordWidth > maxWidth) {
            line.Finish(lines);
            lineWidth = 0.0f;
            spaces.clear();
            spacesWidth = 0.0f;
        }
        for (const TextPiece* space : spaces) {
            line.Append(*space);
        }
        for (size_t k = i; k < end; ++k) {
            line.Append(items[k].piece);
        }
        lineWidth += spacesWidth + wordWidth;
        spaces.clear();
        spacesWidth = 0.0f;
        i = end;
    }
    // Spaces at the very end (or leading spaces of an all-space text) still count as a line's content only
    // when nothing else is there; a text that is empty lays out as no lines.
    if (!line.Empty() || !lines.empty()) {
        line.Finish(lines);
    }
    return lines;
}

Ui::Vector2 TextLayout::Size(const std::vector<TextLine>& lines) {
    Ui::Vector2 size;
    for (const TextLine& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

} // namespace Desktop

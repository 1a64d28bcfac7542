/*
 * Breaks styled runs into measured lines in two stages. Tokenize flattens the runs into words,
 * spaces and breaks, then Lay walks these items, holding spaces back until a word follows and
 * asking LineBuilder to close a line when the next word would not fit. Lay's running width only
 * decides where to break; the final positions and widths are measured in Finish, after pieces of
 * one style have merged. Lay keeps pointers into the item list, so the list must not change while
 * it runs.
 */
#include "platform/desktop/TextLayout.h"

#include <algorithm>

namespace Desktop {

namespace {

// A sprite is an item of Kind Word with a SpriteName; a Break carries no text.
struct Item {
    enum class Kind { Word, Space, Break } Kind = Kind::Word;
    TextPiece Piece;
};

// An unset colour equals only another unset one, so a run that names a colour stays apart even if
// it looks the same.
bool SameStyle(const TextPiece& a, const TextPiece& b) {
    return !a.IsSprite() && !b.IsSprite() && a.Bold == b.Bold && a.Italic == b.Italic && a.Color == b.Color &&
           a.Size == b.Size;
}

TextPiece Styled(const Ui::TextRun& run, float fontSize) {
    TextPiece piece;
    piece.Bold = run.Bold;
    piece.Italic = run.Italic;
    piece.Color = run.Color;
    piece.Size = run.Size.value_or(fontSize);
    return piece;
}

// The runs as words, spaces and line breaks, each in its run's style.
std::vector<Item> Tokenize(const std::vector<Ui::TextRun>& runs, float fontSize) {
    std::vector<Item> items;
    for (const Ui::TextRun& run : runs) {
        if (run.IsSprite()) {
            Item item;
            item.Piece = Styled(run, fontSize);
            item.Piece.SpriteName = run.SpriteName;
            items.push_back(std::move(item));
            continue;
        }
        size_t start = 0;
        const std::string& text = run.Text;
        // Only ' ' and '\n' separate; other characters, tabs included, stay inside words. Each
        // space is an item of its own, so "a  b" gives four items.
        while (start < text.size()) {
            const char c = text[start];
            Item item;
            item.Piece = Styled(run, fontSize);
            if (c == '\n') {
                item.Kind = Item::Kind::Break;
                ++start;
            } else if (c == ' ') {
                item.Kind = Item::Kind::Space;
                item.Piece.Text = " ";
                ++start;
            } else {
                // The character at start is no separator, so the word has at least one byte and
                // the loop moves on.
                const size_t end = text.find_first_of(" \n", start);
                const size_t stop = end == std::string::npos ? text.size() : end;
                item.Piece.Text = text.substr(start, stop - start);
                start = stop;
            }
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Collects the pieces of the open line; Finish hands it over and starts an empty one, so one
// builder serves a whole text.
class LineBuilder {
public:
    LineBuilder(const IFontMetrics& metrics, float fontSize) : _metrics(metrics), _fontSize(fontSize) {}

    void Append(const TextPiece& piece) {
        // Words and spaces of one style become one string: "sun", " " and "day" end as the single
        // piece "sun day".
        if (!_line.Pieces.empty() && SameStyle(_line.Pieces.back(), piece)) {
            _line.Pieces.back().Text += piece.Text;
        } else {
            _line.Pieces.push_back(piece);
        }
    }
    bool Empty() const { return _line.Pieces.empty(); }

    // Closes the line: trailing spaces go, pieces are measured as merged and placed left to right.
    void Finish(std::vector<TextLine>& lines) {
        while (!_line.Pieces.empty() && !_line.Pieces.back().IsSprite()) {
            std::string& text = _line.Pieces.back().Text;
            // For a piece of spaces only, npos + 1 wraps to 0 and the whole text goes; the piece
            // is removed and the one before it is trimmed too. A sprite ends the trimming.
            text.erase(text.find_last_not_of(' ') + 1);
            if (!text.empty()) {
                break;
            }
            _line.Pieces.pop_back();
        }
        float x = 0.0f;
        // A line without pieces takes its height and ascent from the base font size, so a blank
        // line still takes up room.
        float height = _line.Pieces.empty() ? _metrics.LineHeight(_fontSize) : 0.0f;
        float ascent = _line.Pieces.empty() ? _metrics.Ascent(_fontSize) : 0.0f;
        for (TextPiece& piece : _line.Pieces) {
            piece.X = x;
            // Measured again as merged, since the width of a joined string need not equal the sum
            // of its words' widths.
            piece.Width = piece.IsSprite() ? _metrics.LineHeight(piece.Size)
                                           : _metrics.Width(piece.Text, piece.Bold, piece.Italic, piece.Size);
            x += piece.Width;
            height = std::max(height, _metrics.LineHeight(piece.Size));
            ascent = std::max(ascent, _metrics.Ascent(piece.Size));
        }
        _line.Width = x;
        _line.Height = height;
        _line.Ascent = ascent;
        lines.push_back(std::move(_line));
        _line = TextLine{};
    }

private:
    const IFontMetrics& _metrics;
    float _fontSize;
    TextLine _line;
};

float ItemWidth(const TextPiece& piece, const IFontMetrics& metrics) {
    return piece.IsSprite() ? metrics.LineHeight(piece.Size)
                            : metrics.Width(piece.Text, piece.Bold, piece.Italic, piece.Size);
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
        if (item.Kind == Item::Kind::Break) {
            // A break closes the line even when it is empty, so "a\n\nb" gives three lines.
            line.Finish(lines);
            lineWidth = 0.0f;
            spaces.clear();
            spacesWidth = 0.0f;
            ++i;
            continue;
        }
        if (item.Kind == Item::Kind::Space) {
            // Spaces reach the line only with the word after them. Leading spaces thus indent the
            // first word, and a text of nothing but spaces adds no piece.
            spaces.push_back(&item.Piece);
            spacesWidth += ItemWidth(item.Piece, metrics);
            ++i;
            continue;
        }
        // A word: adjacent word items of different runs ("<b>sun</b>day") stay together; a sprite stands alone.
        size_t end = i + 1;
        float wordWidth = ItemWidth(item.Piece, metrics);
        if (!item.Piece.IsSprite()) {
            while (end < items.size() && items[end].Kind == Item::Kind::Word && !items[end].Piece.IsSprite()) {
                wordWidth += ItemWidth(items[end].Piece, metrics);
                ++end;
            }
        }
        // With maxWidth 100, a line at 60, a space of 5 and a word of 40 reach 105, so the word
        // opens the next line without the space. An empty line is not closed here, or an overlong
        // word would leave a blank line above it.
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
            line.Append(items[k].Piece);
        }
        lineWidth += spacesWidth + wordWidth;
        spaces.clear();
        spacesWidth = 0.0f;
        i = end;
    }
    // Spaces at the very end (or leading spaces of an all-space text) still count as a line's content only
    // when nothing else is there; a text that is empty lays out as no lines.
    if (!line.Empty() || !lines.empty()) {
        // Closes the last open line. After a final '\n' that line is empty but still counts: "a\n"
        // gives two lines.
        line.Finish(lines);
    }
    return lines;
}

Ui::Vector2 TextLayout::Size(const std::vector<TextLine>& lines) {
    Ui::Vector2 size;
    for (const TextLine& line : lines) {
        size.X = std::max(size.X, line.Width);
        // Lines stack without extra gaps, which is also how TextPainter steps down from one to the
        // next.
        size.Y += line.Height;
    }
    return size;
}

} // namespace Desktop

#pragma once

#include "platform/desktop/IFontMetrics.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>

struct _TTF_Font;

namespace Desktop {

// The font files of the four faces the UI uses (regular, bold, italic, bold italic).
struct FontFaces {
    std::filesystem::path Folder = "/usr/share/fonts/truetype/dejavu";
    std::string Regular = "DejaVuSans.ttf";
    std::string Bold = "DejaVuSans-Bold.ttf";
    std::string Italic = "DejaVuSans-Oblique.ttf";
    std::string BoldItalic = "DejaVuSans-BoldOblique.ttf";
};

// SDL_ttf fonts of one family, opened on demand per face and whole-pixel size, and kept open (the UI uses a
// handful of sizes). Initialises SDL_ttf while it lives. A face whose file is missing falls back to the
// regular face; without a regular face IsUsable() is false and every size reads as zero.
// Main thread only; the TTF_Font pointers it hands out live as long as it does.
class TtfFonts : public IFontMetrics {
public:
    explicit TtfFonts(FontFaces faces);
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    bool IsUsable() const { return _usable; }
    // The font of the face at `size` rounded to whole pixels (at least 1), or nullptr when unusable.
    _TTF_Font* Font(bool bold, bool italic, float size);

    // IFontMetrics, at fractional sizes: measured at the nearest whole size and scaled.
    float Width(std::string_view text, bool bold, bool italic, float size) const override;
    float LineHeight(float size) const override;
    float Ascent(float size) const override;

private:
    static int Face(bool bold, bool italic) { return (bold ? 1 : 0) + (italic ? 2 : 0); }
    std::filesystem::path FacePath(int face) const;

    FontFaces _faces;
    bool _usable = false;
    bool _ownsTtf = false;
    std::array<bool, 4> _faceMissing{};
    std::map<std::pair<int, int>, _TTF_Font*> _open;
};

} // namespace Desktop

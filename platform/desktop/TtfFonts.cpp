/*
 * Opens font files through SDL_ttf and measures text with them. The constructor notes which face
 * files exist; Font() then opens a font per face and whole-pixel size on first use and keeps it in
 * _open, and the three measuring methods go through it. Measuring can therefore open a file, and a
 * regular face that fails to open turns _usable off for good.
 */
#include "platform/desktop/TtfFonts.h"

#include "platform/engine/Log.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace Desktop {

namespace {

int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

} // namespace

TtfFonts::TtfFonts(FontFaces faces) : _faces(std::move(faces)) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Engine::Log::Error(std::string("Text cannot be drawn: SDL_ttf did not start (") + TTF_GetError() + ")");
            return;
        }
        // Set only when this object started SDL_ttf, so the destructor does not shut it down under
        // another user.
        _ownsTtf = true;
    }
    for (int face = 0; face < 4; ++face) {
        std::error_code error;
        _faceMissing[static_cast<size_t>(face)] = !std::filesystem::is_regular_file(FacePath(face), error);
    }
    _usable = !_faceMissing[0];
    if (!_usable) {
        Engine::Log::Error("Text cannot be drawn: the font " + FacePath(0).string() +
                           " is missing. Install the Debian package fonts-dejavu-core.");
    }
}

TtfFonts::~TtfFonts() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : _open) {
        TTF_CloseFont(font);
    }
    _open.clear();
    if (_ownsTtf) {
        TTF_Quit();
    }
}

std::filesystem::path TtfFonts::FacePath(int face) const {
    const std::string* names[4] = {&_faces.Regular, &_faces.Bold, &_faces.Italic, &_faces.BoldItalic};
    return _faces.Folder / *names[face];
}

TTF_Font* TtfFonts::Font(bool bold, bool italic, float size) {
    if (!_usable) {
        return nullptr;
    }
    int face = Face(bold, italic);
    if (_faceMissing[static_cast<size_t>(face)]) {
        face = 0;
    }
    // The fallback is settled before the key is built, so a missing bold face at size 14 shares
    // the entry (0, 14) with regular text.
    const auto key = std::make_pair(face, PixelSize(size));
    if (auto found = _open.find(key); found != _open.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(FacePath(face).string().c_str(), key.second);
    if (font == nullptr) {
        Engine::Log::Error("The font " + FacePath(face).string() + " cannot be opened: " + TTF_GetError());
        if (face == 0) {
            _usable = false;
            return nullptr;
        }
        // Later calls now go straight to the regular face. The recursion is one level deep, since
        // a failing regular face has returned above.
        _faceMissing[static_cast<size_t>(face)] = true;
        return Font(false, false, size);
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _open.emplace(key, font);
    return font;
}

float TtfFonts::Width(std::string_view text, bool bold, bool italic, float size) const {
    // Opening a font is a cache fill, not a change anyone can see.
    TTF_Font* font = const_cast<TtfFonts*>(this)->Font(bold, italic, size);
    if (font == nullptr || text.empty()) {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    // Scales from the whole size back to the one asked for: at 13.4 the font is 13 pixels, so 130
    // becomes 130 * 13.4 / 13 = 134.
    return static_cast<float>(width) * size / static_cast<float>(PixelSize(size));
}

float TtfFonts::LineHeight(float size) const {
    TTF_Font* font = const_cast<TtfFonts*>(this)->Font(false, false, size);
    return font == nullptr ? 0.0f
                           : static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(PixelSize(size));
}

float TtfFonts::Ascent(float size) const {
    TTF_Font* font = const_cast<TtfFonts*>(this)->Font(false, false, size);
    return font == nullptr ? 0.0f
                           : static_cast<float>(TTF_FontAscent(font)) * size / static_cast<float>(PixelSize(size));
}

} // namespace Desktop

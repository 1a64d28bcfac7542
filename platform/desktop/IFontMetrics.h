#pragma once

#include <string_view>

namespace Desktop {

// Sizes of set text, in the units of `size` (canvas units for layout, pixels for drawing). TextLayout asks
// it; TtfFonts answers from real fonts, tests from a fixed advance.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // The advance of the UTF-8 text on one line.
    virtual float Width(std::string_view text, bool bold, bool italic, float size) const = 0;
    // From one line's top to the next line's top.
    virtual float LineHeight(float size) const = 0;
    // From a line's top to its baseline.
    virtual float Ascent(float size) const = 0;
};

} // namespace Desktop

#pragma once

#include "platform/ui/Color.h"

#include <optional>
#include <string>

namespace Ui {

// One stretch of rich text with a single style, or one inline sprite (SpriteName set, Text empty).
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; // none: the Text's colour
    std::optional<float> size;  // none: the Text's font size
    std::string spriteName;

    bool IsSprite() const { return !spriteName.empty(); }
    bool operator==(const TextRun&) const = default;
};

} // namespace Ui

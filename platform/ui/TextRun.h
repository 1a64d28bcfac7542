#pragma once

#include "platform/ui/Color.h"

#include <optional>
#include <string>

namespace Ui {

// One stretch of rich text with a single style, or one inline sprite (SpriteName set, Text empty).
struct TextRun {
    std::string Text;
    bool Bold = false;
    bool Italic = false;
    std::optional<Ui::Color> Color; // none: the Text's colour
    std::optional<float> Size;      // none: the Text's font size
    std::string SpriteName;

    bool IsSprite() const { return !SpriteName.empty(); }
    bool operator==(const TextRun&) const = default;
};

} // namespace Ui

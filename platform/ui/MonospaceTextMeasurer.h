#pragma once

#include "platform/ui/ITextMeasurer.h"

namespace Ui {

// A measurer without fonts, for headless runs and tests: every character (UTF-8 code point) advances
// ADVANCE x its size, a sprite advances 1 x its size, and a line is LINE_HEIGHT x its largest size high.
// Words wrap greedily at spaces; a word longer than the line overflows it rather than being split.
class MonospaceTextMeasurer : public ITextMeasurer {
public:
    static constexpr float ADVANCE = 0.5f;
    static constexpr float LINE_HEIGHT = 1.2f;

    Vector2 Measure(const std::vector<TextRun>& runs, float fontSize, float maxWidth) const override;
};

} // namespace Ui

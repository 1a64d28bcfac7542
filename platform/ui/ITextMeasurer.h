#pragma once

#include "platform/ui/TextRun.h"
#include "platform/ui/Vector2.h"

#include <vector>

namespace Ui {

// Measures laid-out text. Headless builds use MonospaceTextMeasurer; the desktop front end installs one that
// measures real glyphs (Text::SetMeasurer).
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // The size of the runs set at fontSize (a run's own size wins), wrapped at word boundaries to maxWidth
    // when maxWidth > 0, on one line per '\n' otherwise. An inline sprite is as wide as its line is high.
    virtual Vector2 Measure(const std::vector<TextRun>& runs, float fontSize, float maxWidth) const = 0;
};

} // namespace Ui

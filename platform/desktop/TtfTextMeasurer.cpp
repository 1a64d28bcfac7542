/*
 * Sizes text runs by laying them out with the real fonts, or with monospace metrics while those
 * are unusable, which is checked on every call.
 */
#include "platform/desktop/TtfTextMeasurer.h"

#include "platform/desktop/TextLayout.h"
#include "platform/ui/MonospaceTextMeasurer.h"

namespace Desktop {

Ui::Vector2 TtfTextMeasurer::Measure(const std::vector<Ui::TextRun>& runs, float fontSize, float maxWidth) const {
    if (!_fonts || !_fonts->IsUsable()) {
        return Ui::MonospaceTextMeasurer().Measure(runs, fontSize, maxWidth);
    }
    return TextLayout::Size(TextLayout::Lay(runs, fontSize, maxWidth, *_fonts));
}

} // namespace Desktop

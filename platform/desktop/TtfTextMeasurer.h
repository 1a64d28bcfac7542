#pragma once

#include "platform/desktop/TtfFonts.h"
#include "platform/ui/ITextMeasurer.h"

#include <memory>

namespace Desktop {

// Measures UI text with the real fonts the window draws with, in canvas units, so layout groups and size
// fitters make room for what is actually drawn (TextLayout breaks the lines for both). Installed with
// Ui::Text::SetMeasurer by DesktopRunner while its window is open. Falls back to the monospace measurer's
// answer when the fonts cannot be used, so layout still works without fonts.
class TtfTextMeasurer : public Ui::ITextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<TtfFonts> fonts) : _fonts(std::move(fonts)) {}

    Ui::Vector2 Measure(const std::vector<Ui::TextRun>& runs, float fontSize, float maxWidth) const override;

private:
    std::shared_ptr<TtfFonts> _fonts;
};

} // namespace Desktop

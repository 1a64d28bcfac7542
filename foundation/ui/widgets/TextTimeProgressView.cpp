/*
 * Formats the seconds left as clock text and writes it to the text component, if that is still
 * alive.
 */
#include "foundation/ui/widgets/TextTimeProgressView.h"

#include "platform/ui/Text.h"

#include <cstdint>
#include <cstdio>

namespace Parlune::UI {

std::string TextTimeProgressView::Format(int seconds) {
    // Wide enough that the smallest int has a magnitude.
    int64_t left = seconds < 0 ? -static_cast<int64_t>(seconds) : seconds;
    // Hours and minutes are taken before `left` is cut down to seconds: 90061 is 25 h, 1 min and 1
    // s, giving 01:01:01.
    const int64_t hours = left / 3600 % 24;
    const int64_t minutes = left / 60 % 60;
    left %= 60;
    // Each field has two digits at most, so eight characters and the terminator fit.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(left));
    return text;
}

void TextTimeProgressView::DisplayTimeProgress(int totalSeconds, int elapsedSeconds) {
    (void)totalSeconds;
    if (Ui::Text* text = _txtTimeProgress.Get()) {
        text->SetText(Format(elapsedSeconds));
    }
}

} // namespace Parlune::UI

/*
 * Stores a label's text and derives its styled runs lazily: the setters only mark them dirty, and
 * Runs rebuilds them on the next request. PlainText and PreferredSize both go through Runs, so
 * they see the current text. Measuring is left to one measurer shared by all labels.
 */
#include "platform/ui/Text.h"

#include "platform/engine/ProcessState.h"
#include "platform/ui/MonospaceTextMeasurer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace Ui {

namespace {
// Builds the measurer on first use and registers its reset once, whichever caller comes first.
std::shared_ptr<const ITextMeasurer>& CurrentMeasurer() {
    static std::shared_ptr<const ITextMeasurer> measurer = std::make_shared<MonospaceTextMeasurer>();
    static const bool registered =
        Engine::ProcessState::Register("Ui::Text", [] { measurer = std::make_shared<MonospaceTextMeasurer>(); });
    (void)registered;
    return measurer;
}
} // namespace

Text::Text() : Graphic(Color::Black()) {
    SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _runsDirty = true;
    }
}

void Text::SetRichText(bool enabled) {
    if (enabled != _richText) {
        _richText = enabled;
        _runsDirty = true;
    }
}

// The reference is to the cached list, whose contents are replaced by the first call after a
// change.
const std::vector<TextRun>& Text::Runs() const {
    if (_runsDirty) {
        if (_richText) {
            _runs = RichText::Parse(_text);
        } else {
            _runs.clear();
            if (!_text.empty()) {
                _runs.push_back(TextRun{_text, false, false, std::nullopt, std::nullopt, {}});
            }
        }
        _runsDirty = false;
    }
    return _runs;
}

std::string Text::PlainText() const {
    return RichText::PlainText(Runs());
}

float Text::PreferredSize(RectTransform::Axis axis) const {
    if (axis == RectTransform::Axis::Horizontal) {
        // A width of 0 asks for no wrapping.
        return Measurer().Measure(Runs(), _fontSize, 0.0f).X;
    }
    const float width = _wordWrap ? Rect().Size().X : 0.0f;
    // A rectangle not yet given any width would wrap every word onto a line of its own.
    return Measurer().Measure(Runs(), _fontSize, width > 0.0f ? width : 0.0f).Y;
}

// SetMeasurer may release the object behind this reference, so fetch it anew instead of keeping
// it.
const ITextMeasurer& Text::Measurer() {
    return *CurrentMeasurer();
}

void Text::SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer) {
    CurrentMeasurer() = measurer ? std::move(measurer) : std::make_shared<MonospaceTextMeasurer>();
}

} // namespace Ui

/*
 * Cycles a text through a growing row of bold dots, restarting at one dot whenever the component
 * is enabled.
 */
#include "foundation/ui/widgets/TypingDots.h"

#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::UI {

void TypingDots::SetParts(Ui::Text& text, float step) {
    _text = Engine::WeakRef<Ui::Text>(text);
    // A step of 0 or less keeps the current one.
    _step = step > 0.0f ? step : _step;
}

void TypingDots::OnEnable() {
    _elapsed = 0.0f;
    _dots = 1;
    Show();
}

void TypingDots::Update() {
    _elapsed += Engine::Time::DeltaTime();
    if (_elapsed < _step) {
        return;
    }
    // Carrying the remainder keeps the rhythm even: with a 0.4 s step, 0.45 leaves 0.05.
    _elapsed -= _step;
    // Wraps from MAX_DOTS back to 1, never to 0.
    _dots = _dots % MAX_DOTS + 1;
    Show();
}

void TypingDots::Show() {
    if (Ui::Text* text = _text.Get()) {
        // Padded to three places, so the bubble keeps its width while the dots change.
        std::string dots(static_cast<size_t>(_dots), '.');
        dots.append(static_cast<size_t>(MAX_DOTS - _dots), ' ');
        text->SetText("<b>" + dots + "</b>");
    }
}

} // namespace Parlune::UI

/*
 * Reads and writes a chip's text through a weak reference to its label; without a label, reads
 * give an empty string and writes do nothing.
 */
#include "characters/cards/NpcTag.h"

#include "platform/ui/Text.h"

namespace Parlune::UI {

void NpcTag::SetLabel(Ui::Text& text) {
    _text = Engine::WeakRef<Ui::Text>(text);
}

std::string NpcTag::Text() const {
    const Ui::Text* text = _text.Get();
    return text != nullptr ? text->GetText() : std::string();
}

void NpcTag::SetText(const std::string& text) {
    if (Ui::Text* label = _text.Get()) {
        label->SetText(text);
    }
}

} // namespace Parlune::UI

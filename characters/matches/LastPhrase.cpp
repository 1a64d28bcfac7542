/*
 * Turns a chat message into its preview line with the message parser and writes it to a weakly
 * held text.
 */
#include "characters/matches/LastPhrase.h"

#include "foundation/grammar/ParseTool.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

void LastPhrase::SetText(Ui::Text& text) {
    _txtLastPhrase = Engine::WeakRef<Ui::Text>(text);
}

void LastPhrase::Set(const std::string& message, const std::string& npcName) {
    Ui::Text* text = _txtLastPhrase.Get();
    if (text == nullptr) {
        return;
    }
    // For the name Ann the parser is given "Ann has sent you a new picture" as the picture note.
    text->SetText(message.empty()
                      ? std::string()
                      : Tools::ParseTool::ParseNpcMessageAndReplaceCommands(message, npcName + SHOW_IMAGE_TEXT));
}

} // namespace Parlune::UI

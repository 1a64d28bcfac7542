#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Ui {
class Text;
}

namespace Parlune::UI {

// The last line of a chat under the character's name in the match list: what was said, without speaker and
// commands and with its smileys, or a note that a picture came.
class LastPhrase : public Engine::Component {
public:
    static constexpr const char* SHOW_IMAGE_TEXT = " has sent you a new picture";

    // Scene data.
    void SetText(Ui::Text& text);

    // An empty message empties the text; a picture line reads "<name> has sent you a new picture".
    void Set(const std::string& message, const std::string& npcName);

private:
    Engine::WeakRef<Ui::Text> _txtLastPhrase;
};

} // namespace Parlune::UI

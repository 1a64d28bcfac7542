#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Ui {
class Text;
}

namespace Parlune::UI {

// One hashtag chip of a profile: the chip's object is shown and hidden by its owner, the label holds the tag.
class NpcTag : public Engine::Component {
public:
    // Scene data: the chip's label.
    void SetLabel(Ui::Text& text);

    // The label's text; empty without a label.
    std::string Text() const;
    void SetText(const std::string& text);

private:
    Engine::WeakRef<Ui::Text> _text;
};

} // namespace Parlune::UI

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class Button;
class Image;
} // namespace Ui
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::UI {

// One round avatar button of the next-chat panel: a tap opens that character's chat. It goes through the match
// list (the chat being left saves and clears itself), makes the character the selected one (INpcSelectListener
// on the bus) and shows the chat. A button without a character logs "Cached npc is not setted" and leaves the
// player on the match list. The button is hooked when the element first starts.
class NextChatElement : public Engine::Component {
public:
    // Scene data.
    void SetParts(Ui::Image& avatar, Ui::Button& button);

    void Start() override;

    // The character the button opens (null: none). Characters live as long as the character set.
    void SetNpcModel(Types::INpcModel* npcModel) { _cahcedNpcModel = npcModel; }
    void OnBtnClicked();

    Ui::Image* Avatar() const { return _avatar.Get(); }
    Ui::Button* Button() const { return _button.Get(); }

private:
    Engine::WeakRef<Ui::Image> _avatar;
    Engine::WeakRef<Ui::Button> _button;
    Types::INpcModel* _cahcedNpcModel = nullptr;
};

} // namespace Parlune::UI

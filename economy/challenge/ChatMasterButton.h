#pragma once

#include "economy/challenge/ChatMasterButtonState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune::UI {

// One day's button of the chat-master popup: its gems, its "Day N" label and three looks (locked, collectable,
// collected) of which exactly one is shown. A press raises OnBtnClicked with the button; the popup decides
// whether it pays. Main thread only.
class ChatMasterButton : public Engine::Component {
public:
    static constexpr const char* DAY_PREFIX = "Day ";

    // Scene data, set before the button's first frame.
    struct Parts {
        int Index = 0; // the day, 0 to 5 (day 1 to day 6)
        Ui::Text* TxtGemCount = nullptr;
        Ui::Text* TxtDay = nullptr;
        Ui::Button* BtnCollect = nullptr;
        Engine::GameObject* Locked = nullptr;
        Engine::GameObject* Active = nullptr;
        Engine::GameObject* Collected = nullptr;
    };
    void SetParts(const Parts& parts);

    int Index() const { return _index; }
    Ui::Text* TxtGemCount() const { return _txtGemCount.Get(); }
    ChatMasterButtonState State() const { return _state; }

    // Listens to its own press and writes "Day " and the day's number.
    void Start() override;

    // Stores the state; a known one shows only its look, any other value leaves the looks as they are.
    void SetState(ChatMasterButtonState state);
    // Locked to Active, Active to Collected; on Collected it warns and changes nothing.
    void SetNextState();
    // Hides the three looks, then shows `element`.
    void SetSingleActiveElement(Engine::GameObject* element);

    Engine::Event<ChatMasterButton&> OnBtnClicked;

private:
    int _index = 0;
    Engine::WeakRef<Ui::Text> _txtGemCount;
    Engine::WeakRef<Ui::Text> _txtDay;
    Engine::WeakRef<Ui::Button> _btnCollect;
    ChatMasterButtonState _state = ChatMasterButtonState::Locked;
    Engine::WeakRef<Engine::GameObject> _locked;
    Engine::WeakRef<Engine::GameObject> _active;
    Engine::WeakRef<Engine::GameObject> _collected;
};

} // namespace Parlune::UI

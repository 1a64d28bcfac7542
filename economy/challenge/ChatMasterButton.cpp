/*
 * Holds one day's state and shows the look that belongs to it. The popup drives it through
 * SetState and SetNextState, and presses travel back through OnBtnClicked without changing the
 * state here. The scene parts are held weakly, so each use first checks that the part still
 * exists.
 */
#include "economy/challenge/ChatMasterButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::UI {

using Engine::WeakRefs::WeakOf;

void ChatMasterButton::SetParts(const Parts& parts) {
    _index = parts.Index;
    _txtGemCount = WeakOf(parts.TxtGemCount);
    _txtDay = WeakOf(parts.TxtDay);
    _btnCollect = WeakOf(parts.BtnCollect);
    _locked = WeakOf(parts.Locked);
    _active = WeakOf(parts.Active);
    _collected = WeakOf(parts.Collected);
}

void ChatMasterButton::Start() {
    if (Ui::Button* button = _btnCollect.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnClicked.Invoke(*this); });
    }
    if (Ui::Text* day = _txtDay.Get()) {
        // The index counts from 0 and the label from 1, so index 0 reads "Day 1".
        day->SetText(DAY_PREFIX + std::to_string(_index + 1));
    }
}

void ChatMasterButton::SetState(ChatMasterButtonState state) {
    _state = state;
    switch (state) {
    case ChatMasterButtonState::Locked:
        SetSingleActiveElement(_locked.Get());
        break;
    case ChatMasterButtonState::Active:
        SetSingleActiveElement(_active.Get());
        break;
    case ChatMasterButtonState::Collected:
        SetSingleActiveElement(_collected.Get());
        break;
    }
}

void ChatMasterButton::SetNextState() {
    switch (_state) {
    case ChatMasterButtonState::Locked:
        SetState(ChatMasterButtonState::Active);
        break;
    case ChatMasterButtonState::Active:
        SetState(ChatMasterButtonState::Collected);
        break;
    case ChatMasterButtonState::Collected:
        // The state does not wrap round to Locked; only SetState can take a collected button back.
        Engine::Log::Warning("State 'Collected' is the last state! Unable to set next state");
        break;
    }
}

void ChatMasterButton::SetSingleActiveElement(Engine::GameObject* element) {
    // All three are hidden before one is shown, so the previous look need not be known. With a
    // null element all of them stay hidden.
    for (const Engine::WeakRef<Engine::GameObject>& look : {_locked, _active, _collected}) {
        if (Engine::GameObject* object = look.Get()) {
            object->SetActive(false);
        }
    }
    if (element != nullptr) {
        element->SetActive(true);
    }
}

} // namespace Parlune::UI

/*
 * Keeps the state and its mark in step: SetIsOn stores the value and updates the mark before
 * raising the event, so listeners already see both.
 */
#include "platform/ui/Toggle.h"

namespace Ui {

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowMark();
}

void Toggle::SetGraphic(Graphic* mark) {
    _mark = Engine::WeakRef<Graphic>(mark);
    ShowMark();
}

// Does nothing without a live mark; the toggle still works.
void Toggle::ShowMark() {
    if (Graphic* mark = _mark.Get()) {
        mark->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(const PointerEventData& data) {
    (void)data;
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

} // namespace Ui

#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Ui {

// An on/off switch: a click flips it while interactable and raises OnValueChanged with the new value.
// Its mark (optional) is a Graphic that is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGraphic(Graphic* mark);
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowMark();

    bool _isOn = false;
    Engine::WeakRef<Graphic> _mark;
    UiEvent<bool> _onValueChanged;
};

} // namespace Ui

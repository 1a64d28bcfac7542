#pragma once

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Ui {

// A tap target: a click on its object (or on a child without a click handler of its own) raises OnClick
// while the button is interactable. Put a Graphic with RaycastTarget on the object (or a child) to give
// the button an area. Listeners run inside the EventSystem's PointerUp.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }
    void OnPointerClick(const PointerEventData& data) override;

private:
    UiEvent<> _onClick;
};

} // namespace Ui

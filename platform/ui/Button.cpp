/*
 * Turns a pointer click into the click event while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace Ui {

void Button::OnPointerClick(const PointerEventData& data) {
    (void)data;
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

} // namespace Ui

/*
 * Wires the OK button in Start and ties the bus subscription to being enabled, so a photo load
 * error reaches Show only in that time.
 */
#include "foundation/popups/PhotoBuyGameErrorPopup.h"

#include "foundation/events/EventBus.h"
#include "platform/ui/Button.h"

namespace Parlune::Popups {

using Core::Events::EventBus;

// Adding the handler in OnEnable would stack another one at each enabling.
void PhotoBuyGameErrorPopup::Start() {
    if (Ui::Button* button = _btnOk.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnOkClicked(); });
    }
}

void PhotoBuyGameErrorPopup::OnEnable() {
    EventBus::Subscribe(this);
}

void PhotoBuyGameErrorPopup::OnDisable() {
    EventBus::Unsubscribe(this);
}

void PhotoBuyGameErrorPopup::OnGameError(Types::GameError errorType) {
    if (errorType == Types::GameError::PhotoLoadError) {
        Show();
    }
}

} // namespace Parlune::Popups

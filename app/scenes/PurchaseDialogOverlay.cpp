/*
 * Polls the purchase dialog every frame and mirrors its pending request into the view, while the
 * three buttons send their answers back to the same dialog. SetParts must run before Start, which
 * reads the buttons only once.
 */
#include "app/scenes/PurchaseDialogOverlay.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Parlune::App {

void PurchaseDialogOverlay::SetParts(const Parts& parts) {
    _parts = parts;
    // Without a service no dialog is made, and with none Update keeps the view hidden.
    if (parts.Service != nullptr) {
        _dialog.emplace(*parts.Service);
    }
}

void PurchaseDialogOverlay::Start() {
    // The listener copies the member pointer, because this helper is gone by the time a button is
    // clicked.
    const auto wire = [this](Ui::Button* button, void (::Services::PurchaseDialog::*answer)()) {
        if (button != nullptr) {
            button->OnClick().AddListener(*this, [this, answer] {
                if (_dialog.has_value()) {
                    ((*_dialog).*answer)();
                }
                Update(); // the view goes at once, so a second tap cannot reach the next payment
            });
        }
    };
    wire(_parts.Buy, &::Services::PurchaseDialog::Buy);
    wire(_parts.Cancel, &::Services::PurchaseDialog::Cancel);
    wire(_parts.Fail, &::Services::PurchaseDialog::Fail);
}

void PurchaseDialogOverlay::Update() {
    const std::optional<::Services::PurchaseDialog::Request> request =
        _dialog.has_value() ? _dialog->Pending() : std::nullopt;
    // The active state is touched only when it differs from what the request calls for.
    if (_parts.View != nullptr && _parts.View->ActiveSelf() != request.has_value()) {
        _parts.View->SetActive(request.has_value());
    }
    if (!request.has_value()) {
        return;
    }
    if (_parts.Product != nullptr) {
        _parts.Product->SetText(request->ProductId);
    }
    if (_parts.Price != nullptr) {
        _parts.Price->SetText(request->Price);
    }
}

} // namespace Parlune::App

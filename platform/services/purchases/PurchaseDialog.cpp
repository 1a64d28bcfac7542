/*
 * Keeps no state of its own: it asks the service which product awaits an answer and passes the
 * choice on to Decide.
 */
#include "platform/services/purchases/PurchaseDialog.h"

#include "platform/services/purchases/PurchasingService.h"

namespace Services {

std::optional<PurchaseDialog::Request> PurchaseDialog::Pending() const {
    const std::string& productId = _service.AwaitingDecision();
    if (productId.empty()) {
        return std::nullopt;
    }
    const Product* product = _service.WithID(productId);
    return Request{productId, product != nullptr ? product->Metadata.LocalizedPriceString : std::string()};
}

// The service settles this later from the main-thread queue, so Pending can still name the product
// right after the call.
void PurchaseDialog::Buy() {
    _service.Decide(PaymentOutcome::Succeed);
}

void PurchaseDialog::Cancel() {
    _service.Decide(PaymentOutcome::Cancel);
}

void PurchaseDialog::Fail() {
    _service.Decide(PaymentOutcome::Fail, PurchaseFailureReason::PaymentDeclined);
}

} // namespace Services

#pragma once

#include <optional>
#include <string>

namespace Services {

class PurchasingService;

// The purchase stand-in's confirmation dialog, as a front end shows it: while a payment waits for a person's
// decision it names the product and its price; Buy, Cancel and Fail answer it through the service's Decide,
// exactly as a scripted outcome would (so each is recorded in the purchase record). Payments the script
// decides never wait, so the dialog has nothing to ask. Main thread only; the service must outlive it.
class PurchaseDialog {
public:
    struct Request {
        std::string ProductId;
        std::string Price; // the catalogue's price text; empty when the service does not describe the product
    };

    explicit PurchaseDialog(PurchasingService& service) : _service(service) {}

    // The payment that waits, or nullopt.
    std::optional<Request> Pending() const;
    void Buy();
    void Cancel();
    void Fail();

private:
    PurchasingService& _service;
};

} // namespace Services

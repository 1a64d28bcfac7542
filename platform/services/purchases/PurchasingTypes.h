#pragma once

#include <optional>
#include <string_view>

namespace Services {

// How a product is sold: used up by its grant (gem packs), owned for good (the no-adverts item), or renewed.
enum class ProductType { Consumable, NonConsumable, Subscription };

// Why the purchase service could not start.
enum class InitializationFailureReason {
    PurchasingUnavailable, // the service is switched off or not configured (no receipt key, say)
    NoProductsAvailable,   // none of the requested products is in the store's catalogue
    AppNotKnown,           // the store does not know this application
};

// Why a payment did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending, // another payment is still waiting for its answer
    ProductUnavailable,      // not in the catalogue, or not offered
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The game's answer to a delivered purchase: Complete confirms it (the store forgets it), Pending keeps it
// pending, so the store delivers it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

// The decision of the person (or the test) who answers a payment request.
enum class PaymentOutcome { Succeed, Cancel, Fail };

const char* ProductTypeName(ProductType type);
std::optional<ProductType> ParseProductType(std::string_view name);
const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

} // namespace Services

/*
 * Maps the purchase enums to fixed English names and, for product types, a name back to its enum
 * value. The parser keeps no table of its own: it compares the text with what the naming function
 * returns, so both directions agree. The names are string literals, valid for the whole run and
 * not to be freed.
 */
#include "platform/services/purchases/PurchasingTypes.h"

namespace Services {

const char* ProductTypeName(ProductType type) {
    switch (type) {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

// The match is exact and case-sensitive: "consumable" gives nullopt, and so does "Unknown". A new
// product type must join this list as well as the switch above, or its name could be written but
// not read back.
std::optional<ProductType> ParseProductType(std::string_view name) {
    for (ProductType type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        if (name == ProductTypeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

} // namespace Services

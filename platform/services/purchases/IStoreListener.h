#pragma once

#include "platform/services/purchases/Product.h"
#include "platform/services/purchases/PurchasingTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace Services {

class IStoreController;
class IExtensionProvider;

// What the purchase service tells the game. Every call comes on the main thread, from the main-thread
// queue (never inside the call that caused it).
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    // The same, with the service's own explanation (no secret in it).
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    // A paid purchase. Answer Complete only once the grant is saved: the service then forgets it. Answer
    // Pending to have it delivered again at the next start (or confirm it later with
    // IStoreController::ConfirmPendingPurchase).
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) = 0;
    // The controller and the extensions live as long as the service (the whole process in the game).
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
};

// The initialised service: its products and the payments.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    // The product with exactly this id, or null. The pointer stays valid as long as the service.
    virtual const Product* WithID(std::string_view id) const = 0;
    // Asks the player to pay; the answer comes later through ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Confirms a purchase that ProcessPurchase left pending (the product as delivered, with its transaction).
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The store-specific extras. Only the Apple stores restore transactions.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;

    // Delivers again, through ProcessPurchase, every non-consumable the player owns, then calls back with
    // whether the restore ran. The stand-in answers only on the Apple platforms (phone and desktop); on
    // any other platform the callback is never called, as a store without restore would not answer.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

} // namespace Services

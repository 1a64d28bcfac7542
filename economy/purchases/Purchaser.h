#pragma once

#include "economy/purchases/BaseStoreItem.h"
#include "economy/purchases/PurchaseLedger.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/ProcessState.h"
#include "platform/services/purchases/IStoreListener.h"

#include <memory>
#include <string>
#include <vector>

namespace Parlune::Store {

class GemData;

// The scene component that sells the store's products for real money: it starts the purchase service with
// every item, turns an item's buy request into a payment, and grants each paid purchase (a gem pack adds its
// gems to the wallet) before announcing it with IPurchaseListener::OnCompletePurchase.
//
// What it promises about money:
//  - Nothing bought is lost and nothing is granted twice. Every processed transaction is kept in a saved
//    ledger (PurchaseLedger): a purchase delivered again, after a crash before its confirmation, at a
//    restart or on a restore, is confirmed without a second grant and without a second announcement.
//  - A purchase is confirmed to the store only once its grant is saved; when the save fails it stays
//    pending and the store delivers it again at the next start.
//  - The receipt is checked (Services::ReceiptSigner, key from the settings) before anything is granted; a
//    receipt that does not vouch for this product and transaction is refused and the purchase left pending.
//  - A purchase of a product none of the items sells is logged as unrecognized and not confirmed, so the
//    store can deliver it again once the items know it.
//  - Receipts and keys never reach the log.
//
// The service starts once per process: its controller and extensions are static, and a later Purchaser
// (after a scene load) does not start it again but takes over as its listener when it starts. A Purchaser
// that is destroyed stops being the listener; purchases delivered meanwhile wait in the store.
// The service answers on the main thread; granting, saving and events run there.
class Purchaser : public Engine::Component, public ::Services::IStoreListener {
public:
    // The price text when no price can be had.
    static constexpr const char* NOT_VALID_PRICE = "Not valid";

    // Scene data: every product the store sells, and the wallet. Set before the component is enabled.
    void SetStoreItems(std::vector<std::shared_ptr<BaseStoreItem>> storeItems) { _storeItems = std::move(storeItems); }
    void SetGemData(std::shared_ptr<GemData> gemData) { _gemData = std::move(gemData); }

    void OnEnable() override;
    void OnDisable() override;
    // Settles the ledger against the loaded balance, then starts the service (or takes it over).
    void Start() override;
    void OnDestroy() override;

    // The handler of every item's OnTryItemPurchase.
    void BuyProductID(const std::string& productId);
    // Starts the purchase service with every item; nothing when it was started before in this process.
    void InitializePurchasing();
    // Not called by the game: asks the store to deliver owned products again (Apple platforms only).
    void RestorePurchases();

    // The store's price text of the product, or "Not valid".
    static std::string GetLocalizedPriceStringByPackId(const std::string& packId);
    // Raised once, when the service reports that it is initialised.
    static MulticastEvent<>& OnStoreInitialized();
    static bool IsInitialized() { return m_StoreController != nullptr; }

    // The purchase service's callbacks.
    void OnInitializeFailed(::Services::InitializationFailureReason error) override;
    void OnInitializeFailed(::Services::InitializationFailureReason error, const std::string& message) override;
    ::Services::PurchaseProcessingResult ProcessPurchase(const ::Services::PurchaseEventArgs& purchaseEvent) override;
    void OnPurchaseFailed(const ::Services::Product& product, ::Services::PurchaseFailureReason failureReason) override;
    void OnInitialized(::Services::IStoreController& controller, ::Services::IExtensionProvider& extensions) override;

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    std::shared_ptr<BaseStoreItem> FindItem(const std::string& productId) const;
    // Adds the pack's gems and records the grant; false when the grant could not be saved.
    bool Grant(const ::Services::Product& product, const BaseStoreItem& item);
    static void Debug(const std::string& info);

    std::vector<std::shared_ptr<BaseStoreItem>> _storeItems;
    std::shared_ptr<GemData> _gemData;
    std::vector<MulticastEvent<const std::string&>::SubscriptionId> _itemSubscriptions;
    PurchaseLedger _ledger;

    static inline ::Services::IStoreController* m_StoreController = nullptr;
    static inline ::Services::IExtensionProvider* m_StoreExtensionProvider = nullptr;
    static inline Purchaser* _listener = nullptr; // the Purchaser the service answers, while it lives
};

} // namespace Parlune::Store

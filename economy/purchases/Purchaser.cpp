/*
 * Connects the store items, the purchase service, the ledger and the gem wallet. A buy request
 * goes from an item's event through BuyProductID to the service, which later answers in
 * ProcessPurchase; there the ledger, the item list and the receipt are consulted in turn before
 * Grant moves gems and the listeners are told. The controller, the extensions and the current
 * listener are static and outlive a scene, while items, wallet and ledger belong to the instance.
 * Returning Pending leaves a purchase unconfirmed, and Complete confirms it.
 */
#include "economy/purchases/Purchaser.h"

#include "economy/gems/GemData.h"
#include "economy/purchases/PurchaseData.h"
#include "economy/purchases/StoreItem.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IPurchaseListener.h"
#include "foundation/types/ITryPurchaseDebugListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/CrashReporting.h"
#include "platform/services/purchases/ConfigurationBuilder.h"
#include "platform/services/purchases/PurchasingService.h"
#include "platform/services/purchases/ReceiptSigner.h"

#include <algorithm>

namespace Parlune::Store {

using Core::Events::EventBus;
using Services::PurchaseProcessingResult;

MulticastEvent<>& Purchaser::OnStoreInitialized() {
    static MulticastEvent<> event;
    return event;
}

const Engine::ProcessState::Registrar Purchaser::_processStateReset("Store::Purchaser", [] {
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    _listener = nullptr;
    OnStoreInitialized().UnsubscribeAll();
});

void Purchaser::OnEnable() {
    for (const auto& item : _storeItems) {
        // The ids are stored in the order of _storeItems, and OnDisable pairs them by index, so
        // the item list must not be replaced while the component is enabled.
        _itemSubscriptions.push_back(
            item->OnTryItemPurchase.Subscribe(*this, [this](const std::string& id) { BuyProductID(id); }));
    }
}

void Purchaser::OnDisable() {
    for (size_t i = 0; i < _itemSubscriptions.size() && i < _storeItems.size(); ++i) {
        _storeItems[i]->OnTryItemPurchase.Unsubscribe(_itemSubscriptions[i]);
    }
    _itemSubscriptions.clear();
}

void Purchaser::Start() {
    _ledger.Load();
    if (_gemData) {
        // Has to happen before the service can reach this object: a purchase delivered earlier
        // would change the balance that Settle compares.
        _ledger.Settle(_gemData->Count());
    }
    if (m_StoreController != nullptr && _listener != this) {
        // Started by an earlier Purchaser of this process: answer the service from now on.
        _listener = this;
        Services::PurchasingService::Instance().SetListener(this);
        return;
    }
    InitializePurchasing();
}

void Purchaser::OnDestroy() {
    // A later Purchaser may already have taken over, and this check keeps the old one from
    // removing its registration.
    if (_listener == this) {
        _listener = nullptr;
        Services::PurchasingService::Instance().SetListener(nullptr);
    }
}

void Purchaser::InitializePurchasing() {
    if (m_StoreController != nullptr) {
        return;
    }
    Services::ConfigurationBuilder builder;
    for (const auto& item : _storeItems) {
        builder.AddProduct(item->AssetName(), item->ProductType());
    }
    // Recorded before the call, so OnDestroy can detach this object even while the initialisation
    // is still under way.
    _listener = this;
    Services::PurchasingService::Instance().Initialize(*this, builder);
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (m_StoreController == nullptr) {
        Engine::Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Services::Product* product = m_StoreController->WithID(productId);
    if (product == nullptr || !product->AvailableToPurchase) {
        Engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Engine::Log::Info("Purchasing product asychronously: '" + product->Definition.Id + "'");
    m_StoreController->InitiatePurchase(*product);
}

std::string Purchaser::GetLocalizedPriceStringByPackId(const std::string& packId) {
    if (m_StoreController == nullptr) {
        return NOT_VALID_PRICE;
    }
    const Services::Product* product = m_StoreController->WithID(packId);
    if (product == nullptr || product->Metadata.LocalizedPriceString.empty()) {
        return NOT_VALID_PRICE;
    }
    return product->Metadata.LocalizedPriceString;
}

void Purchaser::RestorePurchases() {
    if (m_StoreController == nullptr || m_StoreExtensionProvider == nullptr) {
        Engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    if (platform != Engine::RuntimePlatform::IPhonePlayer && platform != Engine::RuntimePlatform::OSXPlayer) {
        Engine::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                          Engine::Application::PlatformName());
        return;
    }
    Engine::Log::Info("RestorePurchases started ...");
    // The callback captures nothing, so it stays valid if this Purchaser is destroyed before the
    // store answers.
    m_StoreExtensionProvider->RestoreTransactions([](bool result) {
        Engine::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                          ". If no further messages, no purchases available to restore.");
    });
}

void Purchaser::OnInitialized(Services::IStoreController& controller, Services::IExtensionProvider& extensions) {
    Engine::Log::Info("OnInitialized: PASS");
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    // Raised after both pointers are set, so a handler can ask for prices straight away.
    OnStoreInitialized().Invoke();
}

void Purchaser::OnInitializeFailed(Services::InitializationFailureReason error) {
    Engine::Log::Info(std::string("OnInitializeFailed InitializationFailureReason:") +
                      Services::InitializationFailureReasonName(error));
}

// Unlike the overload without a message, which only logs, this one records the failure with crash
// reporting.
void Purchaser::OnInitializeFailed(Services::InitializationFailureReason error, const std::string& message) {
    Services::CrashReporting::RecordNonFatal(std::string("Error initializing IAP: ") +
                                             Services::InitializationFailureReasonName(error) + " " + message);
}

void Purchaser::OnPurchaseFailed(const Services::Product& product, Services::PurchaseFailureReason failureReason) {
    Engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.Definition.StoreSpecificId +
                      "', PurchaseFailureReason: " + Services::PurchaseFailureReasonName(failureReason));
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const Services::PurchaseEventArgs& purchaseEvent) {
    const Services::Product& product = purchaseEvent.PurchasedProduct;
    const std::string& productId = product.Definition.Id;
    Debug("Trying purchase");

    // Only a Granted entry ends here. A Granting one left by a failed first write in Grant falls
    // through, since no gems were added for it, and the full grant runs again.
    if (const LedgerEntry* entry = _ledger.Find(product.TransactionID);
        entry != nullptr && entry->State == LedgerState::Granted) {
        // The entry can be Granted in memory but not in the file when the last write of Grant
        // failed. The save is then retried without touching the wallet, and the purchase is
        // confirmed only once it succeeds.
        if (!_ledger.IsSaved(product.TransactionID) && !_ledger.Write(*entry)) {
            return PurchaseProcessingResult::Pending;
        }
        Engine::Log::Info("ProcessPurchase: already granted, confirmed again. Product: '" + productId + "'");
        return PurchaseProcessingResult::Complete;
    }

    std::shared_ptr<BaseStoreItem> item = FindItem(productId);
    if (!item) {
        Debug("Product not purchased: " + productId);
        Engine::Log::Info("ProcessPurchase: FAIL. Unrecognized product: '" + productId + "'");
        return PurchaseProcessingResult::Pending;
    }

    const std::optional<Services::ValidatedReceipt> receipt =
        Services::ReceiptSigner::FromSettings(Engine::Settings::Current()).Validate(product.Receipt);
    // A valid receipt is not enough: it must name this product and this transaction. An empty
    // transaction id is refused because all such purchases would share one ledger entry, and the
    // second would pass as already granted.
    if (!receipt || receipt->ProductId != productId || receipt->TransactionId != product.TransactionID ||
        product.TransactionID.empty()) {
        Debug("Product not purchased: " + productId);
        Engine::Log::Error("ProcessPurchase: FAIL. The receipt of product '" + productId +
                           "' is not valid; nothing is granted and the purchase stays pending");
        return PurchaseProcessingResult::Pending;
    }

    // Comes before the announcement, so listeners hear only of purchases whose grant is saved, and
    // they see the wallet with the gems already in it.
    if (!Grant(product, *item)) {
        Engine::Log::Error("ProcessPurchase: the grant of product '" + productId +
                           "' could not be saved; the purchase stays pending and is delivered again");
        return PurchaseProcessingResult::Pending;
    }
    Engine::Log::Info("ProcessPurchase: PASS. Product: '" + productId + "'");
    const Types::PurchaseData purchaseData(purchaseEvent, item);
    EventBus::RaiseEvent<Types::IPurchaseListener>(
        [&](Types::IPurchaseListener& listener) { listener.OnCompletePurchase(purchaseData); });
    Debug("Product purchased: " + productId);
    return PurchaseProcessingResult::Complete;
}

bool Purchaser::Grant(const Services::Product& product, const BaseStoreItem& item) {
    LedgerEntry entry{product.TransactionID, product.Definition.Id, LedgerState::Granting, 0, 0};
    // An item that is not a gem pack skips the wallet and needs just the final write, with both
    // balances left at 0.
    const auto* pack = dynamic_cast<const StoreItem*>(&item);
    if (pack != nullptr) {
        if (!_gemData) {
            Engine::Log::Error("Purchaser has no gem wallet: the gems of '" + product.Definition.Id +
                               "' cannot be granted");
            return false;
        }
        entry.GemsBefore = _gemData->Count();
        // Predicts the balance that Add below leads to, so both must use the same clamped count. A
        // balance of 100 and a pack of 50 give 100 and 150; a negative count is treated as 0 and
        // gives 100 and 100.
        entry.GemsAfter = GemData::SaturatedSum(entry.GemsBefore, std::max(0, pack->GemCount()));
        // Written before the gems move: a crash after Add would otherwise leave no trace of the
        // grant, and the next delivery would add the gems again. If this write fails, the wallet
        // is still untouched.
        if (!_ledger.Write(entry)) {
            return false;
        }
        _gemData->Add(std::max(0, pack->GemCount()));
    }
    entry.State = LedgerState::Granted;
    // On failure here the gems are already in the wallet. The entry in memory is Granted all the
    // same, so another delivery to this Purchaser saves it again instead of paying twice.
    return _ledger.Write(entry);
}

std::shared_ptr<BaseStoreItem> Purchaser::FindItem(const std::string& productId) const {
    for (const auto& item : _storeItems) {
        // The comparison is exact, and the first match wins if two items share a name.
        if (item->AssetName() == productId) {
            return item;
        }
    }
    return nullptr;
}

void Purchaser::Debug(const std::string& info) {
    // Goes to the listeners that also receive an item's buy attempt, so they get status sentences
    // here and a bare product id from BaseStoreItem.
    EventBus::RaiseEvent<Types::ITryPurchaseDebugListener>(
        [&](Types::ITryPurchaseDebugListener& listener) { listener.OnTryPurchaseDebug(info); });
}

} // namespace Parlune::Store

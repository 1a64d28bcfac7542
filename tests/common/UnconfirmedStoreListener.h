#pragma once

#include "platform/services/purchases/IStoreListener.h"

#include <string>

namespace Testing {

// A store listener that takes every payment and never confirms it, as a run of the game that ended between
// a payment and its grant: the purchase stays pending in the store. Counts the purchases it was handed.
struct UnconfirmedStoreListener : Services::IStoreListener {
    void OnInitializeFailed(Services::InitializationFailureReason) override {}
    void OnInitializeFailed(Services::InitializationFailureReason, const std::string&) override {}
    Services::PurchaseProcessingResult ProcessPurchase(const Services::PurchaseEventArgs&) override {
        ++Delivered;
        return Services::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Services::Product&, Services::PurchaseFailureReason) override {}
    void OnInitialized(Services::IStoreController&, Services::IExtensionProvider&) override {}

    int Delivered = 0;
};

} // namespace Testing

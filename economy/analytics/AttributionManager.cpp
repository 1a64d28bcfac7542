/*
 * Turns each completed purchase heard on the event bus into one revenue event for the attribution
 * service. Awake has to run before the first purchase arrives, since it fills in the token and the
 * service pointer that OnCompletePurchase uses without checking.
 */
#include "economy/analytics/AttributionManager.h"

#include "economy/purchases/PurchaseData.h"
#include "foundation/events/EventBus.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/analytics/Attribution.h"

namespace Parlune {

void AttributionManager::Awake() {
    STORE_BUY = Engine::Settings::Current().GetString("analytics.storeBuyToken", "");
    // A service handed over through SetService before this point is kept.
    if (_service == nullptr) {
        _service = &::Services::Attribution::Instance();
    }
}

void AttributionManager::OnEnable() {
    Core::Events::EventBus::Subscribe(this);
}

void AttributionManager::OnDisable() {
    Core::Events::EventBus::Unsubscribe(this);
}

void AttributionManager::OnCompletePurchase(const Types::PurchaseData& purchaseData) {
    const ::Services::Product& product = purchaseData.Args().PurchasedProduct;
    ::Services::AttributionEvent event(STORE_BUY);
    event.AddPartnerParameter("pack_name", product.Definition.Id);
    event.SetRevenue(product.Metadata.LocalizedPrice, product.Metadata.IsoCurrencyCode);
    Engine::Log::Info("Attribution: purchase of " + product.Definition.Id);
    _service->TrackEvent(event);
}

} // namespace Parlune

#pragma once

#include "foundation/types/IPurchaseListener.h"
#include "platform/engine/Component.h"

#include <string>

namespace Services {
class Attribution;
}

namespace Parlune {

// Reports every granted purchase with its revenue to the attribution service: the event token STORE_BUY
// (setting "analytics.storeBuyToken", never logged), the partner parameter "pack_name" with the product id,
// and the store's price as a decimal with its ISO 4217 currency code (the price text is never parsed). The
// receipt the purchase carries stays out. Main thread only.
class AttributionManager : public Engine::Component, public Types::IPurchaseListener {
public:
    // Another service than the game's instance (tests).
    void SetService(::Services::Attribution& service) { _service = &service; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCompletePurchase(const Types::PurchaseData& purchaseData) override;

    std::string STORE_BUY;

private:
    ::Services::Attribution* _service = nullptr;
};

} // namespace Parlune

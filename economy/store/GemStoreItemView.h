#pragma once

#include "economy/purchases/StoreItem.h"
#include "economy/store/StoreItemView.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>

namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune::Store {

// One gem pack button (also the offer banners and the offer popup's button): the pack's gem count, the store's
// price once the store reports initialised, and a buy button that buys unless the price reads "Not valid".
// A view enabled after the store's one initialisation (inside a popup that opens later) takes the price at once.
class GemStoreItemView : public StoreItemView {
public:
    // Scene data, set before the component is enabled.
    void SetParts(std::shared_ptr<StoreItem> storeItem, Ui::Text* txtCount, Ui::Text& txtPrice, Ui::Button& btnBuy);

    // The product id of its pack.
    const std::string& StoreItemName() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnPurchaserInitialized();
    void Buy() override;

private:
    void OnBtnBuyClicked();

    std::shared_ptr<StoreItem> _storeItem;
    Engine::WeakRef<Ui::Text> _txtCount;
    Engine::WeakRef<Ui::Text> _txtPrice;
    Engine::WeakRef<Ui::Button> _btnBuy;
    MulticastEvent<>::SubscriptionId _initializedSubscription = 0;
};

} // namespace Parlune::Store

/*
 * Connects one gem pack to its button. The price arrives through the purchaser's initialisation
 * event, while the gem count comes from the pack itself and is written once in Start. A tap passes
 * the price check and then Buy, which hands over to the pack's own Purchase.
 */
#include "economy/store/GemStoreItemView.h"

#include "economy/purchases/Purchaser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Parlune::Store {

namespace {
// StoreItemName returns a reference, so its fallback must outlive the call; a local string would
// leave the caller with a dangling one.
const std::string EMPTY;
}

void GemStoreItemView::SetParts(std::shared_ptr<StoreItem> storeItem, Ui::Text* txtCount, Ui::Text& txtPrice,
                                Ui::Button& btnBuy) {
    _storeItem = std::move(storeItem);
    _txtCount = txtCount != nullptr ? Engine::WeakRef<Ui::Text>(*txtCount) : Engine::WeakRef<Ui::Text>();
    _txtPrice = Engine::WeakRef<Ui::Text>(txtPrice);
    _btnBuy = Engine::WeakRef<Ui::Button>(btnBuy);
}

const std::string& GemStoreItemView::StoreItemName() const {
    return _storeItem != nullptr ? _storeItem->AssetName() : EMPTY;
}

void GemStoreItemView::OnEnable() {
    _initializedSubscription = Purchaser::OnStoreInitialized().Subscribe(*this, [this] { OnPurchaserInitialized(); });
    // Covers a store that initialised before this subscription existed, since the label would
    // otherwise wait for an event already raised.
    if (Purchaser::IsInitialized()) {
        OnPurchaserInitialized();
    }
}

void GemStoreItemView::OnDisable() {
    Purchaser::OnStoreInitialized().Unsubscribe(_initializedSubscription);
    _initializedSubscription = 0;
}

void GemStoreItemView::Start() {
    if (Ui::Button* button = _btnBuy.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnBuyClicked(); });
    }
    if (Ui::Text* count = _txtCount.Get(); count != nullptr && _storeItem != nullptr) {
        count->SetText(std::to_string(_storeItem->GemCount()));
    }
}

void GemStoreItemView::OnPurchaserInitialized() {
    if (Ui::Text* price = _txtPrice.Get()) {
        price->SetText(Purchaser::GetLocalizedPriceStringByPackId(StoreItemName()));
    }
}

// The price label doubles as the check on whether the pack can be bought. Buy itself tests only
// for a pack, so the price check applies to taps and not to direct calls.
void GemStoreItemView::OnBtnBuyClicked() {
    const Ui::Text* price = _txtPrice.Get();
    if (price == nullptr || price->GetText() == Purchaser::NOT_VALID_PRICE) {
        return;
    }
    Buy();
}

void GemStoreItemView::Buy() {
    if (_storeItem != nullptr) {
        _storeItem->Purchase();
    }
}

} // namespace Parlune::Store

/*
 * Sells the removal of adverts from a button whose label is part text, part price. The purchaser's
 * initialisation event, or the check in OnEnable if it came earlier, fills the price into the
 * label. A tap must first pass the advert service's check, and Buy then examines the label and the
 * item before purchasing.
 */
#include "economy/store/NoAdsStoreView.h"

#include "economy/purchases/Purchaser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::Store {

void NoAdsStoreView::SetParts(std::shared_ptr<NoAdsItem> noAdsItem, Ui::Text& txtPrice, Ui::Button& btnRemoveAds) {
    _noAdsItem = std::move(noAdsItem);
    _txtPrice = Engine::WeakRef<Ui::Text>(txtPrice);
    _btnRemoveAds = Engine::WeakRef<Ui::Button>(btnRemoveAds);
}

void NoAdsStoreView::OnEnable() {
    _initializedSubscription = Purchaser::OnStoreInitialized().Subscribe(*this, [this] { OnPurchaserInitialized(); });
    if (Purchaser::IsInitialized()) {
        OnPurchaserInitialized();
    }
}

void NoAdsStoreView::OnDisable() {
    Purchaser::OnStoreInitialized().Unsubscribe(_initializedSubscription);
    _initializedSubscription = 0;
}

void NoAdsStoreView::Start() {
    if (Ui::Button* button = _btnRemoveAds.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnRemoveAdsClicked(); });
    }
}

// Once filled the template holds no placeholder, so a second report changes nothing.
void NoAdsStoreView::OnPurchaserInitialized() {
    Ui::Text* label = _txtPrice.Get();
    if (label == nullptr || _noAdsItem == nullptr) {
        return;
    }
    const std::string price = Purchaser::GetLocalizedPriceStringByPackId(_noAdsItem->AssetName());
    std::string text = label->GetText();
    const std::string placeholder = PRICE_PLACEHOLDER;
    // The search resumes after the inserted price, so a price that contained the placeholder could
    // not loop forever. In "Remove for %price" the match is at 11; with "$1.99" written there, the
    // next search starts at 16.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + price.size())) {
        text.replace(at, placeholder.size(), price);
    }
    label->SetText(std::move(text));
}

// A missing advert service also stops the purchase, because there is then no way to tell whether
// interstitials are still allowed.
void NoAdsStoreView::OnBtnRemoveAdsClicked() {
    const Advertisement::IAdsService* ads = _ads.Service();
    if (ads == nullptr || !ads->IsInterstitialAllowed()) {
        return;
    }
    Buy();
}

void NoAdsStoreView::Buy() {
    const Ui::Text* label = _txtPrice.Get();
    // The comparison is with the whole label, so "Not valid" inside a longer text does not match.
    if (label == nullptr || label->GetText() == Purchaser::NOT_VALID_PRICE || _noAdsItem == nullptr) {
        return;
    }
    _noAdsItem->Purchase();
}

} // namespace Parlune::Store

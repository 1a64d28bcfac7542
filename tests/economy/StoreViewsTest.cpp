#include "PurchaserTestScene.h"
#include "economy/ads/IAdsService.h"
#include "economy/store/NoAdsStoreView.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Parlune::Advertisement::IAdsService;

// Only what the remove-adverts button asks of the advert service: whether interstitials are still on.
class FakeAds : public Engine::Component, public IAdsService {
public:
    void Awake() override { Parlune::Core::ServiceLocator::AddService<IAdsService>(this); }
    void OnDestroy() override { Parlune::Core::ServiceLocator::RemoveService<IAdsService>(); }
    void RegisterService() override {}
    void UnregisterService() override {}
    Parlune::Advertisement::AdsBonus& GetAdsBonus() override { throw std::logic_error("no bonus here"); }
    bool IsInitialized() const override { return true; }
    Parlune::Advertisement::AdsRewardPlace AdsRewardPlace() const override { return {}; }
    bool IsInterstitialAllowed() const override { return Allowed; }
    void ShowInterstitial() override {}
    void ShowRewarded(Parlune::Advertisement::AdsRewardPlace) override {}
    bool IsInterstitialReady() const override { return false; }
    bool IsRewardedReady() const override { return false; }
    SubscriptionId SubscribeOnRewardReceived(Handler) override { return 0; }
    void UnsubscribeOnRewardReceived(SubscriptionId) override {}
    SubscriptionId SubscribeOnRewardDismissed(Handler) override { return 0; }
    void UnsubscribeOnRewardDismissed(SubscriptionId) override {}
    void SetConsent(bool) override {}
    bool Allowed = true;
};

using StoreViewsTest = EconomyTesting::PurchaserScene;

// The label is a template: every "%price" becomes the product's price, "Not valid" when the store has none.
// A tap asks to buy while adverts are on, unless the whole label reads "Not valid"; a template that only says
// so in part still asks, and the purchaser refuses the product the store does not sell.
TEST_F(StoreViewsTest, TheRemoveAdvertsLabelTakesThePriceAndBuysUnlessItReadsNotValid) {
    struct Case {
        const char* Template;
        const char* Product;
        bool AdvertsOn;
        const char* Shown;
        bool AsksToBuy;
    };
    for (const Case& c :
         {Case{"Remove adverts for %price", "no_ads", true, "Remove adverts for $2.99", true},
          Case{"%price, then %price", "no_ads", true, "$2.99, then $2.99", true},
          Case{"Remove adverts for %price", "no_ads", false, "Remove adverts for $2.99", false},
          Case{"%price", "no_ads_retired", true, "Not valid", false},
          Case{"Remove adverts for %price", "no_ads_retired", true, "Remove adverts for Not valid", true}}) {
        SCOPED_TRACE(std::string(c.Template) + " / " + c.Product);
        auto item = std::make_shared<Parlune::Store::NoAdsItem>(c.Product);
        // A pack beside it, so the store starts even when it does not sell the remove-adverts product.
        Parlune::Store::Purchaser& purchaser =
            Launch({item, std::make_shared<Parlune::Store::StoreItem>("gems_100", 100)});
        Engine::GameObject& object = purchaser.GetGameObject().Scene()->CreateGameObject("BtnRemoveAds");
        object.SetActive(false);
        object.AddComponent<FakeAds>().Allowed = c.AdvertsOn;
        Ui::Text& label = object.AddComponent<Ui::Text>();
        label.SetText(c.Template);
        Ui::Button& button = object.AddComponent<Ui::Button>();
        object.AddComponent<Parlune::Store::NoAdsStoreView>().SetParts(item, label, button);
        object.SetActive(true); // enabled after the store's one report, as inside a popup that opens later
        Engine::FrameLoop::Step(0.02);
        EXPECT_EQ(label.GetText(), c.Shown);

        Store().QueueOutcome(Services::PaymentOutcome::Succeed);
        button.OnClick().Invoke();
        Engine::FrameLoop::Step(0.02);
        EXPECT_EQ(!_journal.Notes.empty(), c.AsksToBuy);
        EXPECT_EQ(_journal.Granted.size(), c.AsksToBuy && std::string(c.Product) == "no_ads" ? 1u : 0u);
        Crash();
    }
}

} // namespace

#pragma once

#include "economy/ads/AdsBonus.h"
#include "economy/ads/IAdsService.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Component.h"

#include <vector>

namespace Testing {

// An advert service whose rewarded advert the test controls: ShowRewarded only records the place (as the real
// service does); Grant delivers a reward for a place of the test's choice to every subscriber.
class FakeAdsService : public Engine::Component, public Parlune::Advertisement::IAdsService {
public:
    using Place = Parlune::Advertisement::AdsRewardPlace;

    bool RewardedReady = true;
    std::vector<Place> Shown;

    void Grant(Place place) {
        _place = place;
        const std::vector<Handler> handlers = _handlers;
        for (const Handler& handler : handlers) {
            if (handler) {
                handler();
            }
        }
    }

    void Awake() override { Parlune::Core::ServiceLocator::AddService<IAdsService>(this); }
    void OnDestroy() override { Parlune::Core::ServiceLocator::RemoveService<IAdsService>(); }
    void RegisterService() override {}
    void UnregisterService() override {}
    // The deck lock and the banners never ask for the bonus; a test that needs one sets it.
    Parlune::Advertisement::AdsBonus* Bonus = nullptr;
    Parlune::Advertisement::AdsBonus& GetAdsBonus() override { return *Bonus; }
    bool IsInitialized() const override { return true; }
    Place AdsRewardPlace() const override { return _place; }
    bool IsInterstitialAllowed() const override { return true; }
    void ShowInterstitial() override {}
    void ShowRewarded(Place place) override {
        _place = place;
        Shown.push_back(place);
    }
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedReady() const override { return RewardedReady; }
    SubscriptionId SubscribeOnRewardReceived(Handler handler) override {
        _handlers.push_back(std::move(handler));
        return _handlers.size();
    }
    void UnsubscribeOnRewardReceived(SubscriptionId id) override { _handlers.at(id - 1) = nullptr; }
    SubscriptionId SubscribeOnRewardDismissed(Handler) override { return 0; }
    void UnsubscribeOnRewardDismissed(SubscriptionId) override {}
    void SetConsent(bool) override {}

private:
    Place _place = Place::Store;
    std::vector<Handler> _handlers;
};

} // namespace Testing

#pragma once

#include "economy/ads/AdsRewardPlace.h"
#include "foundation/services/IGameService.h"

#include <cstdint>
#include <functional>

namespace Parlune::Advertisement {

class AdsBonus;

// The advert service as its users see it (through LazyService): interstitials shown on the game's own
// initiative, rewarded adverts asked for by a place. The events carry no place: a subscriber reads
// AdsRewardPlace and acts only on its own.
class IAdsService : public Core::IGameService {
public:
    using Handler = std::function<void()>;
    using SubscriptionId = uint64_t;

    virtual AdsBonus& GetAdsBonus() = 0;
    virtual bool IsInitialized() const = 0;
    // The place given to the last ShowRewarded, whether or not anything showed.
    virtual Advertisement::AdsRewardPlace AdsRewardPlace() const = 0;
    // False once the player has bought the end of adverts.
    virtual bool IsInterstitialAllowed() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded(Advertisement::AdsRewardPlace adsRewardPlace) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    // A rewarded advert granted its reward.
    virtual SubscriptionId SubscribeOnRewardReceived(Handler handler) = 0;
    virtual void UnsubscribeOnRewardReceived(SubscriptionId id) = 0;
    // A rewarded advert was closed, rewarded or not.
    virtual SubscriptionId SubscribeOnRewardDismissed(Handler handler) = 0;
    virtual void UnsubscribeOnRewardDismissed(SubscriptionId id) = 0;
    // The player's answer to the consent question, handed to the mediation service.
    virtual void SetConsent(bool value) = 0;
};

} // namespace Parlune::Advertisement

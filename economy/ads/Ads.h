#pragma once

#include "economy/ads/IAdsService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <string>

namespace Services {
class AdsMediation;
enum class AdKind;
} // namespace Services

namespace Parlune::Advertisement {

// The advert service of the scene (IAdsService in ServiceLocator while enabled). On its first frame it reads
// the unit ids from the settings ("ads.interstitialUnitId", "ads.rewardedUnitId") and starts the mediation
// service; once that has started it keeps one interstitial and one rewarded advert loaded. A failed load is
// retried after 2^min(6, failures in a row) seconds, so a service that is down is asked at most once a
// minute; a load that succeeds resets the count. A shown advert is replaced by a new load as soon as it is
// hidden or fails to display. Rewards are reported as they arrive: the event first, then
// IAdsRewardCollectedListener on the event bus with the stored place. The unit ids are never logged.
// Main thread only.
class Ads : public Engine::Component, public IAdsService {
public:
    static constexpr int MAX_RETRY_EXPONENT = 6;

    // The retry delay in seconds after this many load failures in a row.
    static double RetryDelaySeconds(int failures);

    void SetReferences(::Services::AdsMediation& mediation, AdsBonus& adsBonus);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    AdsBonus& GetAdsBonus() override { return *_adsBonus; }
    bool IsInitialized() const override { return _isInitialized; }
    Advertisement::AdsRewardPlace AdsRewardPlace() const override { return _adsRewardPlace; }
    bool IsInterstitialAllowed() const override;
    void ShowInterstitial() override;
    void ShowRewarded(Advertisement::AdsRewardPlace adsRewardPlace) override;
    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    SubscriptionId SubscribeOnRewardReceived(Handler handler) override;
    void UnsubscribeOnRewardReceived(SubscriptionId id) override;
    SubscriptionId SubscribeOnRewardDismissed(Handler handler) override;
    void UnsubscribeOnRewardDismissed(SubscriptionId id) override;
    void SetConsent(bool value) override;
    void RegisterService() override;
    void UnregisterService() override;

    int InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return _rewardedRetryAttempt; }

private:
    void OnSdkInitialized();
    void OnLoaded(::Services::AdKind kind);
    void OnLoadFailed(::Services::AdKind kind, int code);
    void OnDisplayFailed(::Services::AdKind kind, int code);
    void OnHidden(::Services::AdKind kind);
    void OnReward();
    void Load(::Services::AdKind kind);
    Engine::Routine LoadAfter(::Services::AdKind kind, double seconds);
    const std::string& UnitId(::Services::AdKind kind) const;

    ::Services::AdsMediation* _mediation = nullptr;
    AdsBonus* _adsBonus = nullptr;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _isInitialized = false;
    Advertisement::AdsRewardPlace _adsRewardPlace = AdsRewardPlace::Store;
    Engine::Event<> _onRewardReceived;
    Engine::Event<> _onRewardDismissed;
};

} // namespace Parlune::Advertisement

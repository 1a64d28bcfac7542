/*
 * Runs the advert cycle on top of the mediation service: load, show, then load again. Start
 * attaches the initialization listener and starts the service, Update pumps it every frame, and
 * OnSdkInitialized attaches the other listeners and requests the first adverts. From then on the
 * callbacks drive the loading, each kind with its own unit id and failure count. Game code enters
 * through the IAdsService methods, and rewards go back out through the subscriptions and the event
 * bus.
 */
#include "economy/ads/Ads.h"

#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/types/IAdsRewardCollectedListener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/ads/AdsMediation.h"

#include <algorithm>
#include <cmath>

namespace Parlune::Advertisement {

using Core::ServiceLocator;
using Services::AdKind;

// Failures 1, 2 and 3 give 2, 4 and 8 seconds; from 6 failures on the delay stays at 64.
double Ads::RetryDelaySeconds(int failures) {
    return std::pow(2.0, std::min(MAX_RETRY_EXPONENT, failures));
}

// Has to run before the first frame, since Start and Update use the mediation. Both objects are
// only pointed to, so they must outlive their use here.
void Ads::SetReferences(Services::AdsMediation& mediation, AdsBonus& adsBonus) {
    _mediation = &mediation;
    _adsBonus = &adsBonus;
}

void Ads::OnEnable() {
    RegisterService();
}

void Ads::OnDisable() {
    UnregisterService();
}

void Ads::RegisterService() {
    // Registered under the interface type, so users ask for IAdsService and need not know this
    // class.
    ServiceLocator::AddService<IAdsService>(this);
}

void Ads::UnregisterService() {
    ServiceLocator::RemoveService<IAdsService>();
}

void Ads::Start() {
    const Engine::Settings& settings = Engine::Settings::Current();
    _interstitialAdUnitId = settings.GetString("ads.interstitialUnitId", "");
    _rewardedAdUnitId = settings.GetString("ads.rewardedUnitId", "");
    // Attached before Initialize, so an initialization that completes during the call is not
    // missed.
    _mediation->OnSdkInitialized.AddListener(*this, [this] { OnSdkInitialized(); });
    _mediation->Initialize();
}

void Ads::Update() {
    _mediation->Pump();
}

void Ads::OnSdkInitialized() {
    Engine::Log::Info("Advert mediation service initialized");
    // The listeners go on before the first Load calls below, so an early result cannot arrive
    // unheard.
    _mediation->OnLoaded.AddListener(*this, [this](AdKind kind) { OnLoaded(kind); });
    _mediation->OnLoadFailed.AddListener(*this, [this](AdKind kind, int code) { OnLoadFailed(kind, code); });
    _mediation->OnDisplayFailed.AddListener(*this, [this](AdKind kind, int code) { OnDisplayFailed(kind, code); });
    _mediation->OnHidden.AddListener(*this, [this](AdKind kind) { OnHidden(kind); });
    _mediation->OnDisplayed.AddListener(*this, [](AdKind kind) {
        if (kind == AdKind::Rewarded) {
            Engine::Log::Info("Rewarded ad displayed");
        }
    });
    _mediation->OnClicked.AddListener(*this, [](AdKind kind) {
        if (kind == AdKind::Rewarded) {
            Engine::Log::Info("Rewarded ad clicked");
        }
    });
    _mediation->OnRewardReceived.AddListener(*this, [this] { OnReward(); });
    Load(AdKind::Interstitial);
    Load(AdKind::Rewarded);
    // Means that the service has started, not that an advert is ready: the two loads have only
    // been requested.
    _isInitialized = true;
    _mediation->SetMuted(true);
}

const std::string& Ads::UnitId(AdKind kind) const {
    return kind == AdKind::Interstitial ? _interstitialAdUnitId : _rewardedAdUnitId;
}

void Ads::Load(AdKind kind) {
    _mediation->Load(kind, UnitId(kind));
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it waits.
Engine::Routine Ads::LoadAfter(AdKind kind, double seconds) {
    co_await Engine::WaitForSeconds(static_cast<float>(seconds));
    Load(kind);
}

void Ads::OnLoaded(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        Engine::Log::Info("Interstitial loaded");
        _interstitialRetryAttempt = 0;
    } else {
        Engine::Log::Info("Rewarded ad loaded");
        _rewardedRetryAttempt = 0;
    }
}

void Ads::OnLoadFailed(AdKind kind, int code) {
    const bool interstitial = kind == AdKind::Interstitial;
    // A reference, so the increment changes the stored count of this kind; a failing rewarded
    // advert does not slow down interstitial retries.
    int& attempt = interstitial ? _interstitialRetryAttempt : _rewardedRetryAttempt;
    // Counted before the delay is worked out, so the first failure waits 2 seconds, not 1.
    ++attempt;
    const double delay = RetryDelaySeconds(attempt);
    Engine::Log::Info(std::string(interstitial ? "Interstitial failed to load with error code: "
                                               : "Rewarded ad failed to load with error code: ") +
                      std::to_string(code));
    StartCoroutine(LoadAfter(kind, delay));
}

void Ads::OnDisplayFailed(AdKind kind, int code) {
    Engine::Log::Info(std::string(kind == AdKind::Interstitial ? "Interstitial failed to display with error code: "
                                                               : "Rewarded ad failed to display with error code: ") +
                      std::to_string(code));
    // Loads again without a delay and leaves the retry count alone; the waiting starts only if
    // this new load fails.
    Load(kind);
}

void Ads::OnHidden(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        Engine::Log::Info("Interstitial dismissed");
    } else {
        Engine::Log::Info("Rewarded ad dismissed");
        // Dismissal handlers run before the next load is requested. Only rewarded adverts report a
        // dismissal to subscribers.
        _onRewardDismissed.Invoke();
    }
    Load(kind);
}

void Ads::OnReward() {
    Engine::Log::Info("Rewarded ad received reward");
    _onRewardReceived.Invoke();
    // Read after the event's handlers have run and captured by value, so each bus listener gets
    // the same place even if one of them calls ShowRewarded.
    const Advertisement::AdsRewardPlace place = _adsRewardPlace;
    Core::Events::EventBus::RaiseEvent<IAdsRewardCollectedListener>(
        [place](IAdsRewardCollectedListener& listener) { listener.OnRewardReceived(place); });
}

bool Ads::IsInterstitialAllowed() const {
    return !Core::ApplicationStats::HasNoAds();
}

// When adverts are turned off or none is loaded the call ends silently; the caller gets no result.
void Ads::ShowInterstitial() {
    if (!IsInterstitialAllowed() || !_mediation->IsReady(AdKind::Interstitial)) {
        return;
    }
    _mediation->Show(AdKind::Interstitial, _interstitialAdUnitId);
}

void Ads::ShowRewarded(Advertisement::AdsRewardPlace adsRewardPlace) {
    // The reward callback carries no place, so it is kept here for OnReward to read. It is stored
    // even when no advert is ready to show.
    _adsRewardPlace = adsRewardPlace;
    if (_mediation->IsReady(AdKind::Rewarded)) {
        _mediation->Show(AdKind::Rewarded, _rewardedAdUnitId);
    }
}

// Asks only whether an advert is loaded; the no-ads state is a separate question, answered by
// IsInterstitialAllowed.
bool Ads::IsInterstitialReady() const {
    return _mediation->IsReady(AdKind::Interstitial);
}

bool Ads::IsRewardedReady() const {
    return _mediation->IsReady(AdKind::Rewarded);
}

// No owner is passed with the handler, unlike the mediation listeners above, so the subscriber has
// to keep the id to unsubscribe.
IAdsService::SubscriptionId Ads::SubscribeOnRewardReceived(Handler handler) {
    return _onRewardReceived.AddListener(std::move(handler));
}

void Ads::UnsubscribeOnRewardReceived(SubscriptionId id) {
    _onRewardReceived.RemoveListener(id);
}

IAdsService::SubscriptionId Ads::SubscribeOnRewardDismissed(Handler handler) {
    return _onRewardDismissed.AddListener(std::move(handler));
}

void Ads::UnsubscribeOnRewardDismissed(SubscriptionId id) {
    _onRewardDismissed.RemoveListener(id);
}

void Ads::SetConsent(bool value) {
    _mediation->SetHasUserConsent(value);
}

} // namespace Parlune::Advertisement

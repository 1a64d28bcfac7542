/*
 * Pays gems for a watched advert and then makes the player wait. Start resolves the service, hooks
 * up the listeners, reads the remote values and sets the timer from the saved time. A tap only
 * asks for the advert; payment waits for the service's reward callback, which also restarts the
 * countdown and saves its start time. The ready group appears only through the timer's completion
 * event, so the timer drives the whole display.
 */
#include "economy/rewards/AdsBanner.h"

#include "economy/gems/GemData.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/widgets/TimerView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <utility>

namespace Parlune::UI {

using Core::SaveManager;
using Timers::TimeManager;

// Call this before Start, which attaches its listeners to whatever timer and button are held at
// that moment.
void AdsBanner::SetParts(Parts parts) {
    _parts = std::move(parts);
    _timerView = _parts.Timer ? Engine::WeakRef<TimerView>(*_parts.Timer) : Engine::WeakRef<TimerView>();
}

void AdsBanner::OnEnable() {
    SaveManager::Add(*this);
}

void AdsBanner::OnDisable() {
    SaveManager::Remove(*this);
}

void AdsBanner::Start() {
    if (Advertisement::IAdsService* ads = _adsService.Service()) {
        // Remembers the very service that was subscribed to, so OnDestroy hands the subscription
        // id back to the one that issued it.
        _rewardService = Engine::WeakRef<Advertisement::IAdsService>(*ads);
        _rewardSubscription = ads->SubscribeOnRewardReceived([this] { OnRewardReceived(); });
    }
    // The listener goes on before SetTimeView below, so a completion raised while the timer is
    // being set is not missed.
    if (TimerView* timer = _timerView.Get()) {
        _completedToken = timer->OnCompleted.AddListener(*this, [this] { OnTimerCompleted(); });
    }
    if (_parts.BtnGet) {
        _parts.BtnGet->OnClick().AddListener(*this, [this] { OnBtnGetClicked(); });
    }
    InitialSetup();
    Load();
    SetTimeView();
}

void AdsBanner::OnDestroy() {
    if (Advertisement::IAdsService* ads = _rewardService.Get()) {
        ads->UnsubscribeOnRewardReceived(_rewardSubscription);
    }
    _rewardService = {};
    if (TimerView* timer = _timerView.Get()) {
        timer->OnCompleted.RemoveListener(_completedToken);
    }
}

void AdsBanner::OnApplicationPause(bool paused) {
    if (!paused) {
        Load();
        SetTimeView();
    }
}

// Without a remote config both numbers keep their previous values, which are 0 on a fresh banner.
void AdsBanner::InitialSetup() {
    if (const Remote::IRemoteConfig* remote = _remoteConfig.Service()) {
        _rewardGemPeriod = remote->ConfigData().StoreAdsBanner().Time;
        _reward = remote->ConfigData().StoreAdsBanner().GemCount;
    }
    if (_parts.TxtReward) {
        _parts.TxtReward->SetText(std::to_string(_reward));
    }
    ShowCountdown(true);
}

void AdsBanner::Load() {
    _hasValidRestartTime = SaveManager::KeyExists(RESTART_TIME_KEY, FILE_NAME);
    if (_hasValidRestartTime) {
        _restartTime = SaveManager::Load<Engine::DateTime>(RESTART_TIME_KEY, FILE_NAME);
    }
}

void AdsBanner::Save() {
    SaveManager::Save(RESTART_TIME_KEY, _restartTime, FILE_NAME);
}

void AdsBanner::SetTimeView() {
    if (TimerView* timer = _timerView.Get()) {
        // The arguments are the full period and the seconds left. For a period of 3600 with no
        // saved time this passes 3600 and 0, so nothing is left to wait.
        timer->SetTimer(_rewardGemPeriod,
                        _hasValidRestartTime ? TimeManager::SecondsLeft(_rewardGemPeriod, _restartTime) : 0);
    }
}

void AdsBanner::OnBtnGetClicked() {
    Advertisement::IAdsService* ads = _adsService.Service();
    if (ads && ads->IsRewardedReady()) {
        ads->ShowRewarded(Advertisement::AdsRewardPlace::Store);
    }
}

void AdsBanner::OnRewardReceived() {
    Advertisement::IAdsService* ads = _rewardService.Get();
    if (!ads || ads->AdsRewardPlace() != Advertisement::AdsRewardPlace::Store) {
        return;
    }
    if (_parts.Gems) {
        _parts.Gems->Add(_reward);
    }
    // The countdown is shown before the timer restarts, so if setting the timer completes it at
    // once, OnTimerCompleted has the last word on which group is visible.
    ShowCountdown(true);
    if (TimerView* timer = _timerView.Get()) {
        timer->SetTimer(_rewardGemPeriod, _rewardGemPeriod);
    }
    _restartTime = TimeManager::GetDateTime();
    _hasValidRestartTime = true;
    Save();
}

void AdsBanner::OnTimerCompleted() {
    ShowCountdown(false);
}

void AdsBanner::ShowCountdown(bool counting) {
    if (_parts.RewardGroup) {
        _parts.RewardGroup->SetActive(!counting);
    }
    if (_parts.Clock) {
        _parts.Clock->SetActive(counting);
    }
}

} // namespace Parlune::UI

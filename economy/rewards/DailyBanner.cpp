/*
 * Pays out a recurring gem reward and tracks the wait until the next. Start reads the remote
 * defaults, then the saved progress, and derives from both the amount to pay and the time left.
 * The timer's completion swaps the countdown group for the collect group; a collection pays, moves
 * on to the next amount, swaps the groups back and saves. The collected count and the restart time
 * are the shared state that ties these steps together across launches.
 */
#include "economy/rewards/DailyBanner.h"

#include "economy/gems/GemData.h"
#include "economy/notifications/PushNotification.h"
#include "economy/notifications/PushScheduler.h"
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

// Call this before the banner is enabled, since OnEnable attaches its handlers to the parts held
// then.
void DailyBanner::SetParts(Parts parts) {
    _parts = std::move(parts);
    _timerView = _parts.Timer ? Engine::WeakRef<TimerView>(*_parts.Timer) : Engine::WeakRef<TimerView>();
    _pushScheduler =
        _parts.Scheduler ? Engine::WeakRef<PushScheduler>(*_parts.Scheduler) : Engine::WeakRef<PushScheduler>();
}

void DailyBanner::OnEnable() {
    if (_parts.BtnWarnMe) {
        _parts.BtnWarnMe->OnClick().AddListener(*this, [this] { OnBtnWarnMeClicked(); });
    }
    if (_parts.BtnGet) {
        _parts.BtnGet->OnClick().AddListener(*this, [this] { OnBtnGetClicked(); });
    }
    // OnEnable attaches the handlers and OnDisable removes them, so switching the banner off and
    // on does not stack them up and pay twice for one press.
    if (TimerView* timer = _timerView.Get()) {
        _completedToken = timer->OnCompleted.AddListener(*this, [this] { OnCompleted(); });
    }
    SaveManager::Add(*this);
}

void DailyBanner::OnDisable() {
    // The banner owns both buttons: every handler added at run time goes, not only its own.
    for (Ui::Button* button : {_parts.BtnWarnMe, _parts.BtnGet}) {
        if (button) {
            button->OnClick().RemoveAllListeners();
        }
    }
    if (TimerView* timer = _timerView.Get()) {
        timer->OnCompleted.RemoveListener(_completedToken);
    }
    _completedToken = 0;
    SaveManager::Remove(*this);
}

// The order matters. InitialSetup sets the fallback reward and hides the collect group, Load
// supplies the count that picks the progressive reward, and the timer comes last because its
// completion may show the collect group again.
void DailyBanner::Start() {
    InitialSetup();
    Load();
    SetProgressiveDailyReward();
    SetTimeView();
}

void DailyBanner::OnApplicationPause(bool paused) {
    if (!paused) {
        Load();
        SetTimeView();
    }
}

void DailyBanner::InitialSetup() {
    if (const Remote::IRemoteConfig* remote = _remoteConfig.Service()) {
        _dailyRewardTime = remote->ConfigData().DailyTimer();
        _dailyReward = remote->ConfigData().DailyReward();
    }
    ShowReward();
    if (_parts.Clock) {
        _parts.Clock->SetActive(true);
    }
    if (_parts.RewardGroup) {
        _parts.RewardGroup->SetActive(false);
    }
}

void DailyBanner::Load() {
    if (_parts.BtnWarnMe) {
        // A missing key counts as shown, so the button stays visible until a hidden state has been
        // saved.
        const bool shown =
            !SaveManager::KeyExists(BTN_WARN_ME_KEY, FILE_NAME) || SaveManager::Load<bool>(BTN_WARN_ME_KEY, FILE_NAME);
        _parts.BtnWarnMe->GetGameObject().SetActive(shown);
    }
    _collectedCount = SaveManager::Load<int>(COLLECTED_COUNT_KEY, FILE_NAME);
    _hasValidRestartTime = SaveManager::KeyExists(RESTART_TIME_KEY, FILE_NAME);
    if (_hasValidRestartTime) {
        _restartTime = SaveManager::Load<Engine::DateTime>(RESTART_TIME_KEY, FILE_NAME);
    }
}

void DailyBanner::Save() {
    // The button's own flag: it sits in the countdown group, which is hidden while the reward is ready, so its
    // state in the hierarchy would record a press that never happened.
    const bool warnMeShown = _parts.BtnWarnMe && _parts.BtnWarnMe->GetGameObject().ActiveSelf();
    SaveManager::Save(BTN_WARN_ME_KEY, warnMeShown, FILE_NAME);
    SaveManager::Save(RESTART_TIME_KEY, _restartTime, FILE_NAME);
    SaveManager::Save(COLLECTED_COUNT_KEY, _collectedCount, FILE_NAME);
}

// With no config or an empty list the reward from InitialSetup stays in force. The early return
// also keeps RewardOfCollection from calling back() on an empty list.
void DailyBanner::SetProgressiveDailyReward() {
    const Remote::IRemoteConfig* remote = _remoteConfig.Service();
    if (!remote || remote->ConfigData().DailyRewardList().empty()) {
        return;
    }
    _dailyReward = RewardOfCollection(remote->ConfigData().DailyRewardList(), _collectedCount);
    ShowReward();
}

// For the list 10, 20, 30, a count of 0 gives 10, a count of 2 gives 30, and a count of 7 is past
// the end and also gives 30.
int DailyBanner::RewardOfCollection(const std::vector<int>& list, int collectedCount) {
    // Negative counts are caught before the cast, because -1 as size_t would be a huge index and
    // select the last entry instead of the first.
    const size_t index = collectedCount < 0 ? 0 : static_cast<size_t>(collectedCount);
    return index < list.size() ? list[index] : list.back();
}

void DailyBanner::SetTimeView() {
    TimerView* timer = _timerView.Get();
    if (!timer) {
        return;
    }
    timer->SetTimer(_dailyRewardTime,
                    _hasValidRestartTime ? TimeManager::SecondsLeft(_dailyRewardTime, _restartTime) : 0);
}

void DailyBanner::OnCompleted() {
    if (_parts.RewardGroup) {
        _parts.RewardGroup->SetActive(true);
    }
    if (_parts.Clock) {
        _parts.Clock->SetActive(false);
    }
}

// Payment comes first, while _dailyReward still holds the amount on the label; only then does the
// count go up and the next amount replace it. With the list 10, 20, 30 and a count of 0, this pays
// 10 and leaves the label at 20.
void DailyBanner::OnBtnGetClicked() {
    if (_parts.Gems) {
        _parts.Gems->Add(_dailyReward);
    }
    ++_collectedCount;
    SetProgressiveDailyReward();
    if (_parts.RewardGroup) {
        _parts.RewardGroup->SetActive(false);
    }
    if (_parts.Clock) {
        _parts.Clock->SetActive(true);
    }
    if (TimerView* timer = _timerView.Get()) {
        timer->SetTimer(_dailyRewardTime, _dailyRewardTime);
    }
    _restartTime = TimeManager::GetDateTime();
    _hasValidRestartTime = true;
    if (PushScheduler* scheduler = _pushScheduler.Get()) {
        PushNotification notification;
        notification.SetTitle(NOTIFICATION_TITLE);
        notification.SetText(NOTIFICATION_TEXT);
        // Built from the same start time and period as the countdown, so the two agree: a period
        // of 3600 puts the notification one hour after this collection.
        notification.SetFireTime(_restartTime + Engine::TimeSpan::FromSeconds(_dailyRewardTime));
        scheduler->ScheduleNotification(std::move(notification), true);
    }
    Save();
}

// The button is hidden before Save, because Save reads its active flag; the other way round would
// store it as still shown.
void DailyBanner::OnBtnWarnMeClicked() {
    if (_parts.BtnWarnMe) {
        _parts.BtnWarnMe->GetGameObject().SetActive(false);
    }
    Save();
}

void DailyBanner::ShowReward() {
    if (_parts.TxtReward) {
        _parts.TxtReward->SetText(std::to_string(_dailyReward));
    }
}

} // namespace Parlune::UI

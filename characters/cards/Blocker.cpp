/*
 * Runs a timed lock over the profile deck, driven by event bus calls, the panel's buttons and
 * advert rewards. Start turns the remote steps into two maps with the same keys, loads the saved
 * state and settles a lock that ran out meanwhile. After that, OnUniqueNpcShown takes or restarts
 * the lock, and OnTimerTick or a successful payment ends it through Release. The time left is
 * computed from _lockTime and _secondsToLock, not counted down, so it keeps shrinking while the
 * game is closed.
 */
#include "characters/cards/Blocker.h"

#include "characters/assembly/DeliveryOrderData.h"
#include "economy/gems/GemData.h"
#include "economy/notifications/PushNotification.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/DeliveryElement.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/INewProfileAvailableListener.h"
#include "foundation/ui/widgets/TextTimeProgressView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <utility>

namespace Parlune::UI {

using Core::SaveManager;
using Core::Events::EventBus;

void Blocker::SetParts(Parts parts) {
    _parts = std::move(parts);
    // Reads _parts, not the parameter, which has just been moved from. The notify button later
    // goes through this weak reference instead of the raw pointer.
    _pushScheduler =
        _parts.Scheduler ? Engine::WeakRef<PushScheduler>(*_parts.Scheduler) : Engine::WeakRef<PushScheduler>();
}

Blocker::Thresholds Blocker::BuildThresholds(const std::vector<int>& order,
                                             const std::vector<DeliveryElement>& elements) {
    Thresholds thresholds;
    // With order {5, 9, 5} and elements for 5 and 7, the first 5 is stored, 9 matches nothing and
    // the second 5 only logs the error.
    for (const int id : order) {
        for (const DeliveryElement& element : elements) {
            if (element.Id != id) {
                continue;
            }
            if (thresholds.TimeById.contains(id)) {
                Engine::Log::Error("Element with id " + std::to_string(id) + " is duplicated. Check source data.");
                continue;
            }
            if (element.Price < 0) {
                Engine::Log::Warning("Blocker: the deck-lock step with id " + std::to_string(id) +
                                     " has a negative price and could never be paid; it is left out.");
                // Ends the search for this id, so a later element with the same id and a valid
                // price is not used in its place.
                break;
            }
            // Both maps are filled together under the same id; OnUniqueNpcShown relies on this
            // when it looks up the price.
            thresholds.TimeById[id] = element.Time;
            thresholds.PriceById[id] = element.Price;
            break;
        }
    }
    return thresholds;
}

void Blocker::OnEnable() {
    SaveManager::Add(*this);
    if (Advertisement::IAdsService* ads = Ads()) {
        // Remembers the very service that gave the subscription, so that OnDisable unsubscribes
        // from that one without asking the lazy lookup again.
        _rewardService = Engine::WeakRef<Advertisement::IAdsService>(*ads);
        _rewardSubscription = ads->SubscribeOnRewardReceived([this] { OnRewardReceived(); });
    }
    EventBus::Subscribe(this);
}

void Blocker::OnDisable() {
    SaveManager::Remove(*this);
    if (Advertisement::IAdsService* ads = _rewardService.Get()) {
        ads->UnsubscribeOnRewardReceived(_rewardSubscription);
    }
    _rewardService = {};
    _rewardSubscription = 0;
    EventBus::Unsubscribe(this);
}

void Blocker::Start() {
    if (const Remote::IRemoteConfig* remote = _remoteConfig.Service()) {
        static const std::vector<int> NO_ORDER;
        Thresholds thresholds = BuildThresholds(_parts.DeliveryOrder ? _parts.DeliveryOrder->Data : NO_ORDER,
                                                remote->ConfigData().DeliveryElements());
        _timeById = std::move(thresholds.TimeById);
        _priceById = std::move(thresholds.PriceById);
    }
    if (_parts.BtnBuyProfiles) {
        _parts.BtnBuyProfiles->OnClick().AddListener(*this, [this] { OnBtnBuyProfilesClicked(); });
    }
    if (_parts.BtnOneMoreProfile) {
        _parts.BtnOneMoreProfile->OnClick().AddListener(*this, [this] { OnBtnOneMoreProfileClicked(); });
    }
    if (_parts.BtnNotify) {
        _parts.BtnNotify->OnClick().AddListener(*this, [this] { OnBtnNotifyClicked(); });
    }
    Load();
    // _secondsToLock is not saved itself; it has to be taken from the loaded value before
    // AfterLoadCheck computes the time left.
    _secondsToLock = _lastSecondsToLock;
    AfterLoadCheck();
    ShowPrice();
}

// Shows the loaded lock as it stands now. Release does nothing when no lock is active, so an old
// _lockTime without a lock raises no event.
void Blocker::AfterLoadCheck() {
    SetBuyPanelActive(_isBlockerActive);
    const double remaining = _secondsToLock - Timers::TimeManager::SecondsSince(_lockTime);
    ShowClock(static_cast<int>(std::trunc(remaining)));
    if (remaining <= 0.0) {
        Release();
    }
    // Comes last because an advert profile earned before the restart and not yet shown keeps the
    // panel hidden, although the lock is still active.
    if (_oneFreeProfileAvailable) {
        SetBuyPanelActive(false);
    }
}

void Blocker::OnUniqueNpcShown(int value) {
    // A newly shown profile uses up the one earned by an advert, so the panel can cover the deck
    // again below.
    _oneFreeProfileAvailable = false;
    Save();
    if (const auto time = _timeById.find(value); time != _timeById.end()) {
        _isBlockerActive = true;
        SetBuyPanelActive(true);
        _secondsToLock = time->second;
        _lastSecondsToLock = time->second;
        // The at() lookup cannot fail here, since every id in _timeById is also in _priceById.
        _lastPriceToUnlock = _priceById.at(value);
        // A value without a step of its own leaves an active lock on the terms of the last step.
        // If that step was 600 seconds, the countdown starts again at 600 for the same price.
        ShowPrice();
    } else if (_isBlockerActive) {
        SetBuyPanelActive(true);
        _secondsToLock = _lastSecondsToLock;
        ShowPrice();
    }
    ShowClock(_secondsToLock);
    _lockTime = Timers::TimeManager::GetDateTime();
    Save();
}

// Depends on the count alone, so this panel can show whether or not the lock is active.
void Blocker::OnProfileCountChanged(int profileCount) {
    if (_parts.BlockerOutOfProfiles) {
        _parts.BlockerOutOfProfiles->SetActive(profileCount <= 0);
    }
}

void Blocker::OnTimerTick() {
    if (!_isBlockerActive) {
        return;
    }
    const double remaining = _secondsToLock - Timers::TimeManager::SecondsSince(_lockTime);
    // The clock drops fractions while the release compares the exact value: 599.5 seconds into a
    // 600-second lock it reads zero, but the lock holds for another half second.
    ShowClock(static_cast<int>(std::trunc(remaining)));
    if (remaining <= 0.0) {
        Release();
    }
}

void Blocker::Release() {
    if (!_isBlockerActive) {
        return;
    }
    SetBuyPanelActive(false);
    // Cleared before the event goes out, so listeners see the lock as gone and a nested call to
    // Release returns at once.
    _isBlockerActive = false;
    EventBus::RaiseEvent<Types::INewProfileAvailableListener>(
        [](Types::INewProfileAvailableListener& listener) { listener.OnNewProfileAvailable(); });
    // Saving after the event also stores whatever the listeners changed in this object while it
    // ran.
    Save();
}

void Blocker::ShowClock(int seconds) {
    if (_parts.TxtClock) {
        // A released lock reads 00:00:00 rather than the time past its end.
        _parts.TxtClock->SetText(TextTimeProgressView::Format(seconds < 0 ? 0 : seconds));
    }
}

void Blocker::ShowPrice() {
    if (_parts.TxtPrice) {
        _parts.TxtPrice->SetText(std::to_string(_lastPriceToUnlock));
    }
}

void Blocker::SetBuyPanelActive(bool active) {
    if (_parts.BlockerBuy) {
        _parts.BlockerBuy->SetActive(active);
    }
}

// The payment comes first and only a successful one releases; a refused one leaves the lock and
// its countdown as they were.
void Blocker::OnBtnBuyProfilesClicked() {
    // A shortage is the wallet's to answer (it raises IOutOfGemsListener, which opens the store).
    if (_parts.Gems && _parts.Gems->TrySpend(_lastPriceToUnlock)) {
        Release();
    }
}

void Blocker::OnBtnOneMoreProfileClicked() {
    if (Advertisement::IAdsService* ads = Ads()) {
        ads->ShowRewarded(Advertisement::AdsRewardPlace::SelectScreenBlocker);
    }
}

void Blocker::OnRewardReceived() {
    Advertisement::IAdsService* ads = _rewardService.Get();
    // Rewards for other advert places arrive here too, and one counts only while the lock panel is
    // showing.
    if (!ads || ads->AdsRewardPlace() != Advertisement::AdsRewardPlace::SelectScreenBlocker || !_parts.BlockerBuy ||
        !_parts.BlockerBuy->ActiveSelf()) {
        return;
    }
    // Only the panel goes away: _isBlockerActive stays true and OnTimerTick keeps counting until
    // the next new profile brings the panel back.
    SetBuyPanelActive(false);
    _oneFreeProfileAvailable = true;
    Save();
}

void Blocker::OnBtnNotifyClicked() {
    PushScheduler* scheduler = _pushScheduler.Get();
    if (!scheduler) {
        return;
    }
    PushNotification notification;
    notification.SetTitle(NOTIFICATION_TITLE);
    notification.SetText(NOTIFICATION_TEXT);
    // Counted from the start of the lock, not from the press: a 600-second lock taken at 12:00
    // fires at 12:10 even when the button is pressed at 12:04.
    notification.SetFireTime(_lockTime + Engine::TimeSpan::FromSeconds(_secondsToLock));
    scheduler->ScheduleNotification(std::move(notification), true);
}

void Blocker::Save() {
    SaveManager::Save(LOCK_TIME_KEY, _lockTime, FILE_NAME);
    SaveManager::Save(IS_ACTIVE_KEY, _isBlockerActive, FILE_NAME);
    SaveManager::Save(ONE_FREE_PROFILE_KEY, _oneFreeProfileAvailable, FILE_NAME);
    SaveManager::Save(LAST_SECONDS_KEY, _lastSecondsToLock, FILE_NAME);
    SaveManager::Save(LAST_PRICE_KEY, _lastPriceToUnlock, FILE_NAME);
}

void Blocker::Load() {
    _lockTime = SaveManager::Load<Engine::DateTime>(LOCK_TIME_KEY, FILE_NAME);
    _isBlockerActive = SaveManager::Load<bool>(IS_ACTIVE_KEY, FILE_NAME);
    _oneFreeProfileAvailable = SaveManager::Load<bool>(ONE_FREE_PROFILE_KEY, FILE_NAME);
    // A save without this key gets 600 seconds, and one without the price key gets 150, so both
    // fields always receive a defined value.
    _lastSecondsToLock = SaveManager::KeyExists(LAST_SECONDS_KEY, FILE_NAME)
                             ? SaveManager::Load<int>(LAST_SECONDS_KEY, FILE_NAME)
                             : DEFAULT_SECONDS_TO_LOCK;
    _lastPriceToUnlock = SaveManager::KeyExists(LAST_PRICE_KEY, FILE_NAME)
                             ? SaveManager::Load<int>(LAST_PRICE_KEY, FILE_NAME)
                             : DEFAULT_PRICE_TO_UNLOCK;
}

Advertisement::IAdsService* Blocker::Ads() {
    return _adsService.Service();
}

} // namespace Parlune::UI

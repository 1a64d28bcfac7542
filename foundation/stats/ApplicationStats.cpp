/*
 * Keeps the first-start and purchase flags in the shared application save file and broadcasts
 * changes of the achievement reward state. Start detects a first run, announces it and writes the
 * initial flags before loading. Later events update the state in memory, save, and in the case of
 * reward changes pass a snapshot on to listeners.
 */
#include "foundation/stats/ApplicationStats.h"

#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/IAfterAppStatsChangedListener.h"
#include "foundation/types/IFirstStartListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"

namespace Parlune::Core {

using Events::EventBus;

std::string ApplicationStats::GetAppVersion() {
    return Engine::Settings::Current().GetString(VERSION_SETTING, "0.0.0");
}

const Engine::ProcessState::Registrar ApplicationStats::_processStateReset("Core::ApplicationStats", [] {
    _isFirstStartStatic = false;
    _hasAnyPurchases = false;
    _hasNoAds = false;
    _applicationStatsData = Types::ApplicationStatsData();
});

void ApplicationStats::OnEnable() {
    Register();
    EventBus::Subscribe(this);
}

void ApplicationStats::OnDisable() {
    Unregister();
    EventBus::Unsubscribe(this);
}

void ApplicationStats::Start() {
    Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // The presence of the key marks a later start, not its stored value. While saving is disabled
    // the key is not written, so without it the next start counts as first again.
    if (!SaveManager::KeyExists(IS_FIRST_START_KEY, SaveStrings::Application)) {
        EventBus::RaiseEvent<Types::IFirstStartListener>([](Types::IFirstStartListener& l) { l.OnFirstStart(); });
        _isFirstStart = true;
        _isFirstStartStatic = true;
        Save();
    }
    Load();
}

std::string ApplicationStats::FileName() const {
    return std::string(SaveStrings::Application);
}

void ApplicationStats::Save() {
    SaveManager::Save(IS_FIRST_START_KEY, _isFirstStart, SaveStrings::Application);
    SaveManager::Save(HAS_ANY_PURCHASES_KEY, _hasAnyPurchases, SaveStrings::Application);
    SaveManager::Save(HAS_NO_ADS_KEY, _hasNoAds, SaveStrings::Application);
}

// A missing or unreadable key loads as false. The first-start flag is not read back, so loading
// leaves _isFirstStart as it is.
void ApplicationStats::Load() {
    _hasAnyPurchases = SaveManager::Load<bool>(HAS_ANY_PURCHASES_KEY, SaveStrings::Application);
    _hasNoAds = SaveManager::Load<bool>(HAS_NO_ADS_KEY, SaveStrings::Application);
}

// Any state other than the two tested leaves the reward flag unchanged, yet still saves and
// notifies.
void ApplicationStats::OnAppStatChanged(Types::AppStatsState appStatsState) {
    if (appStatsState == Types::AppStatsState::HasUncollectedRewards) {
        _applicationStatsData.SetHasUncollectedAchievementRewards(true);
    } else if (appStatsState == Types::AppStatsState::HasNoUncollectedReward) {
        _applicationStatsData.SetHasUncollectedAchievementRewards(false);
    }
    Save();
    // Listeners get a copy, so if one of them triggers another change during the event, the rest
    // still see the value this event was raised for.
    const Types::ApplicationStatsData copy = _applicationStatsData;
    EventBus::RaiseEvent<Types::IAfterAppStatsChangedListener>(
        [&copy](Types::IAfterAppStatsChangedListener& listener) { listener.OnAfterAppStatsChanged(copy); });
}

// Any purchase, whatever was bought, also sets the no-ads flag. Once a purchase is recorded,
// further ones return early without another write.
void ApplicationStats::OnCompletePurchase(const Types::PurchaseData&) {
    if (_hasAnyPurchases) {
        return;
    }
    _hasAnyPurchases = true;
    _hasNoAds = true;
    Save();
}

} // namespace Parlune::Core

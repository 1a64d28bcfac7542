/*
 * Plans and makes timed offers of one character at a time from a sorted candidate list.
 * SetNextSecretNpcTime clears the offer and sets a due moment; once that has passed, either the
 * handler that runs before the match list shows or the per-frame wait picks a candidate. The list
 * and the offer are plain pointers into the roster, so the roster has to outlive their use. The
 * offer is static and shared, while the moment, the reveal flag and the timer index belong to the
 * instance and are saved.
 */
#include "characters/secret/SecretNpcSet.h"

#include "characters/NpcModel.h"
#include "characters/photos/AvatarData.h"
#include "economy/notifications/PushNotification.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/TimeSpan.h"

#include <algorithm>
#include <string>

namespace Parlune::Npc {

using Core::SaveManager;
using Screens::GameScreenId;
using Screens::ScreenManager;
using Timers::TimeManager;
using Types::Gender;
using Types::INpcModel;

const Engine::ProcessState::Registrar SecretNpcSet::_processStateReset("Parlune::Npc::SecretNpcSet",
                                                                       [] { ForgetOffer(); });

void SecretNpcSet::ForgetOffer() {
    _firstSecretNpc = nullptr;
    _onSecretNpcUpdated.RemoveAllListeners();
}

// The offer and its listeners belong to one scene's set: a new set (a new scene, a test) starts without them,
// and a destroyed one leaves no pointer into a roster that may go with it.
SecretNpcSet::SecretNpcSet() {
    ForgetOffer();
}

SecretNpcSet::~SecretNpcSet() {
    _firstSecretNpc = nullptr;
}

void SecretNpcSet::OnEnable() {
    Register();
    _beforeShowToken =
        ScreenManager::OnBeforeShowScreen().AddListener([this](GameScreenId id) { OnBeforeShowScreen(id); });
    _showToken = ScreenManager::OnShowScreen().AddListener([this](GameScreenId id, bool) { OnShowScreen(id); });
}

void SecretNpcSet::OnDisable() {
    Unregister();
    ScreenManager::OnBeforeShowScreen().RemoveListener(_beforeShowToken);
    ScreenManager::OnShowScreen().RemoveListener(_showToken);
    _beforeShowToken = 0;
    _showToken = 0;
    // A wait left running could set an offer while the set is disabled. Showing the match list
    // after the set is enabled again can start a new one.
    StopWait();
}

void SecretNpcSet::Start() {
    Load();
}

// ---- Save ---------------------------------------------------------------------------------------------------

std::string SecretNpcSet::FileName() const {
    return std::string(SaveStrings::Application);
}

void SecretNpcSet::Save() {
    SaveManager::Save(NEXT_REMEMBERED_TIME_KEY, _nextRememberedDateTime, SaveStrings::Application);
    SaveManager::Save(IS_ANY_SECRET_REVEALED_KEY, _isAnySecretRevealed, SaveStrings::Application);
    SaveManager::Save(LAST_PICKED_INDEX_KEY, _lastPickedSecretNpcIndex, SaveStrings::Application);
}

void SecretNpcSet::Load() {
    // Without a saved key the moment keeps its value, at first the default DateTime, which the
    // code below reads as no moment set.
    if (SaveManager::KeyExists(NEXT_REMEMBERED_TIME_KEY, SaveStrings::Application)) {
        _nextRememberedDateTime =
            SaveManager::Load<Engine::DateTime>(NEXT_REMEMBERED_TIME_KEY, SaveStrings::Application);
    }
    _isAnySecretRevealed = SaveManager::Load<bool>(IS_ANY_SECRET_REVEALED_KEY, SaveStrings::Application);
    // A damaged file must not make the index point before the list; past its end already means "the last".
    _lastPickedSecretNpcIndex = std::max(0, SaveManager::Load<int>(LAST_PICKED_INDEX_KEY, SaveStrings::Application));
}

// ---- Candidates ---------------------------------------------------------------------------------------------

void SecretNpcSet::Initialize(const std::vector<std::shared_ptr<NpcModel>>& npcModels) {
    _activeSecretNpcList.clear();
    for (const auto& record : npcModels) {
        if (record && record->IsSecret() && !record->IsDenied() && !record->IsMatch()) {
            Append(*record);
        }
    }
    Sort();
}

void SecretNpcSet::RemoveMatchedOrDeniedNpc() {
    std::erase_if(_activeSecretNpcList, [](const INpcModel* npc) { return npc->IsMatch() || npc->IsDenied(); });
}

// There is no check for duplicates, so the caller must not add a character that is already listed.
void SecretNpcSet::AddAndSort(INpcModel& npc) {
    Append(npc);
    Sort();
}

void SecretNpcSet::Append(INpcModel& npc) {
    // The start-up assembly gives chapters to matchable characters only: matching this one would open an
    // empty chat.
    if (!npc.IsMatchable()) {
        Engine::Log::Warning("SecretNpcSet: " + npc.NpcName() +
                             " is a secret admirer who cannot be matched, so it is never offered");
        return;
    }
    _activeSecretNpcList.push_back(&npc);
}

void SecretNpcSet::Sort() {
    // Stable, so equal counts keep their order: counts 1, 0, 1 become 0, 1, 1 with the two ones in
    // the order they had.
    std::stable_sort(_activeSecretNpcList.begin(), _activeSecretNpcList.end(),
                     [](const INpcModel* a, const INpcModel* b) { return a->MatchCount() < b->MatchCount(); });
}

INpcModel* SecretNpcSet::NextCandidate() {
    // Counts and states may have changed since the list was last sorted or trimmed, so both are
    // looked at afresh on each pick.
    Sort();
    for (INpcModel* npc : _activeSecretNpcList) {
        if (!npc->IsMatch() && !npc->IsDenied() && PassesGenderFilter(*npc)) {
            return npc;
        }
    }
    return nullptr;
}

bool SecretNpcSet::PassesGenderFilter(const INpcModel& npc) {
    if (_isAnySecretRevealed) {
        return true;
    }
    const Services::IPlayerInfoService* player = _playerInfo.Service();
    // A missing player service is treated as an unknown gender, so the filter still gives an
    // answer.
    const Gender playerGender = player != nullptr ? player->Gender() : Gender::Unknown;
    const Gender offered = playerGender == Gender::Female ? Gender::Male : Gender::Female;
    return npc.Gender() == offered;
}

void SecretNpcSet::SetSecretNpcRevealed() {
    if (_isAnySecretRevealed) {
        // Only the first reveal writes the save; from then on PassesGenderFilter lets everyone
        // through.
        return;
    }
    _isAnySecretRevealed = true;
    Save();
}

// ---- The wait -----------------------------------------------------------------------------------------------

int SecretNpcSet::NextWaitSeconds() {
    if (const Remote::IRemoteConfig* remote = _remoteConfig.Service()) {
        return NextWaitSeconds(remote->ConfigData(), _lastPickedSecretNpcIndex);
    }
    // The service map has logged the miss.
    return NextWaitSeconds(Remote::RemoteConfigDefaults::LiveRecord(), _lastPickedSecretNpcIndex);
}

// With values 60, 120, 300 and index 0, four calls give 60, 120, 300, 300. The index goes to 1,
// then 2, and stays there, because the last entry is returned before the index is moved. An empty
// list leaves the index untouched.
int SecretNpcSet::NextWaitSeconds(const Remote::IRemoteConfigData& data, int& lastPickedIndex) {
    const std::vector<int>& values = data.SecretNpcTimerValues();
    if (values.empty()) {
        return data.DefaultSecretNpcTimer();
    }
    const int last = static_cast<int>(values.size()) - 1;
    const int index = std::max(0, lastPickedIndex);
    if (index >= last) {
        return values.back();
    }
    lastPickedIndex = index + 1;
    return values[static_cast<size_t>(index)];
}

void SecretNpcSet::SetNextSecretNpcTime() {
    RemoveMatchedOrDeniedNpc();
    _firstSecretNpc = nullptr;
    INpcModel* candidate = NextCandidate();
    // Returning here keeps the earlier moment and the timer index, and schedules and saves
    // nothing. The offer has already been cleared by then.
    if (candidate == nullptr) {
        return;
    }
    // This call also moves the timer index on, so it must run once per planned offer, and only
    // when there is a candidate.
    _nextRememberedDateTime = TimeManager::GetDateTime() + Engine::TimeSpan::FromSeconds(NextWaitSeconds());

    if (_pushScheduler != nullptr) {
        PushNotification notification;
        notification.SetTitle(NOTIFICATION_TITLE);
        notification.SetText(NOTIFICATION_TEXT);
        notification.SetFireTime(_nextRememberedDateTime);
        _pushScheduler->ScheduleNotification(notification, true);
    }
    if (Core::IResourceService* resources = _resourceService.Service()) {
        // Preloads the candidate who is first now. The offer is picked again when the moment has
        // passed, so it can be someone else if counts or states change in between.
        resources->PreloadResource<AvatarData>(Tools::ParseTool::GetAssetReferenceForAvatarFromNpc(*candidate));
    }
    // Comes after the wait is chosen, so the new moment and the moved index are saved together.
    Save();
}

bool SecretNpcSet::IsMomentPassed() const {
    // The default DateTime means no moment is set and never counts as passed. The comparison is
    // strict, so at the exact moment the wait still goes on.
    return _nextRememberedDateTime != Engine::DateTime{} && _nextRememberedDateTime < TimeManager::GetDateTime();
}

void SecretNpcSet::OnBeforeShowScreen(GameScreenId screenId) {
    if (screenId == GameScreenId::MatchList && IsMomentPassed()) {
        // Picked before the screen shows, so the offer is in place when it does. Each such visit
        // picks again, which replaces an offer that is no longer eligible, or clears it when no
        // candidate is left.
        _firstSecretNpc = NextCandidate();
    }
}

void SecretNpcSet::OnShowScreen(GameScreenId screenId) {
    // Every shown screen ends the old wait first, so two never run at once and leaving the match
    // list stops it.
    StopWait();
    if (screenId == GameScreenId::MatchList && _nextRememberedDateTime != Engine::DateTime{} &&
        _firstSecretNpc == nullptr) {
        _waitForSecretNpc = StartCoroutine(WaitForSecretNpc());
    }
}

Engine::Routine SecretNpcSet::WaitForSecretNpc() {
    while (!IsMomentPassed()) {
        co_await Engine::NextFrame();
    }
    // If the moment had already passed, the loop is skipped and the pick comes at once. Finding
    // nobody ends the routine without an event, and the next showing of the match list tries
    // again.
    _firstSecretNpc = NextCandidate();
    if (_firstSecretNpc != nullptr) {
        _onSecretNpcUpdated.Invoke();
    }
}

void SecretNpcSet::StopWait() {
    if (_waitForSecretNpc.IsRunning()) {
        StopCoroutine(_waitForSecretNpc);
    }
    _waitForSecretNpc = {};
}

} // namespace Parlune::Npc

#pragma once

#include "characters/ISecretNpcSet.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/save/ISaveable.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/IResourceService.h"
#include "foundation/services/LazyService.h"
#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <vector>

namespace Parlune {
class PushScheduler;
}

namespace Parlune::Npc {

// The secret admirers: roster characters who never show in the swipe deck and come, one at a time, as an
// offer on the match list.
//
// After the player's first match and after every admirer's match the set picks the next wait from remote
// configuration ("secret_npc_timer_values" in turn, its last value repeating; "default_secret_npc_timer" when
// the list is empty), remembers the moment the next admirer is due, schedules a notification for it and
// preloads the candidate's card avatar. When the match list is about to be shown after that moment, the next
// candidate becomes FirstSecretNpc; while the match list is the last screen shown before the moment, a wait
// checks every frame and raises OnSecretNpcUpdated as soon as the moment passes.
//
// Candidates are ordered by match count, fewest first, ties in roster order (candidates added again come
// last). Until an admirer has been matched once, only those of the gender opposite to the player's are
// offered (a player of unknown gender meets women).
//
// Saved in "Application" on a new moment, at the first reveal and by SaveManager while enabled; loaded on
// its first frame. The class-wide offer and event are forgotten whenever a set is created or destroyed and by
// Engine::ProcessState::ResetAll. Main thread only.
class SecretNpcSet : public Engine::Component, public Core::ISaveable, public ISecretNpcSet {
public:
    static constexpr const char* NEXT_REMEMBERED_TIME_KEY = "SecretNpcSet_NextRememberedDataTime";
    static constexpr const char* IS_ANY_SECRET_REVEALED_KEY = "SecretNpcSet_IsAnySecretRevealed";
    static constexpr const char* LAST_PICKED_INDEX_KEY = "SecretNpcSet_LastPickedSecretNpcIndex";
    static constexpr const char* NOTIFICATION_TITLE = "you have a secret match!";
    static constexpr const char* NOTIFICATION_TEXT = "Check it out";

    SecretNpcSet();
    ~SecretNpcSet() override;

    // Scene data: the scheduler of the admirers' notifications (none: nothing is scheduled).
    void SetPushScheduler(PushScheduler* pushScheduler) { _pushScheduler = pushScheduler; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    void Initialize(const std::vector<std::shared_ptr<NpcModel>>& npcModels) override;
    void RemoveMatchedOrDeniedNpc() override;
    void SetNextSecretNpcTime() override;
    bool IsAnySecretRevealed() const override { return _isAnySecretRevealed; }
    void SetSecretNpcRevealed() override;
    void AddAndSort(Types::INpcModel& npc) override;
    // The class-wide offer (SharedFirstSecretNpc).
    Types::INpcModel* FirstSecretNpc() const override { return _firstSecretNpc; }

    // The admirer on offer in the match list, or null; only the set changes it.
    static Types::INpcModel* SharedFirstSecretNpc() { return _firstSecretNpc; }
    // Raised when the wait on the match list ends with a candidate on offer.
    static Engine::Event<>& OnSecretNpcUpdated() { return _onSecretNpcUpdated; }

    // State, for the screens and tests.
    const std::vector<Types::INpcModel*>& Candidates() const { return _activeSecretNpcList; }
    Engine::DateTime NextRememberedDateTime() const { return _nextRememberedDateTime; }
    int LastPickedSecretNpcIndex() const { return _lastPickedSecretNpcIndex; }

    // The wait in seconds before the next admirer from the remote timer list, moving the saved list index on:
    // the list's entries one after the other, then its last entry again and again; the default timer while the
    // list is empty.
    static int NextWaitSeconds(const Remote::IRemoteConfigData& data, int& lastPickedIndex);

private:
    static void ForgetOffer();
    static const Engine::ProcessState::Registrar _processStateReset;
    inline static Types::INpcModel* _firstSecretNpc = nullptr;
    inline static Engine::Event<> _onSecretNpcUpdated;

    // Appends the admirer unless it cannot be matched (its chat would have no chapters).
    void Append(Types::INpcModel& npc);
    void Sort();
    // The first candidate that is neither matched nor denied and passes the gender filter, or null.
    Types::INpcModel* NextCandidate();
    bool PassesGenderFilter(const Types::INpcModel& npc);
    // The wait in seconds before the next admirer; moves the list index on.
    int NextWaitSeconds();
    bool IsMomentPassed() const;
    void OnBeforeShowScreen(Screens::GameScreenId screenId);
    void OnShowScreen(Screens::GameScreenId screenId);
    Engine::Routine WaitForSecretNpc();
    void StopWait();

    PushScheduler* _pushScheduler = nullptr;
    int _lastPickedSecretNpcIndex = 0;
    bool _isAnySecretRevealed = false;
    Engine::DateTime _nextRememberedDateTime;
    Engine::RoutineHandle _waitForSecretNpc;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
    Core::LazyService<Core::IResourceService> _resourceService;
    std::vector<Types::INpcModel*> _activeSecretNpcList;
    Ui::UiEvent<Screens::GameScreenId>::Token _beforeShowToken = 0;
    Ui::UiEvent<Screens::GameScreenId, bool>::Token _showToken = 0;
};

} // namespace Parlune::Npc

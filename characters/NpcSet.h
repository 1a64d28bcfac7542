#pragma once

#include "characters/NpcModel.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/save/ISaveable.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/IChapterEndListener.h"
#include "foundation/types/IChatStateListener.h"
#include "foundation/types/ILikeListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/types/IPhotoShowedListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/ISecretNpcRequestListener.h"
#include "foundation/types/ITimerListener.h"
#include "foundation/types/IUnmatchRequestConfirmedListener.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Parlune {
class GradientData;
class NotificationData;
class PushScheduler;
} // namespace Parlune

namespace Parlune::Data {
class NpcListData;
}

namespace Parlune::Npc {

class ISecretNpcSet;
class NpcData;

// The characters while the game is played: the roster with its saved play state, the swipe deck, likes,
// nopes, matches and unmatches, and every matched character's way through its chats (chapter entered,
// chapter end and the wait offline, back online, expiry of a new match, relation, unread badges).
//
// Start (its first frame) repairs duplicate ids, hands the roster to the secret-admirer set, merges
// "NpcSet.sav" into the fresh records and deals the deck, resuming at the card that was on the front when
// the game was left. Every change it makes is to a roster record, found again by id (likes, nopes) or by
// name (unmatches, chat events), so callers may hand in any view of a character; one that is found by
// neither is logged as a warning and changes nothing. The chat events work on the record the
// selected-character holder wraps; before any selection they log a warning and do nothing.
//
// Saved ("NpcSet.sav": "NpcList", "UniqueNpcShown", "LastShownNpcName") after every like, nope, secret
// match and unmatch, after a chat entry, chapter end, relation change and a character's return, and by
// SaveManager::SaveAllStatic while enabled. Main thread only.
class NpcSet : public Engine::Component,
               public Core::ISaveable,
               public Timers::ITimerListener,
               public Types::IUnmatchRequestConfirmedListener,
               public Types::IPhotoShowedListener,
               public Types::ILikeListener,
               public Types::IChatStateListener,
               public Types::INpcSelectListener,
               public Types::ISecretNpcRequestListener,
               public Types::IChapterEndListener,
               public Types::IRelationChangedListener {
public:
    static constexpr const char* FILE_NAME = "NpcSet.sav";
    static constexpr const char* UNIQUE_NPC_SHOWN_KEY = "UniqueNpcShown";
    static constexpr const char* LAST_SHOWN_NPC_NAME_KEY = "LastShownNpcName";
    // The wait offline when the chapter timer gives less than a minute, in minutes.
    static constexpr int FALLBACK_OFFLINE_MINUTES = 360;
    // A stored offline record without a back-online time comes back this long after going offline.
    static constexpr int STORED_OFFLINE_HOURS = 8;
    // The keep-chatting reminder is due this long after a chapter is entered, in seconds.
    static constexpr int WANT_TO_KEEP_CHAT_SECONDS = 86400;

    // Scene data, set before the component is enabled. The data assets are shared with the screens; the
    // scheduler and the secret set live in the same scene. Without a scheduler nothing is scheduled, without
    // a secret set the admirer steps are left out.
    struct References {
        PushScheduler* Scheduler = nullptr;
        ISecretNpcSet* SecretSet = nullptr;
        std::shared_ptr<NpcData> ActiveCard;
        std::shared_ptr<NpcData> BackgroundCard;
        std::shared_ptr<NpcData> SelectedNpc;
        std::shared_ptr<GradientData> Gradients;
        std::shared_ptr<NotificationData> Notifications;
        std::shared_ptr<Data::NpcListData> AllNpc;
        std::shared_ptr<Data::NpcListData> MatchedNpc;
    };

    // Every asset starts as an empty one of its own until SetReferences hands in the shared ones.
    NpcSet();
    ~NpcSet() override;
    // A reference left empty keeps the asset the set already has.
    void SetReferences(const References& references);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::string FileName() const override { return FILE_NAME; }
    void Save() override;
    void Load() override;

    void OnTimerTick() override;
    void OnUnmatchRequestConfirmed(Types::INpcModel& npcModel) override;
    void OnPhotoShowed(const std::string& photoName) override;
    void OnLike(Types::INpcModel& npcModel, bool isLiked) override;
    void OnChatStateChanged(Types::ChatState chatState) override;
    void OnNpcSelected(Types::INpcModel& npcModel) override;
    void OnSecretNpcRequest() override;
    void OnChapterEnded() override;
    void OnRelationChanged(int relationDifference) override;

    // Matches the roster record: into the matched list with a colour set unless already there, matched now,
    // input blocked when asked, OnNpcMatch raised. Saves nothing; the callers do.
    void AddToMatchList(NpcModel& npcModel, bool blockInput);
    // Undoes the match of the character named like the argument: a new match goes back to the deck (an
    // admirer to the candidates), a chatted one is denied for good. Raises OnUnmatch and saves.
    void UnmatchNpc(Types::INpcModel& npcModel);
    // Matched characters with an unread badge.
    int GetWithNewMessageNpcCount() const;

    int UniqueNpcShown() const { return _uniqueNpcShown; }
    void SetUniqueNpcShown(int value) { _uniqueNpcShown = value; }
    // The deck of the current pass and the index of the next card to put on the front.
    const std::vector<std::shared_ptr<NpcModel>>& ActiveNpc() const { return _activeNpc; }
    int LastFilledIndex() const { return _lastFilledIndex; }
    const std::string& LastShownNpcName() const { return _lastShownNpcName; }

private:
    void RegisterRecords();
    void RepairId(NpcModel& record, const NpcModel& holder);
    void MergeStored(NpcModel& record, const NpcModel& stored);
    void OpenFirstPhotos();
    void JoinMatchedList(NpcModel& record);

    static bool IsEligible(const NpcModel& record);
    std::vector<std::shared_ptr<NpcModel>> EligibleRecords() const;
    void RefillActiveNpc();
    void DealActiveNpc();
    void RebuildActiveNpc();
    void ReAddToActiveNpc(const std::shared_ptr<NpcModel>& record);
    void RaiseProfileCount() const;

    void Like(NpcModel& record);
    void Nope(NpcModel& record);

    std::shared_ptr<NpcModel> FindById(int id) const;
    std::shared_ptr<NpcModel> FindByName(const std::string& name) const;
    // The roster record of the selected character, or null (with a warning naming the action).
    NpcModel* SelectedRecord(const char* action) const;

    void ChatEntry(NpcModel& record);
    int OfflineMinutes(const NpcModel& record);
    void ExpireNewMatch(NpcModel& record);
    void BringBackOnline(NpcModel& record);
    static void UpdateUnreadBadge(NpcModel& record);
    void WriteMessageCount() const;
    void Unschedule(Engine::DateTime fireTime) const;

    PushScheduler* _pushScheduler = nullptr;
    ISecretNpcSet* _secretNpcSet = nullptr;
    std::shared_ptr<NpcData> _activeCard;
    std::shared_ptr<NpcData> _backgroundCard;
    std::shared_ptr<NpcData> _selectedNpc;
    std::shared_ptr<GradientData> _gradientData;
    std::shared_ptr<NotificationData> _notificationData;
    std::shared_ptr<Data::NpcListData> _allNpc;
    std::shared_ptr<Data::NpcListData> _matchedNpc;
    std::vector<std::shared_ptr<NpcModel>> _activeNpc;
    int _lastFilledIndex = 0;
    std::string _lastShownNpcName;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
    std::unordered_map<int, std::shared_ptr<NpcModel>> _npcDict;
    std::unordered_map<std::string, std::shared_ptr<NpcModel>> _npcNameDict;
    int _uniqueNpcShown = 0;
};

} // namespace Parlune::Npc

/*
 * Runs the character roster: it merges the save into the fresh records, deals the card deck, and
 * handles likes, matches, unmatches, chat progress and the timer tick. The roster, the matched
 * list, the deck and both lookup maps share the same records, so a flag set through one is seen
 * through the others. Start must register the records before Load, which finds them by name, and
 * load before dealing, which depends on the loaded flags. Requests coming from outside are
 * resolved to the roster record by id or name, change it, tell the listeners and in most cases
 * save.
 */
#include "characters/NpcSet.h"

#include "characters/GradientData.h"
#include "characters/ISecretNpcSet.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/events/EventBus.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/IAvailableNpcProfileListener.h"
#include "foundation/types/IInputBlockListener.h"
#include "foundation/types/INpcFirstTimeShowedListener.h"
#include "foundation/types/INpcMatchListener.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "foundation/types/IStoryProgressListener.h"
#include "foundation/types/IUniqueNpcShownListener.h"
#include "foundation/types/IUnmatchListener.h"
#include "foundation/types/NotificationData.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Parlune::Npc {

using Core::SaveManager;
using Core::Events::EventBus;
using Engine::DateTime;
using Engine::TimeSpan;
using Timers::TimeManager;
using Types::LikeStatus;

namespace {

template <class Listener, class Call>
void Raise(Call call) {
    EventBus::RaiseEvent<Listener>(call);
}

} // namespace

// Each shared object gets a default instance here, so the code below can use them without null
// checks even when SetReferences supplies none.
NpcSet::NpcSet()
    : _activeCard(std::make_shared<NpcData>("ActiveCard")),
      _backgroundCard(std::make_shared<NpcData>("BackgroundCard")),
      _selectedNpc(std::make_shared<NpcData>("SelectedNpc")),
      _gradientData(std::make_shared<GradientData>(std::vector<NpcColorSet>{NpcColorSet{}})),
      _notificationData(std::make_shared<NotificationData>()), _allNpc(std::make_shared<Data::NpcListData>()),
      _matchedNpc(std::make_shared<Data::NpcListData>()) {}

NpcSet::~NpcSet() = default;

// Call this before Start: the lookup maps are filled from the roster list held at that time. The
// scheduler and the secret set are taken even when null, which is why their uses are guarded; the
// other references replace the defaults only when given.
void NpcSet::SetReferences(const References& references) {
    _pushScheduler = references.Scheduler;
    _secretNpcSet = references.SecretSet;
    auto take = [](auto& field, const auto& given) {
        if (given) {
            field = given;
        }
    };
    take(_activeCard, references.ActiveCard);
    take(_backgroundCard, references.BackgroundCard);
    take(_selectedNpc, references.SelectedNpc);
    take(_gradientData, references.Gradients);
    take(_notificationData, references.Notifications);
    take(_allNpc, references.AllNpc);
    take(_matchedNpc, references.MatchedNpc);
}

void NpcSet::OnEnable() {
    Register();
    EventBus::Subscribe(this);
}

void NpcSet::OnDisable() {
    Unregister();
    EventBus::Unsubscribe(this);
}

void NpcSet::Start() {
    RegisterRecords();
    if (_secretNpcSet != nullptr) {
        // The secret set receives the roster before the save is merged, so matches and denials
        // from the save are unknown to it here. RemoveMatchedOrDeniedNpc, called after Load, deals
        // with those.
        _secretNpcSet->Initialize(_allNpc->NpcModels());
    }
    _remoteConfig.Service();
    Load();
    DealActiveNpc();
    if (_secretNpcSet != nullptr) {
        _secretNpcSet->RemoveMatchedOrDeniedNpc();
    }
}

// ---- Roster and save --------------------------------------------------------------------------------------

void NpcSet::RegisterRecords() {
    for (const auto& record : _allNpc->NpcModels()) {
        // An id that is already taken is repaired before the record is stored. Otherwise the
        // assignment below would replace the earlier holder in the id map.
        if (auto held = _npcDict.find(record->Id()); held != _npcDict.end()) {
            RepairId(*record, *held->second);
        }
        _npcDict[record->Id()] = record;
        // The first record with a name keeps it. A later one stays in the roster and the id map,
        // but FindByName does not return it, so saved state goes to the first.
        if (_npcNameDict.contains(record->NpcName())) {
            Engine::Log::Error("Duplicated Npc name: " + record->NpcName());
        } else {
            _npcNameDict[record->NpcName()] = record;
        }
    }
}

// Takes one more than the largest id in the whole roster, not just among the records registered so
// far, so the new id cannot collide with one still to come. With ids 1, 2, 2 and 7 the second 2
// becomes 8. The save carries no id and is matched by name, so the change does not detach a record
// from its saved state.
void NpcSet::RepairId(NpcModel& record, const NpcModel& holder) {
    int largest = record.Id();
    for (const auto& other : _allNpc->NpcModels()) {
        largest = std::max(largest, other->Id());
    }
    const int newId = largest + 1;
    Engine::Log::Error("Duplicated Id " + std::to_string(record.Id()) + " at " + record.NpcName() + ". Same id has " +
                       holder.NpcName());
    Engine::Log::Error("Generated new id: " + std::to_string(newId));
    record.SetId(newId);
}

// The roster and the two deck values go under separate keys of the same file, and Load reads them
// back from there.
void NpcSet::Save() {
    _allNpc->Save(FILE_NAME);
    SaveManager::Save(UNIQUE_NPC_SHOWN_KEY, _uniqueNpcShown, FILE_NAME);
    SaveManager::Save(LAST_SHOWN_NPC_NAME_KEY, _lastShownNpcName, FILE_NAME);
}

void NpcSet::Load() {
    const auto stored = Data::NpcListData::Load(FILE_NAME);
    // The matched list is not saved itself. It is emptied here and built again by MergeStored from
    // the IsMatch flags.
    _matchedNpc->Clear();
    if (stored) {
        for (const NpcModel& storedRecord : *stored) {
            // A saved character whose name is no longer in the roster is skipped, and a roster
            // character without a saved record keeps its fresh state.
            if (auto record = FindByName(storedRecord.NpcName())) {
                MergeStored(*record, storedRecord);
            }
        }
    }
    // Must follow the merge, which copies the saved photo flags and could lock a first photo
    // again.
    OpenFirstPhotos();
    _uniqueNpcShown = SaveManager::Load<int>(UNIQUE_NPC_SHOWN_KEY, FILE_NAME);
    _lastShownNpcName = SaveManager::Load<std::string>(LAST_SHOWN_NPC_NAME_KEY, FILE_NAME);
}

// TakeStoredState runs first because the steps below correct values it has just copied: the return
// time, the story progress and the match time.
void NpcSet::MergeStored(NpcModel& record, const NpcModel& stored) {
    TakeStoredState(record, stored);
    // A stored maximum of 0 falls back to the stored relation. With relation 4 and maximum 0 the
    // record starts with a maximum of 4.
    record.SetMaxReachedRelationLevel(stored.MaxReachedRelationLevel() != 0 ? stored.MaxReachedRelationLevel()
                                                                            : stored.Relation());
    // An offline record without a return time gets one counted from when it went offline, so
    // BringBackOnline has a real time to wait for.
    if (!stored.IsOnline() && stored.BackToOnlineTime() == DateTime()) {
        record.SetBackToOnlineTime(stored.OfflineTime() + TimeSpan::FromHours(STORED_OFFLINE_HOURS));
    }
    // Content may have lost chapters since the save: the character then counts as finished.
    const int chapterCount = static_cast<int>(record.Chapters().size());
    if (record.StoryProgress() > chapterCount) {
        record.SetStoryProgress(chapterCount);
    }
    // Photos are matched by position: the keys are the chapter numbers of the current content.
    if (record.Photos() && stored.Photos()) {
        const size_t count = std::min(record.Photos()->size(), stored.Photos()->size());
        for (size_t i = 0; i < count; ++i) {
            NpcPhoto& photo = (*record.Photos())[i];
            photo.SetIsAvailiable((*stored.Photos())[i].IsAvailiable());
            photo.SetIsUnlocked((*stored.Photos())[i].IsUnlocked());
        }
    }
    // Free photos come from the save rather than from the content, so they are appended with their
    // stored key and flags instead of being matched by position.
    if (stored.FreePhotos()) {
        if (!record.FreePhotos()) {
            record.FreePhotos().emplace();
        }
        for (const NpcPhoto& photo : *stored.FreePhotos()) {
            record.FreePhotos()->emplace_back(photo.Key(), photo.IsUnlocked(), photo.IsAvailiable());
        }
    }
    if (record.IsMatch()) {
        JoinMatchedList(record);
        // A new match without a match time is given the current one. ExpireNewMatch would
        // otherwise measure its age from the unset default.
        if (record.IsNew() && record.MatchTime() == DateTime()) {
            record.SetMatchTime(TimeManager::GetDateTime());
        }
    }
}

// Used while loading, where a match is restored and not made: the match count stays as it is and
// no match event is raised. Colours are not saved, so a new one is drawn.
void NpcSet::JoinMatchedList(NpcModel& record) {
    if (!_matchedNpc->Contains(record)) {
        _matchedNpc->Add(record);
    }
    record.SetNpcColor(_gradientData->GetNextGradient());
}

void NpcSet::OpenFirstPhotos() {
    for (const auto& record : _allNpc->NpcModels()) {
        if (record->Photos() && !record->Photos()->empty()) {
            NpcPhoto& first = record->Photos()->front();
            first.SetIsAvailiable(true);
            first.SetIsUnlocked(true);
        }
    }
}

// ---- The deck ---------------------------------------------------------------------------------------------

bool NpcSet::IsEligible(const NpcModel& record) {
    return !record.IsDenied() && !record.IsMatch() && !record.IsSecret();
}

// Keeps the roster order, which is therefore the order of a new deal.
std::vector<std::shared_ptr<NpcModel>> NpcSet::EligibleRecords() const {
    std::vector<std::shared_ptr<NpcModel>> eligible;
    for (const auto& record : _allNpc->NpcModels()) {
        if (IsEligible(*record)) {
            eligible.push_back(record);
        }
    }
    return eligible;
}

// Shows the card at _lastFilledIndex, puts the following one behind it and moves the index on.
// Once the index has passed the end, a new deal is made, which calls back here with index 0. An
// empty deal returns first, so that exchange ends when nobody is eligible.
void NpcSet::RefillActiveNpc() {
    if (_activeNpc.empty()) {
        return;
    }
    if (_lastFilledIndex >= static_cast<int>(_activeNpc.size())) {
        RebuildActiveNpc();
        return;
    }
    // Holds its own reference to the record, because the listeners raised below may change the
    // deck.
    const std::shared_ptr<NpcModel> front = _activeNpc[static_cast<size_t>(_lastFilledIndex)];
    _activeCard->FillData(front);
    // WasShown is saved, so a character counts once towards the unique total, however many deals
    // or starts show it again.
    if (!front->WasShown()) {
        ++_uniqueNpcShown;
        front->SetWasShown(true);
        const int shown = _uniqueNpcShown;
        Raise<Types::IUniqueNpcShownListener>([shown](auto& listener) { listener.OnUniqueNpcShown(shown); });
        Raise<Types::INpcFirstTimeShowedListener>([&](auto& listener) { listener.OnNpcFirstTimeShowed(*front); });
    }
    _lastShownNpcName = front->NpcName();
    const size_t next = static_cast<size_t>(_lastFilledIndex) + 1;
    // The last card has no successor, so the first card of the same deal is put behind it. For A,
    // B, C the pairs are A over B, B over C and C over A, and the next call deals again.
    _backgroundCard->FillData(next < _activeNpc.size() ? _activeNpc[next] : _activeNpc.front());
    ++_lastFilledIndex;
}

void NpcSet::DealActiveNpc() {
    std::vector<std::shared_ptr<NpcModel>> eligible = EligibleRecords();
    auto last = std::find_if(eligible.begin(), eligible.end(),
                             [this](const auto& record) { return record->NpcName() == _lastShownNpcName; });
    // Turns the deal so that it begins with the card on top when the game was last saved. With A,
    // B, C, D and C shown last the order is C, D, A, B. If that character is no longer eligible,
    // the roster order stands.
    if (last != eligible.end()) {
        std::rotate(eligible.begin(), last, eligible.end());
    }
    _activeNpc = std::move(eligible);
    _lastFilledIndex = 0;
    RefillActiveNpc();
    RaiseProfileCount();
}

// Starts a new pass in roster order without the rotation of DealActiveNpc. Characters matched or
// denied during the last pass drop out here, since the deck is not filtered in between.
void NpcSet::RebuildActiveNpc() {
    _activeNpc = EligibleRecords();
    _lastFilledIndex = 0;
    RefillActiveNpc();
    RaiseProfileCount();
}

void NpcSet::ReAddToActiveNpc(const std::shared_ptr<NpcModel>& record) {
    const bool wasEmpty = _activeNpc.empty();
    // A record still in the current deal is not added twice. It waits for the next pass if its
    // card has already gone by.
    if (IsEligible(*record) && std::find(_activeNpc.begin(), _activeNpc.end(), record) == _activeNpc.end()) {
        _activeNpc.push_back(record);
        // With an empty deck no card was filled, so the returning character has to be shown at
        // once. Otherwise it simply waits at the end.
        if (wasEmpty) {
            RefillActiveNpc();
        }
    }
    RaiseProfileCount();
}

void NpcSet::RaiseProfileCount() const {
    const int count = static_cast<int>(_activeNpc.size());
    Raise<Types::IAvailableNpcProfileListener>([count](auto& listener) { listener.OnProfileCountChanged(count); });
}

// ---- Likes, matches and unmatches -------------------------------------------------------------------------

void NpcSet::OnLike(Types::INpcModel& npcModel, bool isLiked) {
    // The argument may be a holder and not the record itself, so the roster record is looked up
    // and changed.
    const auto record = FindById(npcModel.Id());
    if (!record) {
        Engine::Log::Warning("NpcSet: no character with id " + std::to_string(npcModel.Id()) + " to " +
                             (isLiked ? "like" : "nope"));
        return;
    }
    isLiked ? Like(*record) : Nope(*record);
    // Comes after the like or nope, because a new deal triggered here filters by the flags those
    // have just set.
    RefillActiveNpc();
    Save();
}

// A matchable character is matched on any like. For others the first like only marks the record
// and leaves it in later deals; a second like in a row denies it.
void NpcSet::Like(NpcModel& record) {
    if (record.LikeStatus() != LikeStatus::Liked || record.IsMatchable()) {
        record.SetLikeStatus(LikeStatus::Liked);
        if (record.IsMatchable()) {
            AddToMatchList(record, true);
        }
    } else {
        record.SetIsDenied(true);
    }
}

// The old status is tested before it is overwritten: the first nope leaves the character eligible,
// and a second one in a row denies it.
void NpcSet::Nope(NpcModel& record) {
    if (record.LikeStatus() == LikeStatus::Disliked) {
        record.SetIsDenied(true);
    }
    record.SetLikeStatus(LikeStatus::Disliked);
}

void NpcSet::AddToMatchList(NpcModel& npcModel, bool blockInput) {
    if (_secretNpcSet != nullptr) {
        // Tests for the first match, so it must run before the record is added to the list below.
        if (_matchedNpc->NpcModels().empty() || npcModel.IsSecret()) {
            _secretNpcSet->SetNextSecretNpcTime();
        }
        if (npcModel.IsSecret() && !_secretNpcSet->IsAnySecretRevealed()) {
            _secretNpcSet->SetSecretNpcRevealed();
        }
    }
    // A record that is already listed keeps its colour and match count. Only its flag and match
    // time are set again.
    if (!_matchedNpc->Contains(npcModel)) {
        npcModel.SetMatchCount(npcModel.MatchCount() + 1);
        _matchedNpc->Add(npcModel);
        npcModel.SetNpcColor(_gradientData->GetNextGradient());
    }
    npcModel.SetIsMatch(true);
    npcModel.SetMatchTime(TimeManager::GetDateTime());
    if (blockInput) {
        Raise<Types::IInputBlockListener>([](auto& listener) { listener.OnInputBlock(true); });
    }
    // Raised last, so listeners see the finished match. Saving is left to the callers, which do it
    // after this returns.
    Raise<Types::INpcMatchListener>([&](auto& listener) { listener.OnNpcMatch(npcModel); });
}

void NpcSet::OnSecretNpcRequest() {
    Types::INpcModel* offered = _secretNpcSet != nullptr ? _secretNpcSet->FirstSecretNpc() : nullptr;
    // The offered character is resolved through the roster by name. No secret set, no offer and an
    // unknown name all end in the same warning.
    const auto record = offered != nullptr ? FindByName(offered->NpcName()) : nullptr;
    if (!record) {
        Engine::Log::Warning("NpcSet: a secret match was asked for, but no secret admirer is on offer");
        return;
    }
    record->SetLikeStatus(LikeStatus::Liked);
    // Passes false, so a secret match does not raise the input block that a match from the deck
    // does.
    AddToMatchList(*record, false);
    Save();
}

void NpcSet::OnUnmatchRequestConfirmed(Types::INpcModel& npcModel) {
    UnmatchNpc(npcModel);
}

// Serves both the player's request and the expiry of a new match. What follows depends on whether
// the match was still new: a new one may return to the deck, while one whose chat has begun is
// denied.
void NpcSet::UnmatchNpc(Types::INpcModel& npcModel) {
    const auto record = FindByName(npcModel.NpcName());
    if (!record) {
        Engine::Log::Warning("NpcSet: no character named \"" + npcModel.NpcName() + "\" to unmatch");
        return;
    }
    const bool wasNew = npcModel.IsNew();
    record->SetIsMatch(false);
    record->SetLikeStatus(LikeStatus::Disliked);
    record->SetIsDenied(!wasNew);
    record->SetIsChapterInProgress(false);
    // A secret character loses the dislike set above and goes back to the secret set instead of
    // the deck.
    if (record->IsSecret()) {
        record->SetLikeStatus(LikeStatus::Default);
        if (_secretNpcSet != nullptr) {
            _secretNpcSet->AddAndSort(*record);
        }
    }
    _matchedNpc->Remove(*record);
    if (record->IsNew()) {
        // The match and denied flags must be settled before this call, since IsEligible checks
        // them. A secret character fails that check, so for it only the profile count is raised.
        ReAddToActiveNpc(record);
    }
    if (!record->IsNew() && !record->IsOnline()) {
        Unschedule(record->BackToOnlineTime());
    }
    if (record->WantToKeepChatTime() != DateTime()) {
        Unschedule(record->WantToKeepChatTime());
        // Clearing the time marks that no reminder is pending, which ChatEntry and
        // UpdateUnreadBadge test for.
        record->SetWantToKeepChatTime(DateTime());
    }
    Raise<Types::IUnmatchListener>([&](auto& listener) { listener.OnUnmatch(npcModel); });
    Save();
}

std::shared_ptr<NpcModel> NpcSet::FindById(int id) const {
    auto found = _npcDict.find(id);
    return found != _npcDict.end() ? found->second : nullptr;
}

std::shared_ptr<NpcModel> NpcSet::FindByName(const std::string& name) const {
    auto found = _npcNameDict.find(name);
    return found != _npcNameDict.end() ? found->second : nullptr;
}

// ---- Chat progress ----------------------------------------------------------------------------------------

NpcModel* NpcSet::SelectedRecord(const char* action) const {
    if (!_selectedNpc->Model()) {
        Engine::Log::Warning(std::string("NpcSet: ") + action + " before any character was selected");
        return nullptr;
    }
    // Goes from the selection to the roster by name. The raw pointer returned below stays valid
    // because the name map shares ownership of the record.
    const auto record = FindByName(_selectedNpc->Model()->NpcName());
    if (!record) {
        Engine::Log::Warning(std::string("NpcSet: ") + action + " for \"" + _selectedNpc->Model()->NpcName() +
                             "\", who is not in the roster");
    }
    return record.get();
}

void NpcSet::OnChatStateChanged(Types::ChatState chatState) {
    // Exit changes nothing on the record, so it leaves before SelectedRecord could warn about a
    // missing selection.
    if (chatState == Types::ChatState::Exit) {
        return;
    }
    NpcModel* record = SelectedRecord("a chat state arrived");
    if (record == nullptr) {
        return;
    }
    switch (chatState) {
    case Types::ChatState::Begin:
        // From here on the match can no longer expire in ExpireNewMatch, and the record can carry
        // an unread badge.
        record->SetIsNew(false);
        break;
    case Types::ChatState::Enter:
        ChatEntry(*record);
        break;
    case Types::ChatState::Restart:
        record->SetIsChapterInProgress(true);
        break;
    case Types::ChatState::Exit:
        break;
    }
}

void NpcSet::ChatEntry(NpcModel& record) {
    if (!record.IsOnline()) {
        return;
    }
    record.SetIsChapterInProgress(true);
    // The old reminder is cancelled before its time is overwritten, because the scheduler finds it
    // by that time. Each entry to the chat thus pushes the reminder further back.
    if (record.WantToKeepChatTime() != DateTime()) {
        Unschedule(record.WantToKeepChatTime());
    }
    record.SetWantToKeepChatTime(TimeManager::GetDateTime() + TimeSpan::FromSeconds(WANT_TO_KEEP_CHAT_SECONDS));
    if (_pushScheduler != nullptr) {
        _pushScheduler->ScheduleNpcWantToKeepChatNotification(record.NpcName(), record.WantToKeepChatTime());
    }
    Save();
}

// Expects the progress to have been raised already: the timer at progress - 1 belongs to the
// chapter just ended. With timers 30, 60, 120 and progress 2 the wait is 60 minutes. Without a
// matching timer the remote value applies, and if that is missing or comes to less than a minute,
// the fallback.
int NpcSet::OfflineMinutes(const NpcModel& record) {
    const Remote::IRemoteConfig* remote = _remoteConfig.Service();
    int minutes = remote != nullptr ? remote->ConfigData().ChapterTimer() / 60 : 0;
    if (minutes == 0) {
        minutes = FALLBACK_OFFLINE_MINUTES;
    }
    const int progress = record.StoryProgress();
    if (!record.Timers().empty() && progress >= 1 && static_cast<int>(record.Timers().size()) >= progress) {
        minutes = record.Timers()[static_cast<size_t>(progress - 1)];
    }
    return minutes;
}

void NpcSet::OnChapterEnded() {
    NpcModel* record = SelectedRecord("a chapter ended");
    if (record == nullptr) {
        return;
    }
    const int chapterCount = static_cast<int>(record->Chapters().size());
    // Capped at the chapter count, so ending the last chapter again does not push the progress
    // past the content. This has to precede OfflineMinutes, which picks its timer by the new
    // value.
    record->SetStoryProgress(std::min(record->StoryProgress() + 1, chapterCount));
    Raise<Types::IStoryProgressListener>([&](auto& listener) { listener.OnAfterStoryProgressAdded(*record); });
    const DateTime now = TimeManager::GetDateTime();
    record->SetIsOnline(false);
    record->SetOfflineTime(now);
    record->SetBackToOnlineTime(now + TimeSpan::FromMinutes(OfflineMinutes(*record)));
    // A finished character gets no push, because BringBackOnline leaves it offline.
    if (!_selectedNpc->AllStoriesFinished() && _pushScheduler != nullptr) {
        _pushScheduler->ScheduleNpcOnlineNotification(record->NpcName(), record->BackToOnlineTime());
    }
    Unschedule(record->WantToKeepChatTime());
    Raise<Types::INpcOnlineStatusListener>([this](auto& listener) { listener.OnOnlineStatusChanged(*_selectedNpc); });
    Save();
}

// The relation stops at 0 while the maximum only rises. From relation 3 and maximum 5, a change of
// -4 gives 0 and 5, and a later +6 gives 6 and 6.
void NpcSet::OnRelationChanged(int relationDifference) {
    const auto record = _selectedNpc->Model() ? FindByName(_selectedNpc->Model()->NpcName()) : nullptr;
    if (!record) {
        return;
    }
    record->SetRelation(std::max(0, record->Relation() + relationDifference));
    record->SetMaxReachedRelationLevel(std::max(record->MaxReachedRelationLevel(), record->Relation()));
    Save();
}

void NpcSet::OnTimerTick() {
    // A copy: an expiry and a return raise events whose handlers may change the lists.
    const auto records = _allNpc->NpcModels();
    for (const auto& record : records) {
        ExpireNewMatch(*record);
        // Runs before the badge so that a character who returns in this tick is marked unread in
        // the same tick.
        BringBackOnline(*record);
        UpdateUnreadBadge(*record);
    }
    // Counted after the loop, when all badges are up to date.
    WriteMessageCount();
}

void NpcSet::ExpireNewMatch(NpcModel& record) {
    if (!record.IsMatch() || !record.IsNew()) {
        return;
    }
    const double elapsed = (TimeManager::GetDateTime() - record.MatchTime()).TotalSeconds();
    // The limit is 86400 seconds, or 24 hours. The match is still new at this point, so UnmatchNpc
    // does not deny the character.
    if (elapsed >= NpcModel::MAX_NEW_MATCH_TIME) {
        UnmatchNpc(record);
    }
}

void NpcSet::BringBackOnline(NpcModel& record) {
    // Characters with no chapters left stay offline whatever their return time says.
    const bool chaptersLeft = record.StoryProgress() < static_cast<int>(record.Chapters().size());
    if (record.IsOnline() || !chaptersLeft || TimeManager::GetDateTime() < record.BackToOnlineTime()) {
        return;
    }
    record.SetIsOnline(true);
    record.SetIsChapterInProgress(false);
    Raise<Types::INpcOnlineStatusListener>([&](auto& listener) { listener.OnOnlineStatusChanged(record); });
    Save();
}

// Works the badge out afresh on each tick. An online character who is no longer new is unread when
// no chapter is in progress, or when one is but the reminder time has come.
void NpcSet::UpdateUnreadBadge(NpcModel& record) {
    const DateTime keepChat = record.WantToKeepChatTime();
    const bool keepChatDue = keepChat != DateTime() && TimeManager::GetDateTime() >= keepChat;
    record.SetHasNewMessages(!record.IsNew() && record.IsOnline() && (!record.IsChapterInProgress() || keepChatDue));
}

int NpcSet::GetWithNewMessageNpcCount() const {
    const auto& matched = _matchedNpc->NpcModels();
    return static_cast<int>(
        std::count_if(matched.begin(), matched.end(), [](const auto& record) { return record->HasNewMessages(); }));
}

void NpcSet::WriteMessageCount() const {
    _notificationData->SetMessageCount(GetWithNewMessageNpcCount());
}

void NpcSet::OnNpcSelected(Types::INpcModel& npcModel) {
    _selectedNpc->FillData(npcModel);
    NpcModel& record = *_selectedNpc->Model();
    // Clears the badge and rewrites the count at once instead of leaving both until the next tick.
    if (record.HasNewMessages()) {
        record.SetHasNewMessages(false);
        WriteMessageCount();
    }
}

// Makes a photo sent in the chat available without unlocking it. Free photos are created on
// demand, while a regular photo must already be in the record's list, and an unknown key changes
// nothing.
void NpcSet::OnPhotoShowed(const std::string& photoName) {
    NpcModel* record = SelectedRecord("a chat photo was shown");
    if (record == nullptr) {
        return;
    }
    using Korvex::Extentions::StringComparison;
    using Korvex::Extentions::StringExtentions;
    if (StringExtentions::CaseInsensitiveContains(photoName, GlobalStrings::FREE_PHOTO_KEY_PART,
                                                  StringComparison::CurrentCultureIgnoreCase)) {
        const std::string key = Tools::ParseTool::GetPhotoKeyFromNpcName(record->NpcName(), photoName);
        if (!record->FreePhotos()) {
            record->FreePhotos().emplace();
        }
        // A photo added here is available already; the call matters for one that was in the list
        // before.
        NpcModel::GetOrAddPhotoWithName(*record->FreePhotos(), key).SetIsAvailiable(true);
        return;
    }
    // With fewer than two characters the subtraction below would wrap around and substr would
    // throw.
    if (photoName.size() < 2) {
        Engine::Log::Warning("NpcSet: the chat photo \"" + photoName + "\" is too short to carry a photo key");
        return;
    }
    // The last two characters are the key, so a name ending in "07" selects the photo with key
    // "07".
    const std::string key = photoName.substr(photoName.size() - 2);
    if (!record->Photos()) {
        return;
    }
    for (NpcPhoto& photo : *record->Photos()) {
        if (photo.Key() == key) {
            photo.SetIsAvailiable(true);
            return;
        }
    }
}

// Notifications are cancelled by their fire time, so callers must pass the time that was scheduled
// before they replace or clear it on the record.
void NpcSet::Unschedule(DateTime fireTime) const {
    if (_pushScheduler != nullptr) {
        _pushScheduler->UnscheduleNotification(fireTime);
    }
}

} // namespace Parlune::Npc

#pragma once

#include "foundation/types/INpcModel.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace Parlune::Npc {

// One character: the profile that remote configuration delivers on every start (name, age, description,
// hashtags, gender, flags, per-chapter timers) and the play state that the character set saves.
//
// Records are shared: the roster and the matched list hold the same records (std::shared_ptr), and lists
// compare records by identity. Make them with std::make_shared. A record is created fresh on every start
// and the saved state is merged into it; only the character set, the selected-character holder and the
// photo unlock change it afterwards. Getters and setters touch only their own field.
class NpcModel : public Types::INpcModel, public std::enable_shared_from_this<NpcModel> {
public:
    static constexpr int MAX_NEW_MATCH_TIME = 86400;

    // Online and new; everything else at its type's default (no photo lists, no chapters).
    NpcModel() = default;

    float Age() const override { return _age; }
    void SetAge(float age) { _age = age; }
    int Relation() const override { return _relation; }
    void SetRelation(int relation) { _relation = relation; }
    int MaxReachedRelationLevel() const override { return _maxReachedRelationLevel; }
    void SetMaxReachedRelationLevel(int level) { _maxReachedRelationLevel = level; }
    const std::string& NpcName() const override { return _name; }
    void SetNpcName(std::string name) { _name = std::move(name); }
    const std::string& Description() const override { return _description; }
    void SetDescription(std::string description) { _description = std::move(description); }
    int Id() const override { return _id; }
    void SetId(int id) { _id = id; }
    int MatchCount() const override { return _matchCount; }
    void SetMatchCount(int count) { _matchCount = count; }
    bool IsOnline() const override { return _isOnline; }
    void SetIsOnline(bool isOnline) { _isOnline = isOnline; }
    bool IsNew() const override { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }
    bool IsMatch() const override { return _isMatch; }
    void SetIsMatch(bool isMatch) { _isMatch = isMatch; }
    bool IsMatchable() const override { return _isMatchable; }
    void SetIsMatchable(bool isMatchable) { _isMatchable = isMatchable; }
    bool HasNewMessages() const override { return _hasNewMessages; }
    void SetHasNewMessages(bool hasNewMessages) { _hasNewMessages = hasNewMessages; }
    bool IsChapterInProgress() const override { return _isChapterInProgress; }
    void SetIsChapterInProgress(bool inProgress) { _isChapterInProgress = inProgress; }
    bool WasShown() const override { return _wasShown; }
    void SetWasShown(bool wasShown) { _wasShown = wasShown; }
    bool IsDenied() const override { return _isDenied; }
    void SetIsDenied(bool isDenied) { _isDenied = isDenied; }
    bool IsSecret() const override { return _isSecret; }
    void SetIsSecret(bool isSecret) { _isSecret = isSecret; }
    int StoryProgress() const override { return _storyProgress; }
    void SetStoryProgress(int progress) { _storyProgress = progress; }
    // Stored, never read or changed by the game.
    int DatingProgress() const { return _datingProgress; }
    void SetDatingProgress(int progress) { _datingProgress = progress; }
    int OfflineAccelerationCount() const override { return _offineAccelerationCount; }
    void SetOfflineAccelerationCount(int count) { _offineAccelerationCount = count; }
    bool AllStoriesFinished() const override;
    const std::string& LastPhrase() const override { return _lastPhrase; }
    void SetLastPhrase(std::string lastPhrase) { _lastPhrase = std::move(lastPhrase); }
    int MaxNewMatchTime() const override { return MAX_NEW_MATCH_TIME; }
    Engine::DateTime OfflineTime() const override { return _offlineTime; }
    void SetOfflineTime(Engine::DateTime time) { _offlineTime = time; }
    Engine::DateTime BackToOnlineTime() const override { return _backToOnlineTime; }
    void SetBackToOnlineTime(Engine::DateTime time) { _backToOnlineTime = time; }
    Engine::DateTime WantToKeepChatTime() const override { return _wantToKeepChatTime; }
    void SetWantToKeepChatTime(Engine::DateTime time) { _wantToKeepChatTime = time; }
    Engine::DateTime MatchTime() const override { return _matchTime; }
    void SetMatchTime(Engine::DateTime time) { _matchTime = time; }
    Types::LikeStatus LikeStatus() const override { return _likeStatus; }
    void SetLikeStatus(Types::LikeStatus status) { _likeStatus = status; }
    Types::NotifyOnlineStatus NotifyOnOnline() const override { return _notifyOnOnline; }
    void SetNotifyOnOnline(Types::NotifyOnlineStatus status) { _notifyOnOnline = status; }
    Types::Gender Gender() const override { return _gender; }
    void SetGender(Types::Gender gender) { _gender = gender; }
    const NpcColorSet& NpcColor() const override { return _npcColor; }
    void SetNpcColor(const NpcColorSet& color) { _npcColor = color; }
    const Types::ChapterList& Chapters() const override { return _chapters; }
    void SetChapters(Types::ChapterList chapters) { _chapters = std::move(chapters); }
    Types::PhotoList& Photos() override { return _photos; }
    const Types::PhotoList& Photos() const override { return _photos; }
    void SetPhotos(Types::PhotoList photos) { _photos = std::move(photos); }
    Types::PhotoList& FreePhotos() override { return _freePhotos; }
    const Types::PhotoList& FreePhotos() const override { return _freePhotos; }
    void SetFreePhotos(Types::PhotoList photos) { _freePhotos = std::move(photos); }
    const std::vector<std::string>& HashTags() const override { return _hashTags; }
    void SetHashTags(std::vector<std::string> hashTags) { _hashTags = std::move(hashTags); }
    const std::vector<int>& Timers() const override { return _timers; }
    void SetTimers(std::vector<int> timers) { _timers = std::move(timers); }
    const std::map<std::string, int>& PhotoPrices() const override { return _photoPrices; }
    void SetPhotoPrices(std::map<std::string, int> prices) { _photoPrices = std::move(prices); }

    NpcPhoto& GetPhotoWithName(std::string_view photoName) override;
    // The first photo of the list whose key is `key` exactly; when there is none, a new one with that key,
    // available and locked, appended to the list.
    static NpcPhoto& GetOrAddPhotoWithName(std::vector<NpcPhoto>& photos, std::string_view key);

private:
    float _age = 0.0f;
    int _relation = 0;
    int _maxReachedRelationLevel = 0;
    std::string _name;
    std::string _description;
    int _id = 0;
    int _matchCount = 0;
    bool _isOnline = true;
    bool _isNew = true;
    bool _isMatch = false;
    bool _isMatchable = false;
    bool _hasNewMessages = false;
    bool _isChapterInProgress = false;
    bool _wasShown = false;
    bool _isDenied = false;
    bool _isSecret = false;
    int _storyProgress = 0;
    int _datingProgress = 0;
    int _offineAccelerationCount = 0;
    std::string _lastPhrase;
    Engine::DateTime _offlineTime;
    Engine::DateTime _backToOnlineTime;
    Engine::DateTime _wantToKeepChatTime;
    Engine::DateTime _matchTime;
    Types::LikeStatus _likeStatus = Types::LikeStatus::Default;
    Types::NotifyOnlineStatus _notifyOnOnline = Types::NotifyOnlineStatus::Unknown;
    Types::Gender _gender = Types::Gender::Male;
    NpcColorSet _npcColor;
    Types::PhotoList _photos;
    Types::PhotoList _freePhotos;
    std::vector<std::string> _hashTags;
    std::vector<int> _timers;
    std::map<std::string, int> _photoPrices;
    Types::ChapterList _chapters;
};

// The saved record (key "NpcList" of "NpcSet.sav"): the play state only, as a JSON object of the stored
// fields by property name ("Name", "Relation", "Photos", times as tick counts, enumerations as numbers).
// Reading fills the stored fields of the record and leaves the others as they are; a missing field keeps
// its value, a field of the wrong kind fails the read (nlohmann::json::exception).
//
// The stored fields are listed once, in NpcModel.cpp; the serialiser and TakeStoredState both walk that list.
void to_json(nlohmann::json& json, const NpcModel& model);
void from_json(const nlohmann::json& json, NpcModel& model);

// Copies onto a fresh record the stored play state it takes over from its saved record unchanged: the
// flags, counters, progress, relation, last phrase and times. The name, the highest relation, the photo
// lists and the two counters the game never changes are not copied: the character set merges the first
// three by their own rules.
void TakeStoredState(NpcModel& record, const NpcModel& stored);

} // namespace Parlune::Npc

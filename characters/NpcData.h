#pragma once

#include "characters/NpcModel.h"
#include "foundation/utils/MulticastEvent.h"

#include <memory>

namespace Parlune::Npc {

// A shared holder of one character record (the selected character, the front and the background profile
// card). Every INpcModel member reads the wrapped record.
//
// Before the first FillData it wraps nothing: reading it then is a programming error (std::logic_error
// naming the holder). MaxNewMatchTime answers 86400 whatever it wraps.
class NpcData : public Types::INpcModel {
public:
    explicit NpcData(std::string assetName = "NpcData") : _assetName(std::move(assetName)) {}

    // Called with the newly wrapped record at every FillData, also when it is the same record again.
    MulticastEvent<NpcModel&> OnDataFilled;

    // The wrapped record, or null before the first fill.
    const std::shared_ptr<NpcModel>& Model() const { return _npcModel; }

    // Wraps the character record behind `npcModel` (a record, or another holder, whose record is taken) and
    // raises OnDataFilled. A record that is not shared-owned (made without std::make_shared) cannot be kept:
    // std::invalid_argument.
    void FillData(Types::INpcModel& npcModel);
    void FillData(std::shared_ptr<NpcModel> npcModel);

    float Age() const override { return Record().Age(); }
    int Relation() const override { return Record().Relation(); }
    int MaxReachedRelationLevel() const override { return Record().MaxReachedRelationLevel(); }
    const std::string& NpcName() const override { return Record().NpcName(); }
    const std::string& Description() const override { return Record().Description(); }
    int Id() const override { return Record().Id(); }
    int MatchCount() const override { return Record().MatchCount(); }
    bool IsOnline() const override { return Record().IsOnline(); }
    bool IsNew() const override { return Record().IsNew(); }
    bool IsMatch() const override { return Record().IsMatch(); }
    bool IsMatchable() const override { return Record().IsMatchable(); }
    int StoryProgress() const override { return Record().StoryProgress(); }
    int OfflineAccelerationCount() const override { return Record().OfflineAccelerationCount(); }
    bool AllStoriesFinished() const override;
    bool HasNewMessages() const override { return Record().HasNewMessages(); }
    bool IsChapterInProgress() const override { return Record().IsChapterInProgress(); }
    bool WasShown() const override { return Record().WasShown(); }
    bool IsDenied() const override { return Record().IsDenied(); }
    bool IsSecret() const override { return Record().IsSecret(); }
    const std::string& LastPhrase() const override { return Record().LastPhrase(); }
    int MaxNewMatchTime() const override { return NpcModel::MAX_NEW_MATCH_TIME; }
    Engine::DateTime OfflineTime() const override { return Record().OfflineTime(); }
    Engine::DateTime BackToOnlineTime() const override { return Record().BackToOnlineTime(); }
    Engine::DateTime WantToKeepChatTime() const override { return Record().WantToKeepChatTime(); }
    Engine::DateTime MatchTime() const override { return Record().MatchTime(); }
    Types::LikeStatus LikeStatus() const override { return Record().LikeStatus(); }
    Types::NotifyOnlineStatus NotifyOnOnline() const override { return Record().NotifyOnOnline(); }
    Types::Gender Gender() const override { return Record().Gender(); }
    const NpcColorSet& NpcColor() const override { return Record().NpcColor(); }
    // Recolours the wrapped record (read before the first fill: the same error as a read).
    void SetNpcColor(const NpcColorSet& color) { Record().SetNpcColor(color); }
    const Types::ChapterList& Chapters() const override { return Record().Chapters(); }
    Types::PhotoList& Photos() override { return Record().Photos(); }
    const Types::PhotoList& Photos() const override { return Record().Photos(); }
    Types::PhotoList& FreePhotos() override { return Record().FreePhotos(); }
    const Types::PhotoList& FreePhotos() const override { return Record().FreePhotos(); }
    const std::vector<std::string>& HashTags() const override { return Record().HashTags(); }
    const std::vector<int>& Timers() const override { return Record().Timers(); }
    const std::map<std::string, int>& PhotoPrices() const override { return Record().PhotoPrices(); }
    NpcPhoto& GetPhotoWithName(std::string_view photoName) override { return Record().GetPhotoWithName(photoName); }

private:
    NpcModel& Record() const;

    std::string _assetName;
    std::shared_ptr<NpcModel> _npcModel;
};

} // namespace Parlune::Npc

#pragma once

#include "foundation/types/Gender.h"
#include "foundation/types/LikeStatus.h"
#include "foundation/types/NotifyOnlineStatus.h"
#include "foundation/types/NpcColorSet.h"
#include "foundation/types/NpcPhoto.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Parlune::Types {

// A character's compiled ink chapters, chapter 0 first.
using ChapterList = std::vector<std::shared_ptr<const Assets::TextAsset>>;
// A character's chat photos; empty (nullopt) until the roster assembly creates the list.
using PhotoList = std::optional<std::vector<Npc::NpcPhoto>>;

// Read view of one character: the profile from remote configuration and the play state. Implemented by the
// record itself (Npc::NpcModel) and by the holders that wrap one (Npc::NpcData).
//
// The lists are handed out by reference, as the record holds them: a caller that changes a photo record
// changes the character (the photo unlock and the character set do so). References stay valid while the
// character lives; a reference to one photo only until its list next grows.
// Points in time are on the game clock (universal time); the zero date-time means "not set".
class INpcModel {
public:
    virtual ~INpcModel() = default;

    virtual float Age() const = 0; // 777 marks an age that is never shown
    virtual int Relation() const = 0;
    virtual int MaxReachedRelationLevel() const = 0;
    virtual const std::string& NpcName() const = 0;
    virtual const std::string& Description() const = 0;
    virtual int Id() const = 0;
    virtual int MatchCount() const = 0;
    virtual bool IsOnline() const = 0;
    virtual bool IsNew() const = 0;
    virtual bool IsMatch() const = 0;
    virtual bool IsMatchable() const = 0;
    virtual int StoryProgress() const = 0;
    virtual int OfflineAccelerationCount() const = 0;
    // Every chapter is played: the story progress has reached the chapter count. A progress beyond the
    // count (the content shrank since it was saved) counts as finished too.
    virtual bool AllStoriesFinished() const = 0;
    virtual bool HasNewMessages() const = 0;
    virtual bool IsChapterInProgress() const = 0;
    virtual bool WasShown() const = 0;
    virtual bool IsDenied() const = 0;
    virtual bool IsSecret() const = 0;
    virtual const std::string& LastPhrase() const = 0; // raw line; empty for none
    virtual int MaxNewMatchTime() const = 0;           // seconds a new, unchatted match lives: 86400
    virtual Engine::DateTime OfflineTime() const = 0;
    virtual Engine::DateTime BackToOnlineTime() const = 0;
    virtual Engine::DateTime WantToKeepChatTime() const = 0;
    virtual Engine::DateTime MatchTime() const = 0;
    virtual Types::LikeStatus LikeStatus() const = 0;
    virtual NotifyOnlineStatus NotifyOnOnline() const = 0;
    virtual Types::Gender Gender() const = 0;
    virtual const Npc::NpcColorSet& NpcColor() const = 0;
    virtual const ChapterList& Chapters() const = 0;
    virtual PhotoList& Photos() = 0;
    virtual const PhotoList& Photos() const = 0;
    virtual PhotoList& FreePhotos() = 0;
    virtual const PhotoList& FreePhotos() const = 0;
    virtual const std::vector<std::string>& HashTags() const = 0;
    virtual const std::vector<int>& Timers() const = 0; // offline minutes after each chapter, first chapter first
    virtual const std::map<std::string, int>& PhotoPrices() const = 0;

    // The photo record of a chat photo address, from the free photos when the address contains "free" (any
    // letter case), else from the chapter photos; a record that is not there yet is appended (available,
    // locked) and returned. A list the record did not have yet is created for it.
    virtual Npc::NpcPhoto& GetPhotoWithName(std::string_view photoName) = 0;
};

} // namespace Parlune::Types

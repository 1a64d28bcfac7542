#pragma once

#include "characters/NpcListData.h"
#include "characters/assembly/DeliveryOrderData.h"
#include "characters/assembly/IChapterDataProvider.h"
#include "characters/photos/PhotoDataService.h"
#include "foundation/loading/IAsyncDataLoader.h"
#include "foundation/remote/ConfigInitResult.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteNpcData.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Parlune::Tools {

// The start-up roster assembly of the loading scene: turns the character list of remote configuration into
// the roster the main scene plays with, and tells the loader through IDataAssginResultListener.OnDataAssigned
// whether a roster came out of it.
//
// Sequence: remote configuration's outcome (FAILED ends here with false) -> one record per distinct name,
// sorted by id, and the deck-lock steps that fit it -> chapter data: matchable characters get their chapters
// and a photo list, those without chapters are dropped -> one location query per character for its card
// avatar, those without one are dropped -> the small avatars load and the photo service gets the names ->
// OnDataAssigned with the small avatars' result. Every drop is logged with the character's name. The result
// is raised exactly once: also false when the chapter data could not be used or nobody is left.
//
// Character names come from remote configuration: they are only ever looked up (in the chapter data and the
// asset catalogue), never joined into a path, so an odd name simply misses and its character is dropped with
// a warning naming it.
//
// Wiring (the scene builder, before the first frame): the chapter provider, the photo service, the roster list
// and the deck-lock asset. The chapter provider is one component in two roles, the chapter table and its
// asynchronous load; the stories are the conversations' content, so the assembly knows it by those roles only. The
// remote configuration service is taken from the registry on the first frame. Main thread only.
class NpcDataAssignTool : public Engine::Component {
public:
    // `provider` must be a component that is also an IAsyncDataLoader; one that is not counts as missing.
    void SetChapterDataProvider(IChapterDataProvider& provider);
    void SetAvatarDataService(PhotoDataService& service);
    void SetNpcList(std::shared_ptr<Data::NpcListData> allNpc) { _allNpc = std::move(allNpc); }
    void SetDeliveryOrderData(std::shared_ptr<Remote::DeliveryOrderData> data) { _deliveryOrderData = std::move(data); }

    // The chapter provider as its two roles (null when not wired or gone).
    IChapterDataProvider* GetChapterDataProvider() const { return _chapterDataProvider.Get(); }
    IAsyncDataLoader* ChapterAsyncDataLoader() const { return _chapterDataLoader.Get(); }

    void Start() override;
    void OnDestroy() override;

    void OnRemoteConfigInitialized(Remote::ConfigInitResult initResult);
    void OnChapterDataLoaded();
    void OnSmallAvatarsLoaded(bool result);

    // Whether OnDataAssigned has been raised (it is raised once).
    bool IsDone() const { return _done; }

    // The hashtags of a remote text: split at every ',' without trimming, empty pieces kept; no text, none.
    static std::vector<std::string> SplitHashTags(const std::string& hashTags);
    // The roster record of one character of the list, before chapters, photos and colours are given to it.
    static std::shared_ptr<Npc::NpcModel> MakeRecord(const Remote::RemoteNpcData& remote);
    // The deck-lock order of a roster of `rosterSize` characters: the remote elements' ids below the roster size,
    // sorted. Logs a warning when any element is left out.
    static std::vector<int> DeliveryOrder(const std::vector<DeliveryElement>& elements, int rosterSize);

private:
    void BuildRoster(const Remote::IRemoteConfigData& config);
    void AssignDeliveryOrder(const Remote::IRemoteConfigData& config);
    bool AssignChapters();
    void AssignPhotos();
    Engine::Routine CheckAvatars();
    void RemoveMarked(const std::vector<std::shared_ptr<Npc::NpcModel>>& marked, const char* reason);
    void Finish(bool result);

    Engine::WeakRef<IChapterDataProvider> _chapterDataProvider;
    Engine::WeakRef<IAsyncDataLoader> _chapterDataLoader; // the same component as _chapterDataProvider
    Engine::WeakRef<PhotoDataService> _avatarDataService;
    std::shared_ptr<Remote::DeliveryOrderData> _deliveryOrderData;
    std::shared_ptr<Data::NpcListData> _allNpc;
    Engine::WeakRef<Remote::IRemoteConfig> _remoteConfig;

    int _configSubscription = 0;
    IAsyncDataLoader::SubscriptionId _chapterSubscription = 0;
    MulticastEvent<bool>::SubscriptionId _smallAvatarSubscription = 0;
    bool _configAnswered = false;
    bool _chaptersAnswered = false;
    bool _done = false;
};

} // namespace Parlune::Tools

#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Parlune::Tools {

// Serves IPhotoDataService from the addressable asset store. Lives in the loading scene and is kept alive
// into the main scene (with the keep-alive component), so what start-up loaded stays available.
//
// Card avatars ("<name> Avatar", AvatarData assets) load one at a time from a queue that also preloads the
// next two roster characters; each loads once per run and stays in memory. Disabling the service stops the
// load that runs but keeps the queue, and enabling it again resumes from the head. The small avatars come from one
// SmallAvatarData table loaded once at start-up and never released. Chat photos (Sprite assets named by
// their address) are cached while a chat is open and released by ReleaseChatPhotoHandles.
//
// Every cache is keyed by the name or address that was asked for. Overlapping requests of one uncached chat
// photo share one load and so one store handle; each request still raises IPhotoShowedListener.OnPhotoShowed
// when made and gets its own OnChatPhotoLoaded (or OnChatPhotoLoadFailed) when the load ends. Loads that end
// after ReleaseChatPhotoHandles, or after the service is gone, answer (while the service lives) and release
// their handle at once, so no handle is ever left behind.
//
// Registered as IPhotoDataService while enabled. Main thread only; events may be raised from inside a
// request (cache hits), and handlers may make new requests.
class PhotoDataService : public Engine::Component, public IPhotoDataService {
public:
    static constexpr const char* DEFAULT_SMALL_AVATARS_ADDRESS = "SmallAvatars";
    static constexpr int PRELOAD_COUNT = 3;

    // `smallAvatars`: the address of the SmallAvatarData table.
    explicit PhotoDataService(std::string smallAvatars = DEFAULT_SMALL_AVATARS_ADDRESS);
    ~PhotoDataService() override;

    // The card avatar's address of a character: its name and " Avatar".
    static std::string CardAvatarAddress(std::string_view npcName);
    // The photo key of a number: "00" to "09", then the plain decimal number ("10", "11", ...).
    static std::string PhotoKey(int number);

    // Raised with the small-avatar table's load result (the roster assembly waits for it).
    MulticastEvent<bool> OnSmallAvatarsLoaded;
    // Raised after every card avatar load, whatever its outcome; the service restarts its queue on it.
    MulticastEvent<> OnAsyncAvatarLoadComplete;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // IGameService
    void RegisterService() override;
    void UnregisterService() override;

    // Starts loading the small-avatar table; OnSmallAvatarsLoaded tells the result on a later frame.
    void LoadSmallAvatars();
    // The roster's names in roster order (the card-avatar queue walks them). Replaces the earlier list.
    void AssignNpcList(std::vector<std::string> npcNames);
    const std::vector<std::string>& NpcNames() const { return _npcNames; }
    // Appends the roster names from `currentNpcName` onwards that are not queued yet, `count` names visited
    // at most, without wrapping. A name outside the roster adds nothing.
    void AddNextAvatarsToQueue(const std::string& currentNpcName, int count);
    // Forgets every cached asset of the store (the next loads read their files again).
    void ClearCache();

    // IPhotoDataService
    SpritePtr GetSmallAvatar(std::string_view npcName) const override;
    void UpdateCardAvatarForNpcAsync(const std::string& npcName) override;
    void GetChatPhoto(const std::string& photoKey) override;
    void CheckPhotoExistsByKey(const std::string& photoKey, const std::function<void(bool)>& callback) override;
    MulticastEvent<const std::string&, const SpritePtr&>& OnCardAvatarLoaded() override { return _onCardAvatarLoaded; }
    MulticastEvent<const SpritePtr&>& OnChatPhotoLoaded() override { return _onChatPhotoLoaded; }
    MulticastEvent<const std::string&>& OnChatPhotoLoadFailed() override { return _onChatPhotoLoadFailed; }
    MulticastEvent<>& OnAvatarDataLoadFailed() override { return _onAvatarDataLoadFailed; }
    void ReleaseChatPhotoHandles() override;

    // For tests and diagnostics.
    bool IsAvatarLoadInProgress() const { return _isAvatarLoadInProgress; }
    const std::deque<std::string>& AvatarLoadingQueue() const { return _avatarLoadingQueue; }
    bool HasCardAvatar(std::string_view npcName) const { return _cardAvatarData.contains(npcName); }
    size_t CachedChatPhotoCount() const { return _loadedChatPhoto.size(); }
    size_t ChatPhotoLoadsInFlight() const { return _chatPhotoLoads.size(); }

private:
    // One chat photo load and the requests waiting for it.
    struct ChatPhotoLoad {
        int Askers = 0;
        bool Cacheable = true; // false once the cache was released (or the service went) during the load
    };

    Engine::Routine LoadAvatarRoutine();
    // Starts the load routine for the head of the queue when none runs and the service is enabled.
    void ResumeAvatarQueue();
    void ChatPhotoLoaded(const std::string& address, const std::shared_ptr<ChatPhotoLoad>& load,
                         Assets::AssetHandle<Assets::Sprite> handle);
    bool IsQueued(std::string_view npcName) const;

    std::string _smallAvatars;
    bool _isAvatarLoadInProgress = false;
    std::vector<std::string> _npcNames;
    std::map<std::string, SpritePtr, std::less<>> _smallAvatarData;
    std::map<std::string, SpritePtr, std::less<>> _cardAvatarData;
    std::map<std::string, Assets::AssetHandle<Assets::Sprite>, std::less<>> _loadedChatPhoto;
    std::map<std::string, std::shared_ptr<ChatPhotoLoad>, std::less<>> _chatPhotoLoads;
    std::deque<std::string> _avatarLoadingQueue;
    MulticastEvent<>::SubscriptionId _restartSubscription = 0;

    MulticastEvent<const std::string&, const SpritePtr&> _onCardAvatarLoaded;
    MulticastEvent<const SpritePtr&> _onChatPhotoLoaded;
    MulticastEvent<const std::string&> _onChatPhotoLoadFailed;
    MulticastEvent<> _onAvatarDataLoadFailed;
};

} // namespace Parlune::Tools

#include "characters/photos/PhotoDataService.h"

#include "characters/photos/AvatarData.h"
#include "characters/photos/SmallAvatarData.h"
#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IPhotoShowedListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Parlune::Tools {

using Engine::Log;

PhotoDataService::PhotoDataService(std::string smallAvatars) : _smallAvatars(std::move(smallAvatars)) {}

PhotoDataService::~PhotoDataService() = default;

std::string PhotoDataService::CardAvatarAddress(std::string_view npcName) {
    return std::string(npcName) + " Avatar";
}

std::string PhotoDataService::PhotoKey(int number) {
    return number >= 0 && number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

void PhotoDataService::RegisterService() {
    Core::ServiceLocator::AddService<IPhotoDataService>(this);
}

void PhotoDataService::UnregisterService() {
    Core::ServiceLocator::RemoveService<IPhotoDataService>();
}

void PhotoDataService::OnEnable() {
    RegisterService();
    _restartSubscription = OnAsyncAvatarLoadComplete.Subscribe([this] { ResumeAvatarQueue(); });
    // A disable stopped the load that was running; its name is still the head of the queue, so the queue
    // picks up again from there rather than waiting for a request that may never come.
    ResumeAvatarQueue();
}

void PhotoDataService::OnDisable() {
    UnregisterService();
    OnAsyncAvatarLoadComplete.Unsubscribe(_restartSubscription);
    _restartSubscription = 0;
    // The load routine stopped with the component; the head of the queue loads again when it is enabled.
    _isAvatarLoadInProgress = false;
}

void PhotoDataService::OnDestroy() {
    ReleaseChatPhotoHandles();
}

void PhotoDataService::LoadSmallAvatars() {
    auto self = Weak<PhotoDataService>();
    Assets::AssetStore::Instance().LoadAssetAsync<Npc::SmallAvatarData>(
        _smallAvatars, [self](Assets::AssetHandle<Npc::SmallAvatarData> handle) {
            PhotoDataService* service = self.Get();
            if (service == nullptr) {
                handle.Release();
                return;
            }
            if (handle.Status() == Assets::AsyncStatus::Failed) {
                Log::Error("Can't load small avatar data!");
                service->OnSmallAvatarsLoaded.Invoke(false);
                return;
            }
            const auto table = handle.Asset();
            if (!handle.Succeeded() || !table) {
                service->OnSmallAvatarsLoaded.Invoke(false);
                return;
            }
            // The table is kept for the whole run: its handle is never released.
            Log::Info(table->Name());
            service->_smallAvatarData.clear();
            for (const auto& [name, sprite] : table->SmallAvatars()) {
                service->_smallAvatarData.emplace(name, sprite);
            }
            service->OnSmallAvatarsLoaded.Invoke(true);
        });
}

void PhotoDataService::AssignNpcList(std::vector<std::string> npcNames) {
    _npcNames = std::move(npcNames);
}

SpritePtr PhotoDataService::GetSmallAvatar(std::string_view npcName) const {
    const auto found = _smallAvatarData.find(npcName);
    return found != _smallAvatarData.end() ? found->second : nullptr;
}

bool PhotoDataService::IsQueued(std::string_view npcName) const {
    return std::find(_avatarLoadingQueue.begin(), _avatarLoadingQueue.end(), npcName) != _avatarLoadingQueue.end();
}

void PhotoDataService::UpdateCardAvatarForNpcAsync(const std::string& npcName) {
    const auto cached = _cardAvatarData.find(npcName);
    if (cached != _cardAvatarData.end()) {
        _onCardAvatarLoaded.Invoke(npcName, cached->second);
        return;
    }
    if (!IsQueued(npcName)) {
        _avatarLoadingQueue.push_back(npcName);
        AddNextAvatarsToQueue(npcName, PRELOAD_COUNT);
    }
    // A name already queued is answered when its turn comes; the queue is only nudged in case nothing loads.
    ResumeAvatarQueue();
}

void PhotoDataService::AddNextAvatarsToQueue(const std::string& currentNpcName, int count) {
    if (count <= 0) {
        return;
    }
    auto it = std::find(_npcNames.begin(), _npcNames.end(), currentNpcName);
    for (; it != _npcNames.end() && count > 0; ++it, --count) {
        if (!IsQueued(*it)) {
            _avatarLoadingQueue.push_back(*it);
        }
    }
}

Engine::Routine PhotoDataService::LoadAvatarRoutine() {
    if (_avatarLoadingQueue.empty()) {
        co_return;
    }
    _isAvatarLoadInProgress = true;
    const std::string npcName = _avatarLoadingQueue.front();
    auto handle = Assets::AssetStore::Instance().LoadAssetAsync<Npc::AvatarData>(CardAvatarAddress(npcName));
    // The wait borrows the routine's own handle (see Engine::WaitUntil on owning captures).
    const auto* pending = &handle;
    co_await Engine::WaitUntil([pending] { return pending->IsDone(); });

    const auto avatar = handle.Asset();
    if (!handle.Succeeded() || !avatar || !avatar->CardAvatar()) {
        handle.Release();
        Log::Error("Can't load avatar data!");
        _onAvatarDataLoadFailed.Invoke();
    } else {
        // Cached under the name that was asked for, whatever the asset calls itself, so that a later request
        // finds it; loaded avatars stay for the whole run (the handle is never released).
        if (avatar->Name() != npcName) {
            Log::Warning("The avatar asset at '" + CardAvatarAddress(npcName) + "' is named '" + avatar->Name() +
                         "'; it is used for " + npcName);
        }
        _cardAvatarData.emplace(npcName, avatar->CardAvatar());
        _onCardAvatarLoaded.Invoke(npcName, avatar->CardAvatar());
    }
    if (!_avatarLoadingQueue.empty() && _avatarLoadingQueue.front() == npcName) {
        _avatarLoadingQueue.pop_front();
    }
    _isAvatarLoadInProgress = false;
    OnAsyncAvatarLoadComplete.Invoke();
}

void PhotoDataService::ResumeAvatarQueue() {
    // A disabled service keeps its queue for later: routines only run while it is enabled.
    if (!_isAvatarLoadInProgress && !_avatarLoadingQueue.empty() && IsActiveAndEnabled()) {
        StartCoroutine(LoadAvatarRoutine());
    }
}

void PhotoDataService::GetChatPhoto(const std::string& photoKey) {
    const auto cached = _loadedChatPhoto.find(photoKey);
    if (cached != _loadedChatPhoto.end()) {
        _onChatPhotoLoaded.Invoke(cached->second.Asset());
        return;
    }
    auto& load = _chatPhotoLoads[photoKey];
    const bool start = load == nullptr;
    if (start) {
        load = std::make_shared<ChatPhotoLoad>();
    }
    ++load->Askers;
    const std::shared_ptr<ChatPhotoLoad> request = load;
    if (start) {
        auto self = Weak<PhotoDataService>();
        Assets::AssetStore::Instance().LoadAssetAsync<Assets::Sprite>(
            photoKey, [self, photoKey, request](Assets::AssetHandle<Assets::Sprite> handle) {
                if (PhotoDataService* service = self.Get()) {
                    service->ChatPhotoLoaded(photoKey, request, std::move(handle));
                } else {
                    handle.Release();
                }
            });
    }
    Core::Events::EventBus::RaiseEvent<Types::IPhotoShowedListener>(
        [&photoKey](Types::IPhotoShowedListener& listener) { listener.OnPhotoShowed(photoKey); });
}

void PhotoDataService::ChatPhotoLoaded(const std::string& address, const std::shared_ptr<ChatPhotoLoad>& load,
                                       Assets::AssetHandle<Assets::Sprite> handle) {
    const auto pending = _chatPhotoLoads.find(address);
    if (pending != _chatPhotoLoads.end() && pending->second == load) {
        _chatPhotoLoads.erase(pending);
    }
    const SpritePtr image = handle.Asset();
    if (!handle.Succeeded() || !image) {
        handle.Release();
        if (handle.Status() == Assets::AsyncStatus::Failed) {
            Log::Error("Can't load photo data!");
        }
        for (int i = 0; i < load->Askers; ++i) {
            _onChatPhotoLoadFailed.Invoke(address);
        }
        return;
    }
    if (load->Cacheable && !_loadedChatPhoto.contains(address)) {
        _loadedChatPhoto.emplace(address, handle);
    } else {
        handle.Release();
    }
    for (int i = 0; i < load->Askers; ++i) {
        _onChatPhotoLoaded.Invoke(image);
    }
}

void PhotoDataService::ReleaseChatPhotoHandles() {
    for (auto& [address, handle] : _loadedChatPhoto) {
        handle.Release();
    }
    _loadedChatPhoto.clear();
    // Loads still running finish for their askers, but their photos are no longer kept; a new request
    // starts a load of its own.
    for (auto& [address, load] : _chatPhotoLoads) {
        load->Cacheable = false;
    }
    _chatPhotoLoads.clear();
}

void PhotoDataService::CheckPhotoExistsByKey(const std::string& photoKey, const std::function<void(bool)>& callback) {
    (void)photoKey;
    if (callback) {
        callback(true);
    }
}

void PhotoDataService::ClearCache() {
    Assets::AssetStore::Instance().ClearCache();
}

} // namespace Parlune::Tools

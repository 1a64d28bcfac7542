/*
 * Follows the date states on the event bus: a request loads the selected character's date, and the
 * end or a failure gives it back. A finished load passes through a weak callback to
 * OnDatingLoaded, which fills the container and so wakes the container's subscribers. Failures
 * found here go out through RaiseLoadFailed, and this class's own OnDateStateChanged then releases
 * _currentDating.
 */
#include "conversations/DatingDataProvider.h"

#include "foundation/events/EventBus.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

namespace Parlune::Tools {

using Core::Events::EventBus;
using Types::DateState;

DatingDataProvider::DatingDataProvider(std::shared_ptr<Npc::NpcData> selectedNpc,
                                       std::shared_ptr<Chat::DatingContainer> datingContainer)
    : _selectedNpc(std::move(selectedNpc)), _datingContainer(std::move(datingContainer)) {}

void DatingDataProvider::OnEnable() {
    EventBus::Subscribe(this);
}

void DatingDataProvider::OnDisable() {
    EventBus::Unsubscribe(this);
}

// Covers a provider destroyed in mid-date, before End or LoadFailed could release the handle.
void DatingDataProvider::OnDestroy() {
    _currentDating.Release();
}

std::string DatingDataProvider::DateAddress(const Types::INpcModel& npc) {
    // StoryProgress counts from 0 and dates from 1, so a progress of 0 asks for "Anna Lee Date 1".
    return npc.NpcName() + " Date " + std::to_string(npc.StoryProgress() + 1);
}

void DatingDataProvider::OnDateStateChanged(DateState dateState) {
    switch (dateState) {
    case DateState::DateRequest:
        OnDatingRequest();
        break;
    case DateState::End:
        OnDatingEnd();
        break;
    case DateState::LoadFailed:
        _currentDating.Release();
        break;
    // Nothing is released here, since the asset has to stay loaded while the date plays.
    case DateState::Start:
        break;
    }
}

void DatingDataProvider::OnDatingRequest() {
    if (!_selectedNpc || !_selectedNpc->Model()) {
        Engine::Log::Error("A date was asked for while no character is selected; the date cannot be loaded.");
        RaiseLoadFailed();
        return;
    }
    // Only the latest load is kept: a handle it replaces is given back.
    _currentDating.Release();
    // Each load remembers its own number. If a second request arrives while load 1 is running,
    // _loadCount is 2 when load 1 completes, so its handle is released and the container is not
    // filled with the wrong date.
    const uint64_t load = ++_loadCount;
    auto self = Weak<DatingDataProvider>();
    _currentDating = Assets::AssetStore::Instance().LoadAssetAsync<Chat::DatingData>(
        DateAddress(*_selectedNpc), [self, load](Assets::AssetHandle<Chat::DatingData> handle) {
            DatingDataProvider* provider = self.Get();
            if (provider == nullptr || load != provider->_loadCount) {
                handle.Release();
                return;
            }
            provider->OnDatingLoaded(std::move(handle));
        });
}

void DatingDataProvider::OnDatingLoaded(Assets::AssetHandle<Chat::DatingData> handle) {
    const auto dating = handle.Asset();
    if (!handle.Succeeded() || !dating) {
        // The message reads the address and the error from the handle, so it is built before the
        // release.
        Engine::Log::Error("Date '" + handle.Address() + "' could not be loaded: " + handle.Error());
        handle.Release();
        RaiseLoadFailed();
        return;
    }
    if (!_datingContainer) {
        Engine::Log::Error("Date provider on '" + Name() + "' has no date container; the date cannot be shown.");
        handle.Release();
        RaiseLoadFailed();
        return;
    }
    // The local pointer keeps the date alive during this call, even if a listener raises
    // LoadFailed and _currentDating is released meanwhile.
    _datingContainer->FillContainer(*dating);
}

void DatingDataProvider::OnDatingEnd() {
    _currentDating.Release();
}

void DatingDataProvider::RaiseLoadFailed() {
    EventBus::RaiseEvent<Types::IDateStateListener>(
        [](Types::IDateStateListener& listener) { listener.OnDateStateChanged(DateState::LoadFailed); });
}

} // namespace Parlune::Tools

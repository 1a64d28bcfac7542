/*
 * Answers whether an address holds an asset of a given type, and loads assets ahead of their use.
 * Both requests first ask the asset store for the address's locations. The check turns that answer
 * into a callback, while the preload carries on in a coroutine that loads the asset itself. Each
 * request gives its location handle back once the answer has been read.
 */
#include "foundation/services/ResourceService.h"

#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IGameErrorListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"

namespace Parlune::Core {

void ResourceService::RegisterService() {
    ServiceLocator::AddService<IResourceService>(this);
}

void ResourceService::UnregisterService() {
    ServiceLocator::RemoveService<IResourceService>();
}

void ResourceService::CheckResourceExistsAsync(std::string_view typeName, const std::string& assetReference,
                                               std::function<void(bool)> onComplete) {
    // The callback captures nothing of the service: the answer comes on a later frame, when the service may be gone.
    Assets::AssetStore::Instance().LoadResourceLocationsAsync(
        assetReference, typeName, [onComplete = std::move(onComplete)](Assets::LocationsHandle answer) {
            // The lookup is by type as well, so an address that holds only assets of another type
            // counts as missing.
            const bool exists = !answer.Locations().empty();
            if (!exists) {
                Events::EventBus::RaiseEvent<Types::IGameErrorListener>([](Types::IGameErrorListener& listener) {
                    listener.OnGameError(Types::GameError::PhotoLoadError);
                });
            }
            if (onComplete) {
                onComplete(exists);
            }
            // Released last, after the error event and the callback have run.
            answer.Release();
        });
}

void ResourceService::PreloadResource(const AssetKind& kind, const std::string& assetReference,
                                      std::function<void()> onComplete) {
    StartCoroutine(Preload(kind, assetReference, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it:
// references to the caller's address or kind could dangle after the first co_await.
Engine::Routine ResourceService::Preload(AssetKind kind, std::string assetReference, std::function<void()> onComplete) {
    Assets::LocationsHandle locations =
        Assets::AssetStore::Instance().LoadResourceLocationsAsync(assetReference, kind.TypeName);
    co_await locations;
    const bool exists = !locations.Locations().empty();
    // Only the answer is given back: the asset itself stays loaded for its later user.
    locations.Release();
    if (!exists) {
        co_return;
    }
    AssetKind::PendingLoad load = kind.StartLoad(assetReference);
    co_await load;
    // A failed load is logged and skips the callback, so onComplete running means that the asset
    // did load.
    if (load.Status() != Assets::AsyncStatus::Succeeded) {
        Engine::Log::Error("Preload of " + assetReference + " failed: " + load.Error());
        co_return;
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace Parlune::Core

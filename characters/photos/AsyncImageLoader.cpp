/*
 * Relays the photo service's chat photo events to this component's own events and forwards
 * requests to the service. Finding the service and subscribing to it happen together in Service,
 * so a loader that missed it in Awake catches up on its first request.
 */
#include "characters/photos/AsyncImageLoader.h"

#include "foundation/services/ServiceLocator.h"

namespace Parlune::UI {

Tools::IPhotoDataService* AsyncImageLoader::Service() {
    // The reference is also empty once a followed service is gone, so the next call looks for
    // another and subscribes there.
    if (_photoDataService.Get() == nullptr) {
        Tools::IPhotoDataService* found = Core::ServiceLocator::GetService<Tools::IPhotoDataService>();
        _photoDataService = Engine::WeakRef<Tools::IPhotoDataService>(found);
        // Tested through the reference, so that a subscription is made only where OnDestroy can
        // reach the service to end it.
        if (Tools::IPhotoDataService* service = _photoDataService.Get()) {
            // Tied to this component: a destroyed loader is never called, even if the service outlives it.
            _loadedSubscription = service->OnChatPhotoLoaded().Subscribe(
                *this, [this](const Tools::SpritePtr& image) { OnLoadComplete.Invoke(image); });
            _failedSubscription = service->OnChatPhotoLoadFailed().Subscribe(
                *this, [this](const std::string& address) { OnLoadFailed.Invoke(address); });
        }
    }
    return _photoDataService.Get();
}

void AsyncImageLoader::Awake() {
    Service();
}

void AsyncImageLoader::OnDestroy() {
    if (Tools::IPhotoDataService* service = _photoDataService.Get()) {
        service->OnChatPhotoLoaded().Unsubscribe(_loadedSubscription);
        service->OnChatPhotoLoadFailed().Unsubscribe(_failedSubscription);
    }
    _photoDataService.Reset();
}

void AsyncImageLoader::LoadImageAsync(const std::string& photoName) {
    if (Tools::IPhotoDataService* service = Service()) {
        service->GetChatPhoto(photoName);
    }
}

} // namespace Parlune::UI

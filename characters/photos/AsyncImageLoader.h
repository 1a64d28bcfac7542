#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Parlune::UI {

// The per-view asker of chat photos (chat bubbles, gallery cells, the large gallery image): passes every
// chat photo the photo service delivers on through OnLoadComplete, and every failed one through OnLoadFailed.
// Users subscribe just before asking and keep only the image (or address) they expect.
//
// The service is looked up in the registry on first use and kept once found; the loader listens to it from
// its creation (Awake) until it is destroyed. Main thread only.
class AsyncImageLoader : public Engine::Component {
public:
    // Every delivered chat photo (named by its address).
    MulticastEvent<const Tools::SpritePtr&> OnLoadComplete;
    // The address of every chat photo that could not be loaded.
    MulticastEvent<const std::string&> OnLoadFailed;

    void Awake() override;
    void OnDestroy() override;

    // Asks the service for the chat photo at the address; nothing (with an error line) without a service.
    void LoadImageAsync(const std::string& photoName);

private:
    Tools::IPhotoDataService* Service();

    // Weak: a service that is not an engine component (a test double) cannot be followed and is not kept.
    Engine::WeakRef<Tools::IPhotoDataService> _photoDataService;
    MulticastEvent<const Tools::SpritePtr&>::SubscriptionId _loadedSubscription = 0;
    MulticastEvent<const std::string&>::SubscriptionId _failedSubscription = 0;
};

} // namespace Parlune::UI

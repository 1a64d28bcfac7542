#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::UI {

// A view that shows a character's picture: it finds the photo service when it wakes.
class ProfileAvatarView : public Engine::Component {
public:
    void Awake() override;

protected:
    ProfileAvatarView() = default;
    Tools::IPhotoDataService* PhotoDataService() const { return _photoDataService.Get(); }

private:
    Engine::WeakRef<Tools::IPhotoDataService> _photoDataService;
};

} // namespace Parlune::UI

/*
 * Looks up the photo service once, in Awake, and holds it weakly, so subclasses must check
 * PhotoDataService for null.
 */
#include "characters/profile/ProfileAvatarView.h"

#include "foundation/services/ServiceLocator.h"

namespace Parlune::UI {

void ProfileAvatarView::Awake() {
    Tools::IPhotoDataService* photos = Core::ServiceLocator::GetService<Tools::IPhotoDataService>();
    _photoDataService = photos != nullptr ? Engine::WeakRef<Tools::IPhotoDataService>(*photos) : nullptr;
}

} // namespace Parlune::UI

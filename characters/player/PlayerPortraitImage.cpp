/*
 * Copies the player's current portrait into an image each time the navigation event fires while
 * the component is enabled, and once at start.
 */
#include "characters/player/PlayerPortraitImage.h"

#include "foundation/ui/ScreenManager.h"
#include "platform/ui/Image.h"

namespace Parlune::UI {

void PlayerPortraitImage::SetImage(Ui::Image& image) {
    _image = Engine::WeakRef<Ui::Image>(image);
}

void PlayerPortraitImage::OnEnable() {
    _showScreenToken =
        Screens::ScreenManager::OnShowScreen().AddListener([this](Screens::GameScreenId, bool) { Refresh(); });
}

void PlayerPortraitImage::OnDisable() {
    // The token from OnEnable identifies this listener; its callback captures this, so it must not
    // stay subscribed after disabling.
    Screens::ScreenManager::OnShowScreen().RemoveListener(_showScreenToken);
    _showScreenToken = 0;
}

void PlayerPortraitImage::Refresh() {
    Ui::Image* image = _image.Get();
    const Services::IPlayerInfoService* playerInfo = _playerInfo.Service();
    if (image != nullptr && playerInfo != nullptr && playerInfo->Avatar() != nullptr) {
        image->SetSprite(playerInfo->Avatar());
    }
}

} // namespace Parlune::UI

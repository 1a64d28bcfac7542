#pragma once

#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UiEvent.h"

namespace Ui {
class Image;
}

namespace Parlune::UI {

// Shows the player's portrait in an image (the swipe screen's button to the profile): on its first frame
// and whenever a screen is shown, so a new portrait appears as soon as the portrait screen is left. Without a
// portrait the image keeps what it shows. Main thread only.
class PlayerPortraitImage : public Engine::Component {
public:
    // Scene data, set before the component starts.
    void SetImage(Ui::Image& image);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Refresh(); }

private:
    void Refresh();

    Engine::WeakRef<Ui::Image> _image;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
    Ui::UiEvent<Screens::GameScreenId, bool>::Token _showScreenToken = 0;
};

} // namespace Parlune::UI

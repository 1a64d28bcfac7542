#pragma once

#include "characters/NpcData.h"
#include "characters/photos/IPhotoDataService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>

namespace Ui {
class Image;
}

namespace Parlune::UI {

class BlurredImage;

// The gallery's large photo with its own cover. While enabled it follows the strip: a selected cell's
// address becomes its photo, and the selected cell's thumbnail, once loaded, its image. The cover shows
// unless the selected character's record of that photo is unlocked.
class PhotoViewSelectedImage : public Engine::Component {
public:
    struct Parts {
        Ui::Image* SelectedImage = nullptr;
        UI::BlurredImage* BlurredImage = nullptr;
        Ui::Image* CoverPhoto = nullptr; // the cover's blurred copy of the photo (optional)
        std::shared_ptr<Npc::NpcData> SelectedNpc;
    };

    // Scene data, set before the component is enabled.
    void SetParts(const Parts& parts);
    UI::BlurredImage* BlurredImage() const { return _blurredImage.Get(); }
    const std::string& PhotoName() const { return _photoName; }

    void OnEnable() override;
    void OnDisable() override;

    // Remembers the address, shows the cover unless that photo is unlocked, and updates its price.
    void SetPhotoName(const std::string& photoName);
    // Drops the image and the address.
    void Clear();

private:
    void OnSelected(const std::string& photoName);
    void OnSelectedCellLoadedPhoto(const Tools::SpritePtr& sprite);
    void UpdateCover();
    void SetImage(const Tools::SpritePtr& sprite);

    Engine::WeakRef<Ui::Image> _selectedImage;
    Engine::WeakRef<Ui::Image> _coverPhoto;
    Engine::WeakRef<UI::BlurredImage> _blurredImage;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    std::string _photoName;
    Engine::Event<const std::string&>::Token _selectedToken = 0;
    Engine::Event<const Tools::SpritePtr&>::Token _loadedToken = 0;
};

} // namespace Parlune::UI

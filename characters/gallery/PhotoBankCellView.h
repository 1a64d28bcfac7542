#pragma once

#include "characters/NpcData.h"
#include "characters/gallery/PhotoBankElementData.h"
#include "characters/photos/IPhotoDataService.h"
#include "foundation/types/IUnblurImageListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
} // namespace Ui

namespace Parlune::UI {

class AsyncImageLoader;
class PhotoViewSelectedImage;

// One thumbnail of the gallery strip (a recycled cell of its list): the photo, a blur over it while it is
// locked, and an outline while it is the selected one. A tap selects it; the selected cell drives the large
// photo through the static events. The cover of a locked cell goes once IUnblurImageListener announces its
// key (event bus, while enabled).
//
// Enabled cells are listed in AllCells; a tap deselects every other one.
class PhotoBankCellView : public Engine::Component, public Types::IUnblurImageListener {
public:
    struct Parts {
        Ui::Image* ImgNpcPhoto = nullptr;
        Engine::GameObject* Outline = nullptr;
        Engine::GameObject* BlurredCover = nullptr;
        Ui::Image* CoverPhoto = nullptr; // the cover's blurred copy of the thumbnail (optional)
        Ui::Button* BtnPhoto = nullptr;
        AsyncImageLoader* ImageLoader = nullptr;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
        PhotoViewSelectedImage* SelectedImage = nullptr; // the large photo whose cover key a selection sets
    };

    // The address of a newly selected cell.
    static Engine::Event<const std::string&>& OnSelected() { return _onSelected; }
    // The thumbnail of the selected cell (null while it has none), on selection and when it loads.
    static Engine::Event<const Tools::SpritePtr&>& OnSelectedCellLoadedPhoto() { return _onSelectedCellLoadedPhoto; }
    static const std::vector<PhotoBankCellView*>& AllCells() { return _allCells; }

    // Scene data, set once when the cell is built (the tap is wired here, for the cell's life).
    void SetParts(const Parts& parts);

    void OnEnable() override;
    void OnDisable() override;

    // Shows the entry: its cover while locked, and its photo once the photo service delivers it.
    void SetData(const PhotoBankElementData& data);
    // Selecting shows the outline, sets the large photo's cover key, announces the key and raises both
    // static events; deselecting only hides the outline.
    void SetSelected(bool isSelected);
    // Forgets the address and the thumbnail and deselects.
    void Clear();
    // The tap.
    void OnPhotoClicked();

    void OnUnblurImage(const std::string& photoKey) override;

    const std::string& PhotoName() const { return _photoName; }
    bool IsSelected() const { return _isSelected; }

private:
    static const Engine::ProcessState::Registrar _processStateReset;
    inline static std::vector<PhotoBankCellView*> _allCells;
    inline static Engine::Event<const std::string&> _onSelected;
    inline static Engine::Event<const Tools::SpritePtr&> _onSelectedCellLoadedPhoto;

    void OnImageLoaded(const Tools::SpritePtr& sprite);
    // Gives the large photo's cover this cell's key and announces it.
    void SetActivePhotoKey();
    Tools::SpritePtr Thumbnail() const;
    void SetThumbnail(const Tools::SpritePtr& sprite);
    void LoadThumbnail();

    Engine::WeakRef<Ui::Image> _imgNpcPhoto;
    Engine::WeakRef<Engine::GameObject> _outline;
    Engine::WeakRef<Engine::GameObject> _blurredCover;
    Engine::WeakRef<Ui::Image> _coverPhoto;
    Engine::WeakRef<Ui::Button> _btnPhoto;
    Engine::WeakRef<AsyncImageLoader> _imageLoader;
    Engine::WeakRef<PhotoViewSelectedImage> _selectedImage;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    std::string _photoName;
    bool _isSelected = false;
    bool _loaderSubscribed = false;
};

} // namespace Parlune::UI

/*
 * Runs one thumbnail of the strip, from filling it to selecting it. SetData stores the address and
 * asks the shared loader for the photo; the delivery comes back through OnImageLoaded, which
 * matches it by that address. A selection first gives the large photo's cover its key, then raises
 * the static events that the large photo follows. Enabled cells share a static list, through which
 * a tapped cell deselects the others.
 */
#include "characters/gallery/PhotoBankCellView.h"

#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/PhotoAddress.h"
#include "characters/gallery/PhotoViewSelectedImage.h"
#include "characters/photos/AsyncImageLoader.h"
#include "foundation/events/EventBus.h"
#include "foundation/grammar/ParseTool.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Parlune::UI {

using Core::Events::EventBus;

// The list and the events are static and outlive the cells, so the registered callback empties
// them; otherwise old cell pointers and listeners would carry over.
const Engine::ProcessState::Registrar PhotoBankCellView::_processStateReset("UI::PhotoBankCellView", [] {
    _allCells.clear();
    _onSelected.RemoveAllListeners();
    _onSelectedCellLoadedPhoto.RemoveAllListeners();
});

void PhotoBankCellView::SetParts(const Parts& parts) {
    _imgNpcPhoto = parts.ImgNpcPhoto ? Engine::WeakRef<Ui::Image>(*parts.ImgNpcPhoto) : nullptr;
    _outline = parts.Outline ? Engine::WeakRef<Engine::GameObject>(*parts.Outline) : nullptr;
    _blurredCover = parts.BlurredCover ? Engine::WeakRef<Engine::GameObject>(*parts.BlurredCover) : nullptr;
    _coverPhoto = parts.CoverPhoto ? Engine::WeakRef<Ui::Image>(*parts.CoverPhoto) : nullptr;
    _btnPhoto = parts.BtnPhoto ? Engine::WeakRef<Ui::Button>(*parts.BtnPhoto) : nullptr;
    _imageLoader = parts.ImageLoader ? Engine::WeakRef<AsyncImageLoader>(*parts.ImageLoader) : nullptr;
    _selectedImage = parts.SelectedImage ? Engine::WeakRef<PhotoViewSelectedImage>(*parts.SelectedImage) : nullptr;
    _selectedNpc = parts.SelectedNpc;
    // Each call adds a click listener, so setting the same button twice would handle every tap
    // twice.
    if (Ui::Button* button = _btnPhoto.Get()) {
        button->OnClick().AddListener(*this, [this] { OnPhotoClicked(); });
    }
}

void PhotoBankCellView::OnEnable() {
    _allCells.push_back(this);
    EventBus::Subscribe(this);
}

void PhotoBankCellView::OnDisable() {
    // The list holds raw pointers, so a cell has to leave it when it is disabled.
    std::erase(_allCells, this);
    EventBus::Unsubscribe(this);
}

void PhotoBankCellView::SetData(const PhotoBankElementData& data) {
    // Set before the load is requested, because OnImageLoaded compares each delivery with this
    // address.
    _photoName = data.PhotoName;
    if (Engine::GameObject* cover = _blurredCover.Get()) {
        cover->SetActive(!data.IsUnlocked);
    }
    AsyncImageLoader* loader = _imageLoader.Get();
    // A recycled cell is filled many times but subscribes once; otherwise each refill would add
    // another handler for the same delivery. Subscribing comes before LoadThumbnail so that even
    // an immediate delivery is heard.
    if (loader != nullptr && !_loaderSubscribed) {
        loader->OnLoadComplete.Subscribe(*this, [this](const Tools::SpritePtr& sprite) { OnImageLoaded(sprite); });
        _loaderSubscribed = true;
    }
    LoadThumbnail();
}

void PhotoBankCellView::LoadThumbnail() {
    if (AsyncImageLoader* loader = _imageLoader.Get(); loader != nullptr && !_photoName.empty()) {
        loader->LoadImageAsync(_photoName);
    }
}

void PhotoBankCellView::OnImageLoaded(const Tools::SpritePtr& sprite) {
    // Every asker hears every delivery: keep only this cell's photo.
    if (!sprite || _photoName.empty() || !PhotoAddress::EqualsIgnoringCase(sprite->Name, _photoName)) {
        return;
    }
    SetThumbnail(sprite);
    // The photo may arrive after the cell was selected, when SetSelected had only a null thumbnail
    // to pass on. This second event brings the large photo its image.
    if (_isSelected) {
        _onSelectedCellLoadedPhoto.Invoke(sprite);
    }
}

Tools::SpritePtr PhotoBankCellView::Thumbnail() const {
    Ui::Image* image = _imgNpcPhoto.Get();
    return image != nullptr ? image->Sprite() : nullptr;
}

void PhotoBankCellView::SetThumbnail(const Tools::SpritePtr& sprite) {
    if (Ui::Image* image = _imgNpcPhoto.Get()) {
        image->SetSprite(sprite);
    }
    if (Ui::Image* cover = _coverPhoto.Get()) {
        cover->SetSprite(sprite);
    }
}

void PhotoBankCellView::SetActivePhotoKey() {
    PhotoViewSelectedImage* selectedImage = _selectedImage.Get();
    UI::BlurredImage* cover = selectedImage != nullptr ? selectedImage->BlurredImage() : nullptr;
    if (cover == nullptr || !_selectedNpc || !_selectedNpc->Model()) {
        return;
    }
    // The key is stored first because the notification takes no argument.
    cover->SetPhotoKey(Tools::ParseTool::GetPhotoKeyFromNpcName(_selectedNpc->NpcName(), _photoName));
    cover->NotifyActivePhotoKeyChanged();
}

void PhotoBankCellView::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    if (Engine::GameObject* outline = _outline.Get()) {
        outline->SetActive(isSelected);
    }
    if (!isSelected) {
        return;
    }
    SetActivePhotoKey();
    const std::string photoName = _photoName; // a handler may refill this cell
    const Tools::SpritePtr thumbnail = Thumbnail();
    // The order matters: the large photo answers the first event by dropping its image and storing
    // the address, and accepts the sprite of the second only if its name matches that address.
    // Both values were read beforehand, so they describe the same photo.
    _onSelected.Invoke(photoName);
    _onSelectedCellLoadedPhoto.Invoke(thumbnail);
}

void PhotoBankCellView::Clear() {
    // With the address empty, a delivery still under way is ignored by OnImageLoaded and cannot
    // fill the cleared cell.
    _photoName.clear();
    SetThumbnail(nullptr);
    SetSelected(false);
}

void PhotoBankCellView::OnPhotoClicked() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    SetActivePhotoKey();
    const std::vector<PhotoBankCellView*> cells = _allCells; // selection may enable or disable cells
    for (PhotoBankCellView* cell : cells) {
        // The copy may hold cells that left the live list during this loop, so each pointer is
        // looked up there before it is used.
        if (cell != this && std::find(_allCells.begin(), _allCells.end(), cell) != _allCells.end()) {
            cell->SetSelected(false);
        }
    }
    SetSelected(true);
    // The earlier request has not delivered a photo, so the tap asks again.
    if (!Thumbnail()) {
        LoadThumbnail();
    }
}

void PhotoBankCellView::OnUnblurImage(const std::string& photoKey) {
    if (!_selectedNpc || !_selectedNpc->Model() || _photoName.empty()) {
        return;
    }
    // The announcement carries a bare key, not an address: for the character "MIA ROSE", "03"
    // uncovers the cell showing MIA-ROSE-03.
    if (PhotoAddress::HasKey(_selectedNpc->NpcName(), _photoName, photoKey)) {
        if (Engine::GameObject* cover = _blurredCover.Get()) {
            cover->SetActive(false);
        }
    }
}

} // namespace Parlune::UI

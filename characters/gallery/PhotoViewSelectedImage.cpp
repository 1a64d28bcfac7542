/*
 * Shows the selected photo large, under a cover that depends on the character's record. It listens
 * to the static events of the strip's cells while enabled: the first gives the address, the second
 * the sprite, which is accepted only if its name matches that address. Each step works out the
 * cover again from the record rather than from the strip's entries.
 */
#include "characters/gallery/PhotoViewSelectedImage.h"

#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/PhotoAddress.h"
#include "characters/gallery/PhotoBankCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Parlune::UI {

void PhotoViewSelectedImage::SetParts(const Parts& parts) {
    _selectedImage = parts.SelectedImage ? Engine::WeakRef<Ui::Image>(*parts.SelectedImage) : nullptr;
    _coverPhoto = parts.CoverPhoto ? Engine::WeakRef<Ui::Image>(*parts.CoverPhoto) : nullptr;
    _blurredImage = parts.BlurredImage ? Engine::WeakRef<UI::BlurredImage>(*parts.BlurredImage) : nullptr;
    _selectedNpc = parts.SelectedNpc;
}

void PhotoViewSelectedImage::OnEnable() {
    _selectedToken = PhotoBankCellView::OnSelected().AddListener(
        *this, [this](const std::string& photoName) { OnSelected(photoName); });
    _loadedToken = PhotoBankCellView::OnSelectedCellLoadedPhoto().AddListener(
        *this, [this](const Tools::SpritePtr& sprite) { OnSelectedCellLoadedPhoto(sprite); });
}

void PhotoViewSelectedImage::OnDisable() {
    PhotoBankCellView::OnSelected().RemoveListener(_selectedToken);
    PhotoBankCellView::OnSelectedCellLoadedPhoto().RemoveListener(_loadedToken);
    _selectedToken = 0;
    _loadedToken = 0;
}

void PhotoViewSelectedImage::SetPhotoName(const std::string& photoName) {
    _photoName = photoName;
    UpdateCover();
}

void PhotoViewSelectedImage::Clear() {
    SetImage(nullptr);
    // With no address left, a named sprite that arrives late no longer matches and is dropped.
    _photoName.clear();
}

void PhotoViewSelectedImage::SetImage(const Tools::SpritePtr& sprite) {
    if (Ui::Image* image = _selectedImage.Get()) {
        image->SetSprite(sprite);
    }
    if (Ui::Image* cover = _coverPhoto.Get()) {
        cover->SetSprite(sprite);
    }
}

void PhotoViewSelectedImage::OnSelected(const std::string& photoName) {
    // The previous image goes first, so it does not stand under the new address while the new
    // photo loads.
    SetImage(nullptr);
    SetPhotoName(photoName);
}

void PhotoViewSelectedImage::OnSelectedCellLoadedPhoto(const Tools::SpritePtr& sprite) {
    // The sprite is null while the selected cell has no thumbnail; the image then stays empty
    // until the cell raises the event again on loading.
    if (!sprite || !PhotoAddress::EqualsIgnoringCase(sprite->Name, _photoName)) {
        return;
    }
    SetImage(sprite);
    UpdateCover();
}

void PhotoViewSelectedImage::UpdateCover() {
    UI::BlurredImage* cover = _blurredImage.Get();
    if (cover == nullptr) {
        return;
    }
    // The photo counts as locked until a record proves otherwise, so a missing character, missing
    // photos or an unknown address keeps the cover on.
    bool unlocked = false;
    if (_selectedNpc && _selectedNpc->Model() && _selectedNpc->Photos()) {
        for (const Npc::NpcPhoto& photo : *_selectedNpc->Photos()) {
            // A matching record that is still locked does not end the search; one unlocked match
            // is enough.
            if (PhotoAddress::HasKey(_selectedNpc->NpcName(), _photoName, photo.Key()) && photo.IsUnlocked()) {
                unlocked = true;
                break;
            }
        }
    }
    cover->GetGameObject().SetActive(!unlocked);
    // On a selection the cell has already given the cover its key, since SetSelected does that
    // before it raises the event leading here. The price is updated even when the cover is hidden.
    cover->UpdatePrice();
}

} // namespace Parlune::UI

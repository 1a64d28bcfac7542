/*
 * Lists the selected character's available photos and decides which one the gallery opens at. Show
 * rebuilds the list from the record, then gives the strip the entries and the large photo the
 * address at the same start index, so both open at one photo. The index depends on the key cached
 * by the announcement listener, which is attached between OnEnable and OnDisable, so a key has to
 * be announced before Show to count.
 */
#include "characters/gallery/NpcPhotoView.h"

#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/NavigationTool.h"
#include "characters/gallery/PhotoAddress.h"
#include "characters/gallery/PhotoBankScrollView.h"
#include "characters/gallery/PhotoViewSelectedImage.h"
#include "foundation/ui/ScreenManager.h"

namespace Parlune::UI {

void NpcPhotoView::SetParts(const Parts& parts) {
    _photoScrollView = parts.PhotoScrollView ? Engine::WeakRef<PhotoBankScrollView>(*parts.PhotoScrollView) : nullptr;
    _selectedImage = parts.SelectedImage ? Engine::WeakRef<PhotoViewSelectedImage>(*parts.SelectedImage) : nullptr;
    _selectedNpc = parts.SelectedNpc;
}

void NpcPhotoView::OnEnable() {
    _activeKeyToken = BlurredImage::OnActivePhotoKeyChanged().AddListener(
        *this, [this](const std::string& photoKey) { OnActivePhotoKeyChanged(photoKey); });
}

void NpcPhotoView::OnDisable() {
    BlurredImage::OnActivePhotoKeyChanged().RemoveListener(_activeKeyToken);
    _activeKeyToken = 0;
}

void NpcPhotoView::OnActivePhotoKeyChanged(const std::string& photoKey) {
    // The gallery's own cells announce keys too; only a key announced from elsewhere picks the start photo.
    const Screens::ScreenManager* screens = Screens::ScreenManager::Instance();
    // Without a screen manager the key is cached too, since nothing then says that the gallery is
    // the current screen.
    if (screens == nullptr || screens->CurrentScreenId() != Screens::GameScreenId::NpcPhoto) {
        _cachedPhotoKey = photoKey;
    }
}

void NpcPhotoView::Show(bool fromPhoto) {
    _photoElementData.clear();
    if (_selectedNpc && _selectedNpc->Model() && _selectedNpc->Photos()) {
        for (const Npc::NpcPhoto& photo : *_selectedNpc->Photos()) {
            if (photo.IsAvailiable()) {
                _photoElementData.push_back(
                    {PhotoAddress::Of(_selectedNpc->NpcName(), photo.Key()), photo.IsUnlocked()});
            }
        }
    }
    // Needs the finished list, because StartIndex searches _photoElementData.
    const int startIndex = StartIndex(fromPhoto);
    if (PhotoBankScrollView* strip = _photoScrollView.Get()) {
        strip->FeedData(_photoElementData, startIndex);
    }
    // An empty list also gives index 0, but has no entry 0 to read. Only the address and the cover
    // are set here; the image comes later from the strip's selected cell.
    if (PhotoViewSelectedImage* large = _selectedImage.Get(); large != nullptr && !_photoElementData.empty()) {
        large->SetPhotoName(_photoElementData[static_cast<size_t>(startIndex)].PhotoName);
    }
}

// Falls back to 0 when the gallery was opened some other way, no key is cached or no entry
// matches. With entries MIA-ROSE-01 and MIA-ROSE-03 and the cached key "03", the result is 1.
int NpcPhotoView::StartIndex(bool fromPhoto) const {
    const bool fromChat = Tools::NavigationTool::NavigationPlace() == Tools::NavigationPlace::BTN_CHAT_IMAGE;
    if (!(fromChat || fromPhoto) || _cachedPhotoKey.empty()) {
        return 0;
    }
    // The announced key is a photo key ("03"); an address announced instead counts as well.
    for (size_t i = 0; i < _photoElementData.size(); ++i) {
        // Entries exist only if Show found a character, so _selectedNpc is set whenever this loop
        // body runs.
        const std::string& photoName = _photoElementData[i].PhotoName;
        if (PhotoAddress::HasKey(_selectedNpc->NpcName(), photoName, _cachedPhotoKey) ||
            PhotoAddress::EqualsIgnoringCase(photoName, _cachedPhotoKey)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void NpcPhotoView::Clear() {
    if (PhotoBankScrollView* strip = _photoScrollView.Get()) {
        strip->Clear();
    }
    if (PhotoViewSelectedImage* large = _selectedImage.Get()) {
        large->Clear();
    }
}

} // namespace Parlune::UI

#pragma once

#include "characters/NpcData.h"
#include "characters/gallery/PhotoBankElementData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Parlune::UI {

class PhotoBankScrollView;
class PhotoViewSelectedImage;

// The gallery's content: the strip of the selected character's photos seen in chat and the large photo.
//
// It opens at the first photo, or at the photo last announced through BlurredImage::OnActivePhotoKeyChanged
// while the gallery was not the base screen (a chat photo announces its key before it opens the gallery;
// the gallery shown as an overlay counts as not the base screen). The key is remembered while the view is
// enabled, for the view's life.
class NpcPhotoView : public Engine::Component {
public:
    struct Parts {
        PhotoBankScrollView* PhotoScrollView = nullptr;
        PhotoViewSelectedImage* SelectedImage = nullptr;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
    };

    // Scene data, set before the component is enabled.
    void SetParts(const Parts& parts);

    void OnEnable() override;
    void OnDisable() override;

    // Lists every available chapter photo of the selected character (never the free ones), in record order,
    // feeds the strip and shows the start photo large. `fromPhoto`: opened from a chat photo.
    void Show(bool fromPhoto);
    // Empties every thumbnail and the large photo.
    void Clear();

    const std::vector<PhotoBankElementData>& PhotoElementData() const { return _photoElementData; }
    const std::string& CachedPhotoKey() const { return _cachedPhotoKey; }

private:
    void OnActivePhotoKeyChanged(const std::string& photoKey);
    int StartIndex(bool fromPhoto) const;

    Engine::WeakRef<PhotoBankScrollView> _photoScrollView;
    Engine::WeakRef<PhotoViewSelectedImage> _selectedImage;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    std::string _cachedPhotoKey;
    std::vector<PhotoBankElementData> _photoElementData;
    Engine::Event<const std::string&>::Token _activeKeyToken = 0;
};

} // namespace Parlune::UI

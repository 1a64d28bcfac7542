/*
 * Shows a sprite that was handed in or loaded, and holds the store's handle for a loaded one. Each
 * SetSprite, LoadSprite and OnDestroy raises _request; a load remembers its own number and
 * discards its result if the two differ when it completes.
 */
#include "platform/ui/Image.h"

#include "platform/assets/AssetStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Ui {

Image::~Image() {
    ReleaseHandle();
}

void Image::OnDestroy() {
    // Loads still in flight see a newer request number and release their asset themselves.
    ++_request;
    _loading = false;
    ReleaseHandle();
}

void Image::ReleaseHandle() {
    _handle.Release();
    // Emptied so that a second call, as from OnDestroy and then the destructor, does not release
    // the same handle twice.
    _handle = {};
}

void Image::SetSprite(std::shared_ptr<const Assets::Sprite> sprite) {
    ++_request;
    _loading = false;
    ReleaseHandle();
    _sprite = std::move(sprite);
}

void Image::LoadSprite(std::string_view address, std::function<void(bool)> onLoaded) {
    const uint64_t request = ++_request;
    _loading = true;
    Engine::WeakRef<Image> self(*this);
    // An owned copy for the error message, as the caller's view may be gone when the load
    // completes.
    std::string name(address);
    Assets::AssetStore::Instance().LoadAssetAsync<Assets::Sprite>(
        address, [self, request, name, onLoaded = std::move(onLoaded)](Assets::AssetHandle<Assets::Sprite> handle) {
            Image* image = self.Get();
            // If loads 1 and 2 are started in turn, load 1 finds _request at 2: its handle is
            // released and its onLoaded is not called.
            if (image == nullptr || image->_request != request) {
                handle.Release();
                return;
            }
            image->_loading = false;
            if (!handle.Succeeded()) {
                Engine::Log::Error("Image on '" + image->Name() + "' could not load sprite '" + name +
                                   "': " + handle.Error());
                handle.Release();
                if (onLoaded) {
                    onLoaded(false);
                }
                return;
            }
            // The old handle is kept until the new sprite has arrived, so the previous picture
            // stays valid during the load and after a failure.
            image->ReleaseHandle();
            image->_handle = handle;
            image->_sprite = handle.Asset();
            if (onLoaded) {
                onLoaded(true);
            }
        });
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = std::max(0.0f, width);
}

float Image::PreferredSize(RectTransform::Axis axis) const {
    if (!_sprite) {
        return -1.0f;
    }
    return static_cast<float>(axis == RectTransform::Axis::Horizontal ? _sprite->Width() : _sprite->Height());
}

void Image::SetNativeSize() {
    if (_sprite) {
        Rect().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(_sprite->Width()));
        Rect().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(_sprite->Height()));
    }
}

} // namespace Ui

/*
 * Draws a chat row's photo and handles taps on it. LoadImageAsync remembers the wanted name,
 * subscribes to the shared loader and starts the load; OnImageLoadComplete ignores other images
 * and passes the matching one to ShowPhoto. The name and the subscription id together are the
 * row's waiting state, and a new request, a cancel, a match or the row's destruction ends the
 * subscription.
 */
#include "conversations/history/ChatMessage.h"

#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/PhotoAddress.h"
#include "characters/photos/AsyncImageLoader.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

namespace {
// A WeakRef is built from a reference, so a null pointer has to become an empty ref here instead
// of being dereferenced.
template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}
} // namespace

void ChatMessage::SetParts(const Parts& parts) {
    _avatarRoot = RefTo(parts.AvatarRoot);
    _avatar = RefTo(parts.Avatar);
    _text = RefTo(parts.Text);
    _txtAnimatedPoints = RefTo(parts.TxtAnimatedPoints);
    _photoImage = RefTo(parts.PhotoImage);
    _imageLoader = RefTo(parts.ImageLoader);
    _blurredImage = RefTo(parts.Blurred);
    _btnPhotoImage = RefTo(parts.BtnPhotoImage);
    _linkToScreen = RefTo(parts.GalleryLink);
}

void ChatMessage::Start() {
    if (Ui::Button* button = _btnPhotoImage.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnPhotoImageClicked(); });
    }
}

void ChatMessage::OnDestroy() {
    Unsubscribe();
}

void ChatMessage::OnBtnPhotoImageClicked() {
    BlurredImage* cover = _blurredImage.Get();
    if (cover != nullptr &&
        StringExtentions::CaseInsensitiveContains(cover->PhotoKey(), Parlune::GlobalStrings::FREE_PHOTO_KEY_PART,
                                                  StringComparison::CurrentCultureIgnoreCase)) {
        // A free photo belongs to the chat alone (no gallery shows it) and its cover has no price to tap: the
        // tap that reaches the photo through the cover is the one way to uncover it.
        if (cover->GetGameObject().ActiveSelf()) {
            cover->UnlockPhoto();
        }
        // Returns even when the cover is already gone: a tap on an uncovered free photo does
        // nothing and never reaches the gallery link.
        return;
    }
    if (Screens::LinkToScreen* link = _linkToScreen.Get()) {
        link->GoToScreenOverlay();
    }
}

void ChatMessage::LoadImageAsync(const std::string& photoName) {
    AsyncImageLoader* loader = _imageLoader.Get();
    if (loader == nullptr) {
        return;
    }
    // The old subscription must go first. Its id is about to be overwritten, and after that it
    // could no longer be removed.
    Unsubscribe();
    _photoName = photoName;
    // The name and the subscription are both in place before the load starts, so an image
    // delivered during the call itself is still recognised.
    _loadSubscription =
        loader->OnLoadComplete.Subscribe(*this, [this](const Tools::SpritePtr& image) { OnImageLoadComplete(image); });
    loader->LoadImageAsync(photoName);
}

void ChatMessage::CancelImageLoad() {
    Unsubscribe();
    _photoName.clear();
}

void ChatMessage::OnImageLoadComplete(const Tools::SpritePtr& image) {
    // A null or foreign image leaves the subscription alone, so the row goes on waiting for its
    // own photo.
    if (image == nullptr || !PhotoAddress::EqualsIgnoringCase(image->Name, _photoName)) {
        return;
    }
    Unsubscribe();
    ShowPhoto(image);
}

void ChatMessage::ShowPhoto(const Tools::SpritePtr& image) {
    if (Ui::Image* photo = _photoImage.Get()) {
        photo->SetSprite(image);
    }
    if (BlurredImage* cover = _blurredImage.Get()) {
        if (Ui::Image* blurred = cover->GetGameObject().GetComponent<Ui::Image>()) {
            blurred->SetSprite(image);
        }
    }
}

void ChatMessage::Unsubscribe() {
    // Zero means not subscribed, which makes repeated calls harmless. The id is reset even if the
    // loader no longer exists.
    if (_loadSubscription != 0) {
        if (AsyncImageLoader* loader = _imageLoader.Get()) {
            loader->OnLoadComplete.Unsubscribe(_loadSubscription);
        }
        _loadSubscription = 0;
    }
}

} // namespace Parlune::UI

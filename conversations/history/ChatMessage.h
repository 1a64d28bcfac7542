#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
class Text;
} // namespace Ui
namespace Parlune::Screens {
class LinkToScreen;
}

namespace Parlune::UI {

class AsyncImageLoader;
class BlurredImage;

// The visible parts of one chat history row: the character's avatar, the bubble text, the typing dots and the
// photo with its cover (which draws the same picture blurred). A tap on a photo that is not free opens the linked
// screen (the gallery) as an overlay; a tap on a free photo still under its cover uncovers it.
//
// A row asks for its photo by address and keeps only the image named exactly that address (ignoring case):
// the loader reports every chat photo that arrives, and a row reused for another bubble must not take the
// previous bubble's photo.
class ChatMessage : public Engine::Component {
public:
    struct Parts {
        Engine::GameObject* AvatarRoot = nullptr;
        Ui::Image* Avatar = nullptr;
        Ui::Text* Text = nullptr;
        Engine::GameObject* TxtAnimatedPoints = nullptr;
        Ui::Image* PhotoImage = nullptr;
        AsyncImageLoader* ImageLoader = nullptr;
        BlurredImage* Blurred = nullptr;
        Ui::Button* BtnPhotoImage = nullptr;
        Screens::LinkToScreen* GalleryLink = nullptr;
    };

    void SetParts(const Parts& parts);
    void Start() override;
    void OnDestroy() override;

    Engine::GameObject* AvatarRoot() const { return _avatarRoot.Get(); }
    Ui::Image* Avatar() const { return _avatar.Get(); }
    Ui::Text* Text() const { return _text.Get(); }
    Engine::GameObject* TxtAnimatedPoints() const { return _txtAnimatedPoints.Get(); }
    BlurredImage* Blurred() const { return _blurredImage.Get(); }
    Ui::Image* PhotoImage() const { return _photoImage.Get(); }

    // Unless the cover's key is a free photo's, opens the linked screen as an overlay; a free photo's cover, while
    // it shows, unlocks the photo instead.
    void OnBtnPhotoImageClicked();
    // Asks for the photo at the address; the image that arrives under that name is shown.
    void LoadImageAsync(const std::string& photoName);
    // Forgets the photo asked for (a row reused for a bubble without one).
    void CancelImageLoad();
    // Shows the picture (null: none) in the photo image and in the cover's own blurred image, so that the
    // photo appears as the cover goes.
    void ShowPhoto(const Tools::SpritePtr& image);

private:
    void OnImageLoadComplete(const Tools::SpritePtr& image);
    void Unsubscribe();

    Engine::WeakRef<Engine::GameObject> _avatarRoot;
    Engine::WeakRef<Ui::Image> _avatar;
    Engine::WeakRef<Ui::Text> _text;
    Engine::WeakRef<Engine::GameObject> _txtAnimatedPoints;
    Engine::WeakRef<Ui::Image> _photoImage;
    Engine::WeakRef<AsyncImageLoader> _imageLoader;
    Engine::WeakRef<BlurredImage> _blurredImage;
    Engine::WeakRef<Ui::Button> _btnPhotoImage;
    Engine::WeakRef<Screens::LinkToScreen> _linkToScreen;
    std::string _photoName;
    MulticastEvent<const Tools::SpritePtr&>::SubscriptionId _loadSubscription = 0;
};

} // namespace Parlune::UI

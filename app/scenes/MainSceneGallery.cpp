/*
 * Builds the photo gallery inside the NpcPhoto screen: a back button, one large photo with a
 * purchase cover, and a horizontal strip of thumbnails. The large photo is built before the strip
 * because a thumbnail cell gets a pointer to it, and NpcPhotoView then joins the two. The cells,
 * the large photo and the view share the selected character, while the wallet goes to the large
 * photo's cover alone. The whole tree is wired while inactive and switched on at the end.
 */
#include "app/scenes/MainSceneGallery.h"

#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/PhotoCoverParts.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/NpcPhotoScreen.h"
#include "characters/gallery/NpcPhotoView.h"
#include "characters/gallery/PhotoBankCellView.h"
#include "characters/gallery/PhotoBankScrollView.h"
#include "characters/gallery/PhotoViewSelectedImage.h"
#include "characters/photos/AsyncImageLoader.h"
#include "economy/gems/GemData.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Parlune::App {
namespace {

using SceneLayout::Centred;
using SceneLayout::Stretch;

using UI::Style;

constexpr const char* BACK_SPRITE = "ButtonBack";
// Serves both as the key of the list's cell template and as the name of the cells built from it.
constexpr const char* PHOTO_CELL_KEY = "PhotoCell";

// The large photo sits under the back button's row; the strip below it.
constexpr float PHOTO_TOP = Style::SCREEN_MARGIN + Style::BACK_BUTTON_SIZE + Style::SPACE_M;
// Adds up from the top of the screen: margin, back button, gap, photo height, gap. A change to any
// of them moves the strip along.
constexpr float STRIP_TOP = PHOTO_TOP + Style::GALLERY_PHOTO_HEIGHT + Style::SPACE_M;

// A child hanging from its parent's top edge, `top` units down.
Ui::RectTransform& FromTop(Engine::GameObject& object, Ui::Vector2 size, float top) {
    // With anchor and pivot both on the top edge, `top` is the gap between the two top edges
    // whatever the size; it is negated because y counts upwards.
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, -top});
    return rect;
}

Ui::Button& BuildBackButton(Engine::GameObject& screen) {
    Engine::GameObject& object = screen.CreateChild("BtnBack");
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({Style::BACK_BUTTON_SIZE, Style::BACK_BUTTON_SIZE});
    rect.SetAnchoredPosition({Style::SCREEN_MARGIN, -Style::SCREEN_MARGIN});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.LoadSprite(BACK_SPRITE);
    Style::ApplyBackIcon(image);
    return object.AddComponent<Ui::Button>();
}

// The large photo and its cover: the whole cover buys, and so does the price panel's button.
UI::PhotoViewSelectedImage& BuildSelectedImage(Engine::GameObject& gallery, std::shared_ptr<Npc::NpcData> selectedNpc,
                                               std::shared_ptr<Store::GemData> wallet) {
    Engine::GameObject& object = gallery.CreateChild("SelectedImage");
    FromTop(object, {Style::GALLERY_PHOTO_WIDTH, Style::GALLERY_PHOTO_HEIGHT}, PHOTO_TOP);
    Ui::Image& photo = object.AddComponent<Ui::Image>();
    Style::ApplyPhoto(photo);

    Engine::GameObject& cover = object.CreateChild("BlurredImage");
    Stretch(cover);
    Ui::Image& coverPhoto = cover.AddComponent<Ui::Image>();
    Style::ApplyBlurredPhoto(coverPhoto);
    Ui::Button& background = cover.AddComponent<Ui::Button>();
    // The lock moves up by half the price pill plus SPACE_S, and the price panel below moves down
    // by half the lock plus SPACE_S. With a lock of 80, a pill of 60 and a SPACE_S of 10, say, the
    // lock's centre is at +40 and the panel's at -50: 20 units stay free between them, and the
    // pair as a whole is centred on the cover.
    PhotoCoverParts::BuildVeilAndLock(cover, Style::LOCK_ICON_SIZE,
                                      {0.0f, Style::PRICE_PILL_HEIGHT * 0.5f + Style::SPACE_S});

    const PhotoCoverParts::PricePanel panel =
        PhotoCoverParts::BuildPricePanel(cover, {0.0f, -(Style::LOCK_ICON_SIZE * 0.5f + Style::SPACE_S)});

    UI::BlurredImage& blurred = cover.AddComponent<UI::BlurredImage>();
    blurred.SetParts({panel.Price, panel.Buy, &background, std::move(wallet), selectedNpc});

    UI::PhotoViewSelectedImage& view = object.AddComponent<UI::PhotoViewSelectedImage>();
    view.SetParts({&photo, &blurred, &coverPhoto, std::move(selectedNpc)});
    return view;
}

// One thumbnail cell: the photo, its blurred cover with a small lock, and the selection frame.
void BuildPhotoCell(Engine::GameObject& cell, const std::shared_ptr<Npc::NpcData>& selectedNpc,
                    UI::PhotoViewSelectedImage& selectedImage) {
    cell.SetName(PHOTO_CELL_KEY);
    cell.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear()); // the tap area
    // The outline and both photos below switch their raycasts off, so they leave the taps to the
    // cell's own image and this button.
    Ui::Button& button = cell.AddComponent<Ui::Button>();
    const Ui::Vector2 thumb{Style::GALLERY_THUMB_WIDTH, Style::GALLERY_THUMB_HEIGHT};

    Engine::GameObject& outline = cell.CreateChild("Outline");
    // Two selection widths on each side: with a SELECTION_WIDTH of 4 the outline is 16 wider and
    // higher than the thumbnail. It is created before the photo and so lies behind it, leaving the
    // rim in sight.
    const float frame = 2.0f * (Style::SELECTION_WIDTH + Style::SELECTION_WIDTH);
    Centred(outline, {thumb.X + frame, thumb.Y + frame});
    Ui::Image& outlineImage = outline.AddComponent<Ui::Image>();
    Style::ApplySelectionOutline(outlineImage);
    outlineImage.SetRaycastTarget(false);
    outline.SetActive(false);

    Engine::GameObject& photo = cell.CreateChild("ImgNpcPhoto");
    Centred(photo, thumb);
    Ui::Image& photoImage = photo.AddComponent<Ui::Image>();
    Style::ApplyPhoto(photoImage);
    photoImage.SetRaycastTarget(false);

    Engine::GameObject& cover = cell.CreateChild("BlurredCover");
    Centred(cover, thumb);
    Ui::Image& coverPhoto = cover.AddComponent<Ui::Image>();
    Style::ApplyBlurredPhoto(coverPhoto);
    coverPhoto.SetRaycastTarget(false);
    // No price panel here, unlike on the large photo's cover: a thumbnail marks a photo as locked
    // and does not sell it.
    PhotoCoverParts::BuildVeilAndLock(cover, Style::LOCK_ICON_SMALL_SIZE, {0.0f, 0.0f});

    UI::AsyncImageLoader& loader = cell.AddComponent<UI::AsyncImageLoader>();
    cell.AddComponent<UI::PhotoBankCellView>().SetParts(
        {&photoImage, &outline, &cover, &coverPhoto, &button, &loader, selectedNpc, &selectedImage});
}

UI::PhotoBankScrollView& BuildPhotoStrip(Engine::GameObject& gallery, const std::shared_ptr<Npc::NpcData>& selectedNpc,
                                         UI::PhotoViewSelectedImage& selectedImage) {
    Engine::GameObject& object = gallery.CreateChild("PhotoStrip");
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors span the parent's top edge, so the offsets fix the side margins and a height of
    // GALLERY_STRIP_HEIGHT, from STRIP_TOP downwards, at any screen width.
    rect.SetOffsetMin({Style::SCREEN_MARGIN, -(STRIP_TOP + Style::GALLERY_STRIP_HEIGHT)});
    rect.SetOffsetMax({-Style::SCREEN_MARGIN, -STRIP_TOP});
    Lists::RecyclingList& list = object.AddComponent<Lists::RecyclingList>();
    list.SetOrientation(Lists::ScrollList::Orientation::Horizontal);
    UI::PhotoBankScrollView& strip = object.AddComponent<UI::PhotoBankScrollView>();
    // The list can build cells long after this function has returned, so the template holds the
    // large photo weakly: once that is gone, a new cell is left empty instead of using a dangling
    // pointer.
    const Engine::WeakRef<UI::PhotoViewSelectedImage> large(selectedImage);
    strip.SetParts(list, Lists::CellTemplate{PHOTO_CELL_KEY, [selectedNpc, large](Engine::GameObject& cell) {
                                                 if (UI::PhotoViewSelectedImage* image = large.Get()) {
                                                     BuildPhotoCell(cell, selectedNpc, *image);
                                                 }
                                             }});
    return strip;
}

} // namespace

void BuildMainSceneGallery(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc,
                           std::shared_ptr<Store::GemData> wallet) {
    const auto found = screens.ScreensById.find(Screens::GameScreenId::NpcPhoto);
    // A missing entry and a screen of another type both end as null and are logged the same way.
    auto* screen = found != screens.ScreensById.end() ? dynamic_cast<Screens::NpcPhotoScreen*>(found->second) : nullptr;
    if (screen == nullptr) {
        Engine::Log::Error("The main scene has no NpcPhotoScreen: the gallery is not built");
        return;
    }
    // Built switched off and switched on once wired, so every component starts with its parts.
    Engine::GameObject& gallery = screen->GetGameObject().CreateChild("Gallery");
    gallery.SetActive(false);
    Stretch(gallery);
    Ui::Button& back = BuildBackButton(gallery);
    UI::PhotoViewSelectedImage& selectedImage = BuildSelectedImage(gallery, selectedNpc, std::move(wallet));
    UI::PhotoBankScrollView& strip = BuildPhotoStrip(gallery, selectedNpc, selectedImage);
    UI::NpcPhotoView& view = gallery.AddComponent<UI::NpcPhotoView>();
    // The last use of the character, after the builders above took their copies, so it can be
    // moved.
    view.SetParts({&strip, &selectedImage, std::move(selectedNpc)});
    screen->SetParts(view, back);
    gallery.SetActive(true);
}

} // namespace Parlune::App

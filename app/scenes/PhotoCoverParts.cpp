/*
 * Builds a locked photo's cover in two parts, each as children of the cover it is handed: a veil
 * with a lock icon, and a pill with a gem and a price. The pill's text and button come back as
 * pointers, with no price set and no listener attached, for the caller to fill in.
 */
#include "app/scenes/PhotoCoverParts.h"

#include "app/scenes/SceneLayout.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Parlune::App::PhotoCoverParts {
namespace {

using SceneLayout::Centred;
using SceneLayout::Stretch;
using UI::Style;

constexpr const char* LOCK_SPRITE = "Lock";
constexpr const char* GEM_SPRITE = "Gem";

Ui::Image& Icon(Engine::GameObject& parent, const char* name, const char* sprite, float size, Ui::Vector2 offset) {
    Engine::GameObject& icon = parent.CreateChild(name);
    Centred(icon, {size, size}, offset);
    Ui::Image& image = icon.AddComponent<Ui::Image>();
    image.LoadSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

void BuildVeilAndLock(Engine::GameObject& cover, float lockSize, Ui::Vector2 lockOffset) {
    Engine::GameObject& veil = cover.CreateChild("Veil");
    Stretch(veil);
    Ui::Image& veilImage = veil.AddComponent<Ui::Image>();
    Style::ApplyPhotoVeil(veilImage);
    // Neither the veil nor the lock takes raycasts, so a tap on them is left to other parts of the
    // cover.
    veilImage.SetRaycastTarget(false);
    Style::ApplyLockIcon(Icon(cover, "Lock", LOCK_SPRITE, lockSize, lockOffset));
}

PricePanel BuildPricePanel(Engine::GameObject& cover, Ui::Vector2 offset) {
    Engine::GameObject& panel = cover.CreateChild("PricePanel");
    Centred(panel, {Style::PRICE_PILL_WIDTH, Style::PRICE_PILL_HEIGHT}, offset);
    Style::ApplyPricePill(panel.AddComponent<Ui::Image>());
    Engine::GameObject& buy = panel.CreateChild("BtnBuy");
    Stretch(buy);
    buy.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear()); // the button's hit area
    PricePanel parts;
    parts.Buy = &buy.AddComponent<Ui::Button>();
    // The offset runs from centre to centre: half the difference in widths puts the gem flush
    // left, then SPACE_M moves it inwards. For a pill 200 wide, a gem of 40 and a space of 16 it
    // is -80 + 16 = -64.
    Icon(panel, "Gem", GEM_SPRITE, Style::PRICE_GEM_SIZE,
         {-(Style::PRICE_PILL_WIDTH - Style::PRICE_GEM_SIZE) * 0.5f + Style::SPACE_M, 0.0f});
    Engine::GameObject& price = panel.CreateChild("TxtPrice");
    Ui::RectTransform& priceRect = Stretch(price);
    // The insets come after Stretch, which zeroes the size; they keep the price clear of the gem.
    priceRect.SetOffsetMin({Style::SPACE_M + Style::PRICE_GEM_SIZE + Style::SPACE_XS, 0.0f});
    priceRect.SetOffsetMax({-Style::SPACE_M, 0.0f});
    Ui::Text& priceText = price.AddComponent<Ui::Text>();
    Style::ApplyText(priceText, Style::TextRole::Heading);
    priceText.SetAlignment(Ui::TextAnchor::MiddleCenter);
    priceText.SetColor(Style::TEXT);
    priceText.SetRaycastTarget(false);
    parts.Price = &priceText;
    return parts;
}

} // namespace Parlune::App::PhotoCoverParts

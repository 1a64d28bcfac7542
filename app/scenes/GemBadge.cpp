/*
 * Builds the badge as a small object tree under the button and returns the two parts a caller
 * needs later: the root to show or hide and the text to write the price into. The tree owns the
 * objects, so both pointers are good only as long as the badge exists. Its images and text take no
 * raycasts, so a tap on the badge is left to the button beneath.
 */
#include "app/scenes/GemBadge.h"

#include "app/scenes/SceneLayout.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Parlune::App {
namespace {

using SceneLayout::Placed;
using SceneLayout::Stretch;
using UI::Style;

constexpr const char* GEM_SPRITE = "Gem";

} // namespace

GemBadge BuildGemBadge(Engine::GameObject& button) {
    Engine::GameObject& badge = button.CreateChild("PayedRoot");
    // Anchored to the middle of the button's right edge; the negative x moves the badge inwards by
    // the margin.
    Placed(badge, {1.0f, 0.5f}, {Style::ANSWER_BADGE_WIDTH, Style::ANSWER_BADGE_HEIGHT}, {-Style::SPACE_M, 0.0f});
    Ui::Image& badgeImage = badge.AddComponent<Ui::Image>();
    Style::ApplyAnswerBadge(badgeImage);
    badgeImage.SetRaycastTarget(false);
    Engine::GameObject& gem = badge.CreateChild("Gem");
    Placed(gem, {0.0f, 0.5f}, {Style::ANSWER_BADGE_GEM_SIZE, Style::ANSWER_BADGE_GEM_SIZE}, {Style::SPACE_S, 0.0f});
    Ui::Image& gemImage = gem.AddComponent<Ui::Image>();
    gemImage.LoadSprite(GEM_SPRITE);
    gemImage.SetRaycastTarget(false);
    Engine::GameObject& price = badge.CreateChild("TxtPrice");
    Ui::RectTransform& priceRect = Stretch(price);
    // The price fills the badge from the gem's right edge onwards: the gem's own margin plus its
    // size.
    priceRect.SetOffsetMin({Style::SPACE_S + Style::ANSWER_BADGE_GEM_SIZE, 0.0f});
    Ui::Text& priceText = price.AddComponent<Ui::Text>();
    Style::ApplyAnswerPrice(priceText);
    priceText.SetRaycastTarget(false);
    badge.SetActive(false);
    return {&badge, &priceText};
}

} // namespace Parlune::App

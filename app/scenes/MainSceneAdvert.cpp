/*
 * Builds the advert view on a canvas of its own, whose sorting order sets it apart from the
 * scene's main canvas. The view holds a backdrop, a card with three lines of text and a close
 * button, and it starts hidden. The overlay component is added last, on the canvas root, and
 * receives the mediation service with the pieces it has to drive.
 */
#include "app/scenes/MainSceneAdvert.h"

#include "app/scenes/AdvertOverlay.h"
#include "app/scenes/SceneLayout.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;
using SceneLayout::Stretch;
using UI::Style;

constexpr const char* CLOSE_SPRITE = "ButtonClose";
constexpr const char* TITLE = "Advert";

// `y` is the line's centre measured from the card's centre, upwards positive. The width leaves
// SPACE_L free on both sides, and longer text wraps inside it.
Ui::Text& CardLine(Engine::GameObject& card, const char* name, Style::TextRole role, float height, float y) {
    Engine::GameObject& object = card.CreateChild(name);
    Centred(object, {Style::ADVERT_CARD_WIDTH - 2.0f * Style::SPACE_L, height}, {0.0f, y});
    Ui::Text& text = object.AddComponent<Ui::Text>();
    Style::ApplyText(text, role);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetWordWrap(true);
    text.SetRaycastTarget(false);
    return text;
}

// The round close button in the upper-right corner of the screen, away from the card so a player finds it
// where every advert keeps it.
Ui::Button& BuildCloseButton(Engine::GameObject& view) {
    Engine::GameObject& close = view.CreateChild("BtnCloseAdvert");
    Ui::RectTransform& rect = close.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({Style::ADVERT_CLOSE_SIZE, Style::ADVERT_CLOSE_SIZE});
    // The position is that of the button's centre, so half its size is added to the gap: with
    // SPACE_L 24 and a size of 64 the inset is 56, which leaves 24 between the button and both
    // screen edges.
    const float inset = Style::SPACE_L + Style::ADVERT_CLOSE_SIZE * 0.5f;
    rect.SetAnchoredPosition({-inset, -inset});
    Style::ApplyAdvertCloseButton(close.AddComponent<Ui::Image>());
    Ui::Button& button = close.AddComponent<Ui::Button>();

    // The icon has its own size, separate from the round button around it, and ignores taps so
    // that they reach the button.
    Engine::GameObject& icon = close.CreateChild("Icon");
    Centred(icon, {Style::CLOSE_BUTTON_SIZE, Style::CLOSE_BUTTON_SIZE});
    Ui::Image& image = icon.AddComponent<Ui::Image>();
    image.LoadSprite(CLOSE_SPRITE);
    Style::ApplyCloseIcon(image);
    image.SetRaycastTarget(false);
    return button;
}

} // namespace

AdvertOverlay& BuildAdvertOverlay(Engine::Scene& scene, ::Services::AdsMediation& mediation) {
    Engine::GameObject& root = scene.CreateGameObject("AdvertCanvas");
    root.AddComponent<Ui::Canvas>().SetSortingOrder(ADVERT_SORTING_ORDER);

    Engine::GameObject& view = root.CreateChild("AdvertView");
    Stretch(view);
    Style::ApplyAdvertBackdrop(view.AddComponent<Ui::Image>());

    // The card's lines from its top: the title, the line of the advert's kind, the seconds left.
    Engine::GameObject& card = view.CreateChild("AdvertCard");
    Centred(card, {Style::ADVERT_CARD_WIDTH, Style::ADVERT_CARD_HEIGHT});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    const float top = Style::ADVERT_CARD_HEIGHT * 0.5f;
    const float titleHeight = Style::FONT_TITLE * 1.5f;
    const float messageHeight = Style::FONT_BODY * 3.0f;
    const float secondsHeight = Style::FONT_DISPLAY * 1.5f;
    float y = top - Style::SPACE_L - titleHeight * 0.5f;
    CardLine(card, "TxtAdvertTitle", Style::TextRole::Title, titleHeight, y).SetText(Style::Bold(TITLE));
    y -= titleHeight * 0.5f + Style::SPACE_M + messageHeight * 0.5f;
    Ui::Text& message = CardLine(card, "TxtAdvertMessage", Style::TextRole::Body, messageHeight, y);
    y -= messageHeight * 0.5f + Style::SPACE_L + secondsHeight * 0.5f;
    Ui::Text& seconds = CardLine(card, "TxtAdvertSeconds", Style::TextRole::Display, secondsHeight, y);
    Style::ApplyAdvertSeconds(seconds);

    Ui::Button& close = BuildCloseButton(view);
    // Only the view is hidden. The root stays active, so the overlay on it can run and show the
    // view later.
    view.SetActive(false);

    AdvertOverlay& overlay = root.AddComponent<AdvertOverlay>();
    // The overlay gets plain addresses: the widgets are children of its own object, but the
    // mediation service comes from the caller and has to outlive the overlay.
    overlay.SetParts({&mediation, &view, &message, &seconds, &close});
    return overlay;
}

} // namespace Parlune::App

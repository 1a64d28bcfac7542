/*
 * Sets up three separate parts of the main scene: the objects that run analytics and reviews, the
 * consent overlay on the game's canvas and the rating card on a canvas of its own. Both cards are
 * laid out from top to bottom with a running `fromTop`, through the shared CardText and
 * CardButton. They are hidden in different ways: the consent overlay stays active but transparent,
 * while the rating view is switched off beneath an active root. In both cases the controlling
 * component stays on an active object and can bring the card up later.
 */
#include "app/scenes/MainSceneConsent.h"

#include "app/scenes/MainSceneAdvert.h"
#include "app/scenes/RatingCard.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "economy/analytics/AttributionManager.h"
#include "economy/analytics/CrashReportingInit.h"
#include "economy/analytics/ProductAnalyticsManager.h"
#include "economy/analytics/SocialActivationInit.h"
#include "economy/analytics/StatsAnalyticsInit.h"
#include "economy/consent/GDPRScreen.h"
#include "economy/consent/Review.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/review/InAppReview.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using UI::Style;

constexpr const char* CONSENT_TITLE = "Your privacy";
constexpr const char* CONSENT_TEXT = "We use your data to show adverts that suit you and to learn how the game is "
                                     "played. You can agree, or play on with adverts that are not personalised.";
constexpr const char* AGREE_CAPTION = "I agree";
constexpr const char* DECLINE_CAPTION = "No, thanks";
constexpr const char* RATING_TITLE = "Rate Parlune";
// Five filled stars drawn as text, not as sprites, so the display font needs that glyph.
constexpr const char* RATING_STARS = "\u2605 \u2605 \u2605 \u2605 \u2605";
constexpr const char* CLOSE_CAPTION = "Not now";
// Above the advert's canvas: the platform's prompt covers the game whatever it shows.
constexpr int RATING_SORTING_ORDER = ADVERT_SORTING_ORDER + 10;

// Adds a centred, wrapping text that ignores taps. `width` is the whole card's width, from which
// the side margins are taken here, and `fromTop` is the text's top edge; half the height is added
// because TopCentred wants the middle. A text 60 high at 32 is centred at 62 and ends at 92.
Ui::Text& CardText(Engine::GameObject& card, const char* name, Style::TextRole role, float width, float height,
                   float fromTop, const std::string& content) {
    Engine::GameObject& object = card.CreateChild(name);
    TopCentred(object, {width - 2.0f * Style::SPACE_L, height}, fromTop + height * 0.5f);
    Ui::Text& text = object.AddComponent<Ui::Text>();
    Style::ApplyText(text, role);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetWordWrap(true);
    text.SetRaycastTarget(false);
    text.SetText(content);
    return text;
}

// Adds a button whose top edge is at `fromTop`, measured as in CardText, so both can share one
// running offset. `primary` picks the filled style or the quieter secondary one, and the caption
// colour that goes with it.
Ui::Button& CardButton(Engine::GameObject& card, const char* name, const char* caption, bool primary, float fromTop) {
    Engine::GameObject& object = card.CreateChild(name);
    TopCentred(object, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT}, fromTop + Style::BUTTON_HEIGHT * 0.5f);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    primary ? Style::ApplyPrimaryButton(image) : Style::ApplySecondaryButton(image);
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& captionObject = object.CreateChild("Caption");
    Stretch(captionObject);
    Ui::Text& text = captionObject.AddComponent<Ui::Text>();
    Style::ApplyText(text, Style::TextRole::Button);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it has to let taps through to the image below.
    text.SetRaycastTarget(false);
    text.SetText(Style::Bold(caption));
    // Set after ApplyText, so that the button's own colour replaces whatever the role brings.
    text.SetColor(primary ? Style::TEXT_ON_PRIMARY : Style::TEXT);
    return button;
}

} // namespace

// Creates the scene-level objects for analytics, crash reporting and reviews, none of them under a
// canvas. The product and attribution managers share one object, the rest get one each.
// `selectedNpc` is moved into the product manager and is empty afterwards.
void BuildMainSceneAnalytics(Engine::Scene& scene, std::shared_ptr<Npc::NpcData> selectedNpc) {
    Engine::GameObject& analytics = scene.CreateGameObject("Analytics");
    analytics.AddComponent<ProductAnalyticsManager>().SetSelectedNpc(std::move(selectedNpc));
    analytics.AddComponent<AttributionManager>();
    scene.CreateGameObject("StatsAnalyticsInit").AddComponent<StatsAnalyticsInit>();
    scene.CreateGameObject("SocialActivationInit").AddComponent<SocialActivationInit>();
    scene.CreateGameObject("CrashReportingInit").AddComponent<CrashReportingInit>();
    scene.CreateGameObject("Review").AddComponent<Review>();
}

// Builds the consent question over the whole of `canvas` and leaves it to GDPRScreen to reveal it
// through the canvas group. The object stays active all along, so the screen component can run and
// decide while nothing is seen.
void BuildConsentOverlay(Engine::GameObject& canvas) {
    Engine::GameObject& overlay = canvas.CreateChild("GDPRScreen");
    Stretch(overlay);
    // Hidden until the screen decides to ask: invisible and letting every tap through.
    Ui::CanvasGroup& group = overlay.AddComponent<Ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    // An invisible image can still catch taps, so without this the full-size overlay would block
    // the game under it.
    group.SetBlocksRaycasts(false);
    Style::ApplyOverlay(overlay.AddComponent<Ui::Image>());

    Engine::GameObject& card = overlay.CreateChild("ConsentCard");
    Centred(card, {Style::CONSENT_CARD_WIDTH, Style::CONSENT_CARD_HEIGHT});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    const float titleHeight = Style::FONT_TITLE * 1.5f;
    const float textHeight = Style::FONT_BODY * 6.0f;
    // The top edge of the next element; after each one its height and a gap are added. With
    // SPACE_L 32, a title of 60 and SPACE_S 8, the title takes 32 to 92 and the text begins at
    // 100.
    float fromTop = Style::SPACE_L;
    CardText(card, "TxtConsentTitle", Style::TextRole::Title, Style::CONSENT_CARD_WIDTH, titleHeight, fromTop,
             Style::Bold(CONSENT_TITLE));
    fromTop += titleHeight + Style::SPACE_S;
    CardText(card, "TxtConsent", Style::TextRole::Body, Style::CONSENT_CARD_WIDTH, textHeight, fromTop, CONSENT_TEXT);
    fromTop += textHeight + Style::SPACE_M;
    Ui::Button& agree = CardButton(card, "BtnAgree", AGREE_CAPTION, true, fromTop);
    fromTop += Style::BUTTON_HEIGHT + Style::SPACE_S;
    // The last element. The card's height is a fixed constant and doesn't grow with its content,
    // so a longer text or another button needs CONSENT_CARD_HEIGHT raised as well.
    Ui::Button& decline = CardButton(card, "BtnDepersonalize", DECLINE_CAPTION, false, fromTop);

    // This layout shows the plain agree button beside the decline; the "agree and continue" one is left out.
    overlay.AddComponent<Screens::GDPRScreen>().SetParts({&agree, nullptr, &decline, &group});
}

// Builds the rating card on a root canvas of its own, because its sorting order has to differ from
// that of the game's canvas. The root carries the RatingCard component, and its child "RatingView"
// holds everything visible.
void BuildRatingCard(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("RatingCanvas");
    root.AddComponent<Ui::Canvas>().SetSortingOrder(RATING_SORTING_ORDER);
    Engine::GameObject& view = root.CreateChild("RatingView");
    Stretch(view);
    Style::ApplyOverlay(view.AddComponent<Ui::Image>());

    Engine::GameObject& card = view.CreateChild("RatingCard");
    Centred(card, {Style::CONSENT_CARD_WIDTH, Style::RATING_CARD_HEIGHT});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    const float titleHeight = Style::FONT_TITLE * 1.5f;
    const float textHeight = Style::FONT_BODY * 2.5f;
    const float starsHeight = Style::FONT_DISPLAY * 1.2f;
    float fromTop = Style::SPACE_L;
    CardText(card, "TxtRatingTitle", Style::TextRole::Title, Style::CONSENT_CARD_WIDTH, titleHeight, fromTop,
             Style::Bold(RATING_TITLE));
    // No gap is added here or after the message: both boxes are taller than their lines of text,
    // and that slack sets them apart.
    fromTop += titleHeight;
    CardText(card, "TxtRating", Style::TextRole::Body, Style::CONSENT_CARD_WIDTH, textHeight, fromTop,
             RatingCard::MESSAGE);
    fromTop += textHeight;
    CardText(card, "TxtRatingStars", Style::TextRole::Display, Style::CONSENT_CARD_WIDTH, starsHeight, fromTop,
             RATING_STARS)
        .SetColor(Style::PRIMARY);
    fromTop += starsHeight + Style::SPACE_S;
    Ui::Button& close = CardButton(card, "BtnCloseRating", CLOSE_CAPTION, false, fromTop);
    // Only the view is switched off; the root stays active so that its component can turn the view
    // on when a rating is asked for.
    view.SetActive(false);

    // The review service is a shared instance passed by address, so the card uses it without
    // owning it.
    root.AddComponent<RatingCard>().SetParts({&::Services::InAppReview::Instance(), &view, &close});
}

} // namespace Parlune::App

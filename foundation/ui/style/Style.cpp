/*
 * Turns the style constants into properties set on Ui images and texts that the caller already
 * owns. The helpers hold no state and write straight to the element passed in, so a call can be
 * repeated. They overwrite just the properties they name: an element moved from one look to
 * another keeps any outline, gradient, fill or raycast setting that the second helper does not
 * touch. Several text helpers start from ApplyText and then override parts of it, so their order
 * of calls matters. Gradient looks share GradientOf, which finds or creates the component.
 */
#include "foundation/ui/style/Style.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

namespace {

// Reuses the gradient on the image's object and adds one just when there is none, so styling the
// same image twice does not stack components. The reference belongs to the object; callers use it
// at once and do not keep it.
Ui::Gradient& GradientOf(Ui::Image& image) {
    Engine::GameObject& object = image.GetGameObject();
    Ui::Gradient* gradient = object.GetComponent<Ui::Gradient>();
    return gradient != nullptr ? *gradient : object.AddComponent<Ui::Gradient>();
}

} // namespace

// Sets size and colour together, so a helper that wants another colour or size must set it after
// this call. The switch has no default: a value outside the enum leaves the text as it was.
void Style::ApplyText(Ui::Text& text, TextRole role) {
    switch (role) {
    case TextRole::Display:
        text.SetFontSize(FONT_DISPLAY);
        text.SetColor(TEXT);
        break;
    case TextRole::Title:
        text.SetFontSize(FONT_TITLE);
        text.SetColor(TEXT);
        break;
    case TextRole::Heading:
        text.SetFontSize(FONT_HEADING);
        text.SetColor(TEXT);
        break;
    case TextRole::Body:
        text.SetFontSize(FONT_BODY);
        text.SetColor(TEXT);
        break;
    case TextRole::Button:
        text.SetFontSize(FONT_BUTTON);
        text.SetColor(TEXT_ON_PRIMARY);
        break;
    case TextRole::Caption:
        text.SetFontSize(FONT_CAPTION);
        text.SetColor(TEXT_MUTED);
        break;
    case TextRole::Small:
        text.SetFontSize(FONT_SMALL);
        text.SetColor(TEXT_MUTED);
        break;
    }
}

// Wraps the text in tags and returns a new string, so the view need not outlive the call. The tags
// take effect on a text with rich text on, as ApplyTypingDots sets it. Markup inside the argument
// is passed through unescaped.
std::string Style::Bold(std::string_view text) {
    return "<b>" + std::string(text) + "</b>";
}

void Style::ApplyBackground(Ui::Image& image) {
    // White is the neutral tint: the colours on screen then come from the gradient.
    image.SetColor(Ui::Color::White());
    GradientOf(image).SetColors(BACKGROUND, BACKGROUND_DEEP);
}

void Style::ApplyCard(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii(Round(RADIUS_CARD));
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
}

// The radius is fixed, not taken from the image: 48 is half of the 96-unit BUTTON_HEIGHT, which
// makes the ends half circles. A button of another height needs its own radius, as
// ApplyAnswerButton does.
void Style::ApplyPrimaryButton(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(RADIUS_BUTTON));
    Ui::Gradient& gradient = GradientOf(image);
    gradient.SetDirection(Ui::Gradient::Direction::Horizontal);
    gradient.SetColors(PRIMARY, PRIMARY_DEEP);
}

void Style::ApplySecondaryButton(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii(Round(RADIUS_BUTTON));
    // Twice the hairline, 2 * 2 = 4 units, because this outline is what marks a white button on a
    // light screen.
    image.SetOutline(PRIMARY, OUTLINE_WIDTH * 2.0f);
}

void Style::ApplyProgressTrack(Ui::Image& image) {
    image.SetColor(SURFACE_MUTED);
    image.SetCornerRadii(Round(RADIUS_TRACK));
}

// Sets how the bar fills but not how far: the fill amount is the caller's. The radius matches
// ApplyProgressTrack, so the fill follows the track's rounded ends.
void Style::ApplyProgressFill(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(RADIUS_TRACK));
    image.SetFillMethod(Ui::Image::FillMethod::Horizontal);
    Ui::Gradient& gradient = GradientOf(image);
    gradient.SetDirection(Ui::Gradient::Direction::Horizontal);
    gradient.SetColors(SECONDARY, PRIMARY);
}

void Style::ApplyBottomBar(Ui::Image& image) {
    image.SetColor(SURFACE);
    // The first two radii are the upper corners and the last two the lower ones, which stay square
    // against the screen's edge.
    image.SetCornerRadii({RADIUS_BAR, RADIUS_BAR, 0.0f, 0.0f});
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
}

void Style::ApplyBarIcon(Ui::Image& image, bool active) {
    image.SetColor(active ? PRIMARY : TEXT_MUTED);
}

void Style::ApplyBadge(Ui::Image& image) {
    image.SetColor(PRIMARY);
    // Half the side gives a circle on a square image: 40 * 0.5 = 20. The image must really be
    // BADGE_SIZE high, since its size is not read here.
    image.SetCornerRadii(Round(BADGE_SIZE * 0.5f));
    image.SetOutline(SURFACE, OUTLINE_WIDTH * 2.0f);
}

void Style::ApplyOverlay(Ui::Image& image) {
    image.SetColor(OVERLAY);
}

void Style::ApplySheet(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii({RADIUS_CARD, RADIUS_CARD, 0.0f, 0.0f});
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
}

// The size is the diameter, so 168 gives a radius of 84. Pass the size the image is laid out with,
// or it will not be round.
void Style::ApplyAvatarFrame(Ui::Image& image, float size) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(size * 0.5f));
    image.SetOutline(PRIMARY, AVATAR_FRAME_WIDTH);
}

void Style::ApplyCloseIcon(Ui::Image& image) {
    image.SetColor(TEXT_MUTED);
}

// Prepares a radial fill and leaves the amount to the code that runs the countdown.
void Style::ApplyCountdownRing(Ui::Image& image) {
    image.SetColor(PRIMARY);
    image.SetFillMethod(Ui::Image::FillMethod::Radial360);
    image.SetFillClockwise(true);
}

void Style::ApplyCardAvatar(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(RADIUS_CARD));
}

void Style::ApplyCardShade(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    // Just the lower corners are round, with the card's own radius, so the band does not stick out
    // past the picture's corners.
    image.SetCornerRadii({0.0f, 0.0f, RADIUS_CARD, RADIUS_CARD});
    // The clear end keeps the shade's red, green and blue and drops the alpha alone, so the blend
    // runs from 0 to 0.82 in opacity without shifting in hue.
    Ui::Color clear = CARD_SHADE;
    clear.A = 0.0f;
    GradientOf(image).SetColors(clear, CARD_SHADE);
}

void Style::ApplyCardText(Ui::Text& text, TextRole role) {
    ApplyText(text, role);
    // Must follow ApplyText, which would otherwise put the role's dark or muted colour back.
    text.SetColor(TEXT_ON_PRIMARY);
}

void Style::ApplyHashTag(Ui::Image& image) {
    image.SetColor(HASHTAG);
    image.SetCornerRadii(Round(HASHTAG_HEIGHT * 0.5f));
}

// Alpha 0 hides the stamp while its colour is already chosen, so showing it means raising the
// alpha alone. Calling this again hides a visible stamp.
void Style::ApplyStamp(Ui::Text& text, bool like) {
    text.SetFontSize(FONT_DISPLAY);
    Ui::Color color = like ? STAMP_LIKE : STAMP_NOPE;
    color.A = 0.0f;
    text.SetColor(color);
}

void Style::ApplyRoundButton(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii(Round(SWIPE_BUTTON_SIZE * 0.5f));
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
}

void Style::ApplySpinner(Ui::Image& image) {
    image.SetColor(PRIMARY);
    image.SetCornerRadii(Round(SPINNER_SIZE * 0.5f));
    image.SetFillMethod(Ui::Image::FillMethod::Radial360);
    // The missing quarter is what makes the turning visible; a full disc would look still. The
    // rotation itself is not done here.
    image.SetFillAmount(0.75f);
}

void Style::ApplyHint(Ui::Image& image) {
    image.SetColor(HINT);
    image.SetCornerRadii(Round(RADIUS_BUTTON));
}

void Style::ApplyPhoto(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(RADIUS_PHOTO));
}

// ApplyPhoto does not clear the blur flag, so code that reuses this image for an unlocked photo
// has to switch it off itself.
void Style::ApplyBlurredPhoto(Ui::Image& image) {
    ApplyPhoto(image);
    image.SetBlurred(true);
}

void Style::ApplyPhotoVeil(Ui::Image& image) {
    image.SetColor(PHOTO_VEIL);
    image.SetCornerRadii(Round(RADIUS_PHOTO));
}

void Style::ApplySelectionOutline(Ui::Image& image) {
    image.SetColor(Ui::Color::Clear());
    // The frame's corner is the photo's radius plus the frame's width, 24 + 4 = 28, so the two
    // curves run parallel when the frame reaches 4 units beyond the thumbnail.
    image.SetCornerRadii(Round(RADIUS_PHOTO + SELECTION_WIDTH));
    image.SetOutline(PRIMARY, SELECTION_WIDTH);
}

void Style::ApplyLockIcon(Ui::Image& image) {
    image.SetColor(TEXT_ON_PRIMARY);
}

void Style::ApplyPricePill(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii(Round(PRICE_PILL_HEIGHT * 0.5f));
}

void Style::ApplyBackIcon(Ui::Image& image) {
    image.SetColor(TEXT);
}

// Rounds all four corners and adds no gradient. A row that wants a tail corner must set
// NPC_BUBBLE_RADII or PLAYER_BUBBLE_RADII after this call, and the tint is likewise set by the
// caller.
void Style::ApplyChatBubble(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(RADIUS_BUBBLE));
}

void Style::ApplyChatText(Ui::Text& text) {
    ApplyText(text, TextRole::Body);
    text.SetWordWrap(true);
    text.SetRichText(true);
}

void Style::ApplyTypingDots(Ui::Text& text) {
    ApplyText(text, TextRole::Heading);
    text.SetColor(TEXT_MUTED);
    text.SetText(Bold("..."));
    // Needed for the tags that Bold puts around the dots; without it they would show as plain
    // characters.
    text.SetRichText(true);
}

void Style::ApplyAdvertBackdrop(Ui::Image& image) {
    image.SetColor(ADVERT_BACKDROP);
    // The veil must be a raycast target to stop taps from reaching the game below it.
    image.SetRaycastTarget(true);
}

void Style::ApplyAdvertSeconds(Ui::Text& text) {
    ApplyText(text, TextRole::Display);
    text.SetColor(PRIMARY);
}

void Style::ApplyAdvertCloseButton(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii(Round(ADVERT_CLOSE_SIZE * 0.5f));
}

void Style::ApplyOnlineBadge(Ui::Image& image, bool online) {
    image.SetColor(online ? ONLINE : OFFLINE);
    image.SetCornerRadii(Round(ONLINE_BADGE_SIZE * 0.5f));
    // Borrows the avatar frame's width, so changing AVATAR_FRAME_WIDTH also changes this ring.
    image.SetOutline(SURFACE, AVATAR_FRAME_WIDTH);
}

void Style::ApplyRelationRing(Ui::Image& image) {
    image.SetColor(RELATION_RING);
    image.SetFillMethod(Ui::Image::FillMethod::Radial360);
    image.SetFillClockwise(true);
}

void Style::ApplyChatHeader(Ui::Image& image) {
    image.SetColor(SURFACE);
}

// Both gradient ends share one colour and differ in alpha, 0.12 to 0, so the edge fades without a
// change of hue. The direction is set explicitly because a reused gradient may be horizontal.
void Style::ApplyChatHeaderShade(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    Ui::Gradient& gradient = GradientOf(image);
    gradient.SetDirection(Ui::Gradient::Direction::Vertical);
    gradient.SetColors(CHAT_HEADER_SHADE,
                       Ui::Color{CHAT_HEADER_SHADE.R, CHAT_HEADER_SHADE.G, CHAT_HEADER_SHADE.B, 0.0f});
}

// Starts from the progress track and then replaces its colour and radius, so the overrides must
// come last. The radius becomes 18 * 0.5 = 9, since the track's 12 is made for a 24-unit bar.
void Style::ApplyRelationTrack(Ui::Image& image) {
    ApplyProgressTrack(image);
    image.SetColor(BACKGROUND_DEEP);
    image.SetCornerRadii(Round(RELATION_BAR_HEIGHT * 0.5f));
}

// Keeps the gradient and horizontal fill of ApplyProgressFill and changes the radius alone, to the
// same 9 as the relation track beneath it.
void Style::ApplyRelationFill(Ui::Image& image) {
    ApplyProgressFill(image);
    image.SetCornerRadii(Round(RELATION_BAR_HEIGHT * 0.5f));
}

void Style::ApplyRelationHeart(Ui::Image& image, bool like) {
    image.SetColor(like ? PRIMARY : DISLIKE_HEART);
}

void Style::ApplyHeartCrack(Ui::Image& image) {
    image.SetColor(BACKGROUND);
    // A radius of 10 * 0.5 = 5 rounds off the ends of a stroke, so the strokes of the zigzag meet
    // without sharp corners.
    image.SetCornerRadii(Round(HEART_CRACK_WIDTH * 0.5f));
}

void Style::ApplyRelationCaption(Ui::Text& text, bool like) {
    ApplyText(text, TextRole::Heading);
    text.SetColor(like ? PRIMARY_DEEP : TEXT_MUTED);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetWordWrap(true);
}

// The accent colours are a starting pair. Recolour the gradient after this call, because calling
// it again puts them back; the horizontal direction stays through a SetColors.
void Style::ApplyAnswerButton(Ui::Image& image) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(ANSWER_BUTTON_HEIGHT * 0.5f));
    Ui::Gradient& gradient = GradientOf(image);
    gradient.SetDirection(Ui::Gradient::Direction::Horizontal);
    gradient.SetColors(PRIMARY, PRIMARY_DEEP);
}

void Style::ApplyAnswerLabel(Ui::Text& text) {
    ApplyText(text, TextRole::Button);
    // Takes the button role's white but the smaller body size, 30 instead of 32, to give long
    // answers more room.
    text.SetFontSize(FONT_BODY);
    text.SetColor(TEXT_ON_PRIMARY);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetWordWrap(true);
    text.SetRichText(true);
}

void Style::ApplyAnswerBadge(Ui::Image& image) {
    image.SetColor(ANSWER_BADGE);
    image.SetCornerRadii(Round(ANSWER_BADGE_HEIGHT * 0.5f));
}

void Style::ApplyAnswerPrice(Ui::Text& text) {
    ApplyText(text, TextRole::Button);
    // The button role's white would vanish on the nearly opaque white badge, so the price is set
    // in ink.
    text.SetColor(TEXT);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
}

void Style::ApplyAnswerPlaceholder(Ui::Image& image) {
    image.SetColor(SURFACE);
    // Same radius as an answer button, 80 * 0.5 = 40, so the empty bar matches the shape of the
    // pills that take its place.
    image.SetCornerRadii(Round(ANSWER_BUTTON_HEIGHT * 0.5f));
    image.SetOutline(DIVIDER, OUTLINE_WIDTH * 2.0f);
}

void Style::ApplyOfflineClock(Ui::Text& text) {
    ApplyText(text, TextRole::Caption);
    text.SetColor(TEXT_MUTED);
    text.SetAlignment(Ui::TextAnchor::MiddleLeft);
    // Keeps the line from breaking into a second row when the space is narrow.
    text.SetWordWrap(false);
}

void Style::ApplyNameField(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii(Round(NAME_FIELD_HEIGHT * 0.5f));
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
}

// The ring and ApplyGenderDot style two separate images, with radii of 20 and 11. Showing or
// hiding the dot is up to the caller.
void Style::ApplyGenderRing(Ui::Image& image) {
    image.SetColor(SURFACE);
    image.SetCornerRadii(Round(GENDER_MARK_SIZE * 0.5f));
    image.SetOutline(TEXT_MUTED, OUTLINE_WIDTH * 2.0f);
}

void Style::ApplyGenderDot(Ui::Image& image) {
    image.SetColor(PRIMARY);
    image.SetCornerRadii(Round(GENDER_DOT_SIZE * 0.5f));
}

void Style::ApplyPortrait(Ui::Image& image, float size) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(size * 0.5f));
}

// Differs from ApplyPortrait in the size passed, not in the code: a disc showing 8 units around a
// 128-unit portrait is 144 wide, radius 72. It resets the colour to white, so a chosen portrait's
// colour must be set afterwards.
void Style::ApplyPortraitOutline(Ui::Image& image, float size) {
    image.SetColor(Ui::Color::White());
    image.SetCornerRadii(Round(size * 0.5f));
}

void Style::ApplyDateCaption(Ui::Image& image) {
    image.SetColor(DATE_CAPTION);
    image.SetCornerRadii(Round(RADIUS_BUBBLE));
}

// Takes wrapping and rich text from ApplyChatText, then sets white for the dark caption, as the
// body role's ink would be hard to read there.
void Style::ApplyDateCaptionText(Ui::Text& text) {
    ApplyChatText(text);
    text.SetColor(TEXT_ON_PRIMARY);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
}

void Style::ApplyDateOtherBubble(Ui::Image& image) {
    image.SetColor(SURFACE_MUTED);
    image.SetCornerRadii(Round(RADIUS_BUBBLE));
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
}

void Style::ApplyDateCover(Ui::Image& image) {
    image.SetColor(DATE_COVER);
    // Fading covers the whole scene, so taps have to pass through the cover to the controls under
    // it.
    image.SetRaycastTarget(false);
}

void Style::ApplyDateFurther(Ui::Image& image) {
    image.SetColor(PRIMARY);
    image.SetCornerRadii(Round(DATE_FURTHER_SIZE * 0.5f));
}

// The reward popups and the welcome popup.

void Style::ApplyRewardCount(Ui::Text& text) {
    text.SetFontSize(FONT_DISPLAY);
    text.SetColor(GEM);
}

// ---- The onboarding screen ----

void Style::ApplyOnBoardingSkip(Ui::Image& image) {
    image.SetColor(DATE_CAPTION);
    image.SetCornerRadii(Round(ONBOARDING_SKIP_HEIGHT * 0.5f));
}

void Style::ApplyOnBoardingSkipText(Ui::Text& text) {
    ApplyText(text, TextRole::Caption);
    text.SetColor(TEXT_ON_PRIMARY);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    // The caption lies on the pill, so it lets taps through to the image that should receive them.
    text.SetRaycastTarget(false);
}

// The store screen, the offer and tired-of-adverts popups, and the purchase stand-in's dialog.

void Style::ApplyGemCount(Ui::Text& text, TextRole role) {
    // The role decides just the size here; its colour is replaced by the gem colour.
    ApplyText(text, role);
    text.SetColor(GEM);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
}

void Style::ApplyOfferBanner(Ui::Image& image) {
    image.SetColor(OFFER_BANNER);
    image.SetCornerRadii(Round(RADIUS_CARD));
    image.SetOutline(PRIMARY, OUTLINE_WIDTH);
}

void Style::ApplyPurchaseDialog(Ui::Image& image) {
    image.SetColor(PURCHASE_DIALOG);
    // Uses a spacing constant as a radius, so a change of SPACE_S also changes these corners.
    image.SetCornerRadii(Round(SPACE_S));
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
}

// The deck lock and the timed rewards.

void Style::ApplyLockClock(Ui::Text& text) {
    ApplyText(text, TextRole::Display);
}

void Style::ApplyGemAmount(Ui::Text& text, float size) {
    text.SetFontSize(size);
    text.SetColor(GEM);
}

// ---- The chat-master popup and the achievement screen ----

void Style::ApplyChatMasterBand(Ui::Image& image) {
    image.SetColor(CHAT_MASTER_BAND);
    image.SetCornerRadii(Round(RADIUS_CARD));
    image.SetRaycastTarget(false);
}

// Every case sets both colour and outline, so a tile can be restyled when its state changes
// without keeping the old frame. Any value other than 0 or 1, negative ones included, gets the
// collected look. The corners are 36 * 0.75 = 27, a little tighter than a card's.
void Style::ApplyChatMasterDay(Ui::Image& image, int look) {
    image.SetCornerRadii(Round(RADIUS_CARD * 0.75f));
    image.SetRaycastTarget(false);
    switch (look) {
    case 0:
        image.SetColor(SURFACE_MUTED);
        image.SetOutline(DIVIDER, OUTLINE_WIDTH);
        break;
    case 1:
        image.SetColor(SURFACE);
        image.SetOutline(PRIMARY, CHAT_MASTER_FRAME_WIDTH);
        break;
    default:
        image.SetColor(CHAT_MASTER_COLLECTED);
        image.SetOutline(SUCCESS, OUTLINE_WIDTH);
        break;
    }
}

void Style::ApplyAchievementBlockedButton(Ui::Image& image) {
    image.SetColor(SURFACE_MUTED);
    image.SetCornerRadii(Round(ACHIEVEMENT_BUTTON_HEIGHT * 0.5f));
    image.SetOutline(DIVIDER, OUTLINE_WIDTH);
    // Not being a raycast target is what disables the pill; the muted colours alone would still
    // leave it able to take taps.
    image.SetRaycastTarget(false);
}

} // namespace Parlune::UI

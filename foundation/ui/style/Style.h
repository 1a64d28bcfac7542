#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}
namespace Ui {
class Text;
}

namespace Parlune::UI {

// A colour from 0xRRGGBB and an alpha, as design tools give them.
constexpr Ui::Color HexColor(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The look of the game, in one place: warm and modern, the feel of a dating app, legible at phone size.
// Scene builders take every colour, font size, corner radius and spacing from here, and style their
// elements with the Apply... helpers, so a change of look is a change of this file.
//
// Units are canvas units of the 720 x 1280 reference canvas, which a phone shows at about half size: a font
// size of 28 reads like 14 points on a phone. Nothing below FONT_SMALL is used for text a player must read.
class Style {
public:
    // Palette: a coral-to-rose accent over warm cream, plum ink for text.
    static constexpr Ui::Color PRIMARY = HexColor(0xFF5A6E);         // coral: calls to action, active icons
    static constexpr Ui::Color PRIMARY_DEEP = HexColor(0xE8336B);    // rose: the far end of the accent gradient
    static constexpr Ui::Color SECONDARY = HexColor(0xFF9A6B);       // apricot: the warm end of gradients
    static constexpr Ui::Color BACKGROUND = HexColor(0xFFF7F2);      // cream: screens
    static constexpr Ui::Color BACKGROUND_DEEP = HexColor(0xFFE6DE); // blush: the bottom of screen gradients
    static constexpr Ui::Color SURFACE = HexColor(0xFFFFFF);         // cards, bars, bubbles
    static constexpr Ui::Color SURFACE_MUTED = HexColor(0xF6ECE8);   // tracks, inactive chips
    static constexpr Ui::Color DIVIDER = HexColor(0xEADBD5);         // hairlines and card outlines
    static constexpr Ui::Color TEXT = HexColor(0x2D2230);            // plum ink: body and titles
    static constexpr Ui::Color TEXT_MUTED = HexColor(0x8C7A86);      // captions, hints, inactive icons
    static constexpr Ui::Color TEXT_ON_PRIMARY = HexColor(0xFFFFFF);
    static constexpr Ui::Color GEM = HexColor(0xFFC247); // the currency
    static constexpr Ui::Color SUCCESS = HexColor(0x35C28B);
    static constexpr Ui::Color WARNING = HexColor(0xF5A623);
    static constexpr Ui::Color OVERLAY = HexColor(0x2D2230, 0.55f);    // behind popups
    static constexpr Ui::Color PHOTO_VEIL = HexColor(0x2D2230, 0.28f); // over a locked, blurred photo
    static constexpr Ui::Color WINDOW_BARS = HexColor(0x241A26);       // the desktop window beside the portrait screen

    // Fonts: the DejaVu Sans faces (Debian's fonts-dejavu-core), regular for body text and bold for titles,
    // buttons and badges (bold is asked for with <b> in the text, see Bold()).
    static constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* FONT_REGULAR = "DejaVuSans.ttf";
    static constexpr const char* FONT_BOLD = "DejaVuSans-Bold.ttf";
    static constexpr const char* FONT_ITALIC = "DejaVuSans-Oblique.ttf";
    static constexpr const char* FONT_BOLD_ITALIC = "DejaVuSans-BoldOblique.ttf";

    // Font sizes.
    static constexpr float FONT_DISPLAY = 64.0f; // the game's name, big numbers
    static constexpr float FONT_TITLE = 44.0f;   // screen and popup titles
    static constexpr float FONT_HEADING = 36.0f; // names on cards, section heads
    static constexpr float FONT_BODY = 30.0f;    // chat lines, descriptions
    static constexpr float FONT_BUTTON = 32.0f;  // button captions
    static constexpr float FONT_CAPTION = 26.0f; // hints, times, status lines
    static constexpr float FONT_SMALL = 22.0f;   // badges and the bottom bar's labels

    // Corner radii.
    static constexpr float RADIUS_CARD = 36.0f;   // profile cards, panels, popups
    static constexpr float RADIUS_BUTTON = 48.0f; // a BUTTON_HEIGHT button is a pill
    static constexpr float RADIUS_BUBBLE = 30.0f; // chat bubbles
    static constexpr float RADIUS_TRACK = 12.0f;  // progress bars (a PROGRESS_HEIGHT bar is a pill)
    static constexpr float RADIUS_BAR = 40.0f;    // the bottom bar's upper corners

    // Spacing.
    static constexpr float SPACE_XS = 8.0f;
    static constexpr float SPACE_S = 16.0f;
    static constexpr float SPACE_M = 24.0f;
    static constexpr float SPACE_L = 40.0f;
    static constexpr float SPACE_XL = 64.0f;
    static constexpr float SCREEN_MARGIN = 48.0f; // from the screen's sides to its content

    // Sizes of recurring elements.
    static constexpr float BUTTON_HEIGHT = 96.0f;
    static constexpr float BUTTON_WIDTH = 520.0f;
    static constexpr float PROGRESS_WIDTH = 520.0f;
    static constexpr float PROGRESS_HEIGHT = 24.0f;
    static constexpr float BOTTOM_BAR_HEIGHT = 132.0f;
    static constexpr float BAR_ICON_SIZE = 64.0f;
    static constexpr float BADGE_SIZE = 40.0f;
    static constexpr float OUTLINE_WIDTH = 2.0f;
    static constexpr float POPUP_WIDTH = 600.0f;          // the centred message popups
    static constexpr float POPUP_HEIGHT = 400.0f;         // (the same)
    static constexpr float SHEET_HEIGHT = 640.0f;         // a panel that slides up from the bottom edge
    static constexpr float AVATAR_SMALL_SIZE = 168.0f;    // a character's round avatar on a panel
    static constexpr float AVATAR_FRAME_WIDTH = 4.0f;     // the coral ring around it
    static constexpr float CLOSE_BUTTON_SIZE = 64.0f;     // a close cross in a panel's corner
    static constexpr float COUNTDOWN_RING_SIZE = 72.0f;   // a countdown's ring
    static constexpr float COUNTDOWN_TEXT_WIDTH = 160.0f; // "00:00:00" in FONT_CAPTION
    static constexpr float GALLERY_PHOTO_WIDTH = 576.0f;  // the gallery's large photo (3:4, as the photos)
    static constexpr float GALLERY_PHOTO_HEIGHT = 768.0f; // (the same)
    static constexpr float GALLERY_THUMB_WIDTH = 108.0f;  // a thumbnail (3:4) in its 148-unit cell of the strip
    static constexpr float GALLERY_THUMB_HEIGHT = 144.0f; // (the same)
    static constexpr float GALLERY_STRIP_HEIGHT = 168.0f; // the strip across its cells
    static constexpr float RADIUS_PHOTO = 24.0f;          // photos and thumbnails
    static constexpr float SELECTION_WIDTH = 4.0f;        // the coral frame of the selected thumbnail
    static constexpr float LOCK_ICON_SIZE = 96.0f;        // the lock on a locked photo
    static constexpr float LOCK_ICON_SMALL_SIZE = 44.0f;  // the lock on a locked thumbnail
    static constexpr float PRICE_PILL_WIDTH = 200.0f;     // the gem price under the lock
    static constexpr float PRICE_PILL_HEIGHT = 72.0f;     // (the same)
    static constexpr float PRICE_GEM_SIZE = 44.0f;        // the gem icon in it
    static constexpr float BACK_BUTTON_SIZE = 64.0f;      // a back arrow in a screen's upper-left corner

    // The swipe deck: a 4:5 profile card (the avatars' shape), the background card smaller and raised so its
    // top peeks out behind the front one, the round answer buttons under the deck, the hashtag chips.
    static constexpr float CARD_WIDTH = 600.0f;
    static constexpr float CARD_HEIGHT = 750.0f;
    static constexpr float CARD_BACK_SCALE = 0.94f;
    static constexpr float CARD_PEEK = 48.0f;          // how far the background card sits above the front one
    static constexpr float CARD_SHADE_HEIGHT = 330.0f; // the dark band under the name and the hashtags
    static constexpr float SWIPE_BUTTON_SIZE = 128.0f;
    static constexpr float SWIPE_ICON_SIZE = 64.0f;
    static constexpr float SWIPE_BUTTON_GAP = 96.0f; // between the two buttons
    static constexpr float HASHTAG_HEIGHT = 48.0f;
    static constexpr float STAMP_ANGLE = 15.0f; // the stamps' tilt, degrees
    static constexpr float SPINNER_SIZE = 72.0f;
    static constexpr Ui::Color STAMP_LIKE = SUCCESS;
    static constexpr Ui::Color STAMP_NOPE = PRIMARY;
    static constexpr Ui::Color CARD_SHADE = HexColor(0x1E1420, 0.82f); // the bottom of the band
    static constexpr Ui::Color HASHTAG = HexColor(0xFFFFFF, 0.24f);
    static constexpr Ui::Color HINT = HexColor(0x2D2230, 0.72f);

    // The colour sets a character gets when it is matched, handed out in turn: the two ends of its gradient
    // and its outline.
    struct MatchColors {
        Ui::Color ColorA, ColorB, Outline;
    };
    static constexpr MatchColors MATCH_COLORS[] = {
        {PRIMARY, PRIMARY_DEEP, PRIMARY_DEEP},
        {SECONDARY, PRIMARY, SECONDARY},
        {HexColor(0xB07CFF), HexColor(0x7B5CFF), HexColor(0x7B5CFF)}, // lilac to violet
        {HexColor(0x4FC3C8), HexColor(0x3A8DDE), HexColor(0x3A8DDE)}, // teal to sky
    };

    // A face-down card of the secret-like screen (the card pictures' own proportions), three to a row.
    static constexpr float SECRET_CARD_WIDTH = 192.0f;
    static constexpr float SECRET_CARD_HEIGHT = 272.0f;
    static constexpr float SECRET_CARD_HEART_SIZE = 36.0f; // the heart in a card back's corner

    // The chat history: bubbles beside the character's small avatar (left) or on the right for the player,
    // each with one sharp corner where its tail would be; the list sits between the chat's header and its
    // answers.
    static constexpr float CHAT_HEADER_HEIGHT = 160.0f;   // above the history: the character's header
    static constexpr float CHAT_ANSWERS_HEIGHT = 300.0f;  // below it: the answers
    static constexpr float CHAT_AVATAR_SIZE = 72.0f;      // the round avatar beside a character's bubble
    static constexpr float CHAT_BUBBLE_PADDING_X = 28.0f; // text to bubble edge
    static constexpr float CHAT_BUBBLE_PADDING_Y = 18.0f;
    static constexpr float CHAT_ROW_GAP = 140.0f;      // the free side of a row: no bubble spans the screen
    static constexpr float CHAT_PHOTO_WIDTH = 288.0f;  // a photo bubble (3:4, as the photos)
    static constexpr float CHAT_PHOTO_HEIGHT = 384.0f; // (the same)
    static constexpr float RADIUS_BUBBLE_TAIL = 8.0f;  // the corner nearest the speaker
    static constexpr Ui::CornerRadii NPC_BUBBLE_RADII = {RADIUS_BUBBLE, RADIUS_BUBBLE, RADIUS_BUBBLE,
                                                         RADIUS_BUBBLE_TAIL};
    static constexpr Ui::CornerRadii PLAYER_BUBBLE_RADII = {RADIUS_BUBBLE, RADIUS_BUBBLE, RADIUS_BUBBLE_TAIL,
                                                            RADIUS_BUBBLE};
    static constexpr Ui::Color NPC_BUBBLE_TEXT = TEXT; // dark text on the character's white bubbles
    static constexpr float TYPING_DOTS_STEP = 0.4f;    // seconds between the typing dots' frames

    // The advert on screen: a card over a near-black veil that hides the game, its countdown big in coral, a
    // round white close button in the screen's upper-right corner.
    static constexpr Ui::Color ADVERT_BACKDROP = HexColor(0x1E1420, 0.96f);
    static constexpr float ADVERT_CARD_WIDTH = 600.0f;
    static constexpr float ADVERT_CARD_HEIGHT = 400.0f; // the title, two lines of text and the countdown
    static constexpr float ADVERT_CLOSE_SIZE = 88.0f;   // the white disc around the close cross

    // The match screen, the match list and a character's profile. The match screen shows the new match's card
    // avatar (4:5, as on the deck) under the title and hearts rising from the bottom edge; the list's new matches
    // are round avatars in their countdown rings, its chats white cards with the avatar in the character's
    // gradient ring and the relation ring around that.
    static constexpr float MATCH_AVATAR_WIDTH = 480.0f;
    static constexpr float MATCH_AVATAR_HEIGHT = 600.0f;
    static constexpr float MATCH_HEART_SIZE = 72.0f;
    static constexpr float MATCH_LIST_HEADER_HEIGHT = 128.0f; // the list's title row
    static constexpr float NEW_MATCH_AVATAR_SIZE = 96.0f;     // inside its countdown ring
    static constexpr float NEW_MATCH_RING_WIDTH = 6.0f;
    static constexpr float CHAT_CELL_AVATAR_SIZE = 120.0f; // inside its two rings
    static constexpr float CHAT_CELL_RING_WIDTH = 8.0f;    // each ring: the gradient outline, the relation ring
    static constexpr float ONLINE_BADGE_SIZE = 30.0f;      // the dot at an avatar's lower right
    static constexpr float UNREAD_DOT_SIZE = 24.0f;
    static constexpr float GALLERY_BUTTON_SIZE = 64.0f;
    static constexpr float PROFILE_CARD_WIDTH = 560.0f; // the profile's card avatar (4:5)
    static constexpr float PROFILE_CARD_HEIGHT = 700.0f;
    static constexpr Ui::Color ONLINE = SUCCESS;
    static constexpr Ui::Color OFFLINE = HexColor(0xB9AAB3);
    static constexpr Ui::Color RELATION_RING = GEM; // the progress to the next heart
    static constexpr Ui::Color MATCH_TITLE = PRIMARY_DEEP;

    // An online (green) or offline (grey) dot, ringed in white so it reads on the avatar.
    static void ApplyOnlineBadge(Ui::Image& image, bool online);
    // The relation ring of a chat's avatar: gold, filling clockwise from the top.
    static void ApplyRelationRing(Ui::Image& image);

    // The chat's header and what plays over the chat: the header's avatar, name and relation bar with a soft
    // edge under it; the like and dislike hearts over the history; the cards that slide up after a chapter
    // ends and rest above the answers.
    static constexpr float CHAT_HEADER_AVATAR_SIZE = 104.0f;
    static constexpr float CHAT_HEADER_BACK_SIZE = 56.0f; // the back arrow at the header's left edge
    static constexpr float CHAT_HEADER_AVATAR_LEFT = SPACE_XS + CHAT_HEADER_BACK_SIZE + SPACE_XS;
    static constexpr float CHAT_HEADER_COLUMN_LEFT = CHAT_HEADER_AVATAR_LEFT + CHAT_HEADER_AVATAR_SIZE + SPACE_S;
    static constexpr float CHAT_HEADER_SHADE_HEIGHT = 14.0f;
    static constexpr Ui::Color CHAT_HEADER_SHADE = HexColor(0x2D2230, 0.12f); // fading to nothing downwards
    static constexpr float RELATION_BAR_WIDTH = 260.0f;
    static constexpr float RELATION_BAR_HEIGHT = 18.0f; // a pill
    static constexpr float RELATION_HEARTS_SIZE = 44.0f;
    static constexpr float RELATION_HEART_SIZE = 280.0f;                   // the like / dislike heart over the history
    static constexpr Ui::Color DISLIKE_HEART = HexColor(0x8C7A86);         // the outline heart and its crack, muted
    static constexpr float HEART_CRACK_WIDTH = 10.0f;                      // the zigzag across the dislike heart
    static constexpr float HEART_CRACK_LENGTH = 72.0f;                     // (each of its three strokes)
    static constexpr float FOLLOW_UP_CARD_WIDTH = 720.0f - 2.0f * SPACE_M; // of the 720-unit-wide canvas
    static constexpr float FOLLOW_UP_ADVICE_HEIGHT = 500.0f;
    static constexpr float FOLLOW_UP_NEXT_CHAT_HEIGHT = 340.0f;
    static constexpr float FOLLOW_UP_NEXT_SWIPE_HEIGHT = 290.0f;
    static constexpr float NEXT_CHAT_AVATAR_SIZE = 144.0f;
    static constexpr float NEXT_CHAT_AVATAR_GAP = 48.0f;

    // The chat's answers and header: answer buttons stacked in the answers strip, in the character's gradient
    // (a date answer in the date gradient) with a gem badge when paid; the empty answer bar with its send arrow
    // while nothing can be answered; the offline line and the two round buttons of the header.
    static constexpr float CHAT_HEADER_BUTTON_SIZE = 80.0f; // minus one hour, unmatch
    static constexpr float ANSWER_BUTTON_WIDTH = 640.0f;
    static constexpr float ANSWER_BUTTON_HEIGHT = 80.0f;
    static constexpr float ANSWER_BUTTON_GAP = 12.0f;
    static constexpr float ANSWER_LABEL_INSET = 60.0f;  // the label's left edge; it is centred when alone
    static constexpr float ANSWER_BADGE_WIDTH = 120.0f; // the gem badge of a paid answer
    static constexpr float ANSWER_BADGE_HEIGHT = 52.0f;
    static constexpr float ANSWER_BADGE_GEM_SIZE = 36.0f;
    static constexpr float SEND_ARROW_SIZE = 56.0f;
    static constexpr Ui::Color DATE_GRADIENT_A = HexColor(0xFF6FB5); // pink: the date answer's gradient
    static constexpr Ui::Color DATE_GRADIENT_B = HexColor(0x9B5CFF); // to violet
    static constexpr Ui::Color ANSWER_BADGE = HexColor(0xFFFFFF, 0.92f);

    // The player's own screens: the login's name field and its two gender marks (a ring, filled while
    // chosen), the confirm text pale on the pill until something is typed; the portrait grid, four round
    // choices to a row, each on a disc that is its outline (white, coral when chosen); the profile's big
    // portrait; the player's small portrait in the swipe screen's header.
    static constexpr float NAME_FIELD_WIDTH = BUTTON_WIDTH;
    static constexpr float NAME_FIELD_HEIGHT = BUTTON_HEIGHT;
    static constexpr float GENDER_BUTTON_WIDTH = 240.0f;
    static constexpr float GENDER_BUTTON_HEIGHT = 80.0f;
    static constexpr float GENDER_MARK_SIZE = 40.0f;
    static constexpr float GENDER_DOT_SIZE = 22.0f;
    static constexpr Ui::Color CONFIRM_TEXT_IDLE = HexColor(0xFFFFFF, 0.6f);
    static constexpr int PORTRAIT_COLUMNS = 4;
    static constexpr float PORTRAIT_CHOICE_SIZE = 128.0f;
    static constexpr float PORTRAIT_OUTLINE_WIDTH = 8.0f; // the disc shows this far around the portrait
    static constexpr float PORTRAIT_CHOICE_GAP = 24.0f;
    static constexpr Ui::Color PORTRAIT_SELECTED = PRIMARY;
    static constexpr float PROFILE_PORTRAIT_SIZE = 320.0f;
    static constexpr float HEADER_PORTRAIT_SIZE = 72.0f;

    // The login's name field: a white pill with a hairline outline.
    static void ApplyNameField(Ui::Image& image);
    // A gender mark: the muted ring, and the coral dot inside it while it is chosen.
    static void ApplyGenderRing(Ui::Image& image);
    static void ApplyGenderDot(Ui::Image& image);
    // A round portrait of that diameter, and the disc behind a portrait choice (its outline, white).
    static void ApplyPortrait(Ui::Image& image, float size);
    static void ApplyPortraitOutline(Ui::Image& image, float size);

    // The date: the background edge to edge and the character's sprite standing on the bottom edge; her bubble
    // white beside her head, the player's on the right in her gradient, the narrator a dark caption across the
    // top, anyone else in a muted bubble; the two choices as pills at the bottom (a paid one with the chat's gem
    // badge), the round Further arrow at the lower right; fades through black; the loading spinner centred.
    static constexpr float DATE_SPRITE_WIDTH = 480.0f; // the character sprites' own size
    static constexpr float DATE_SPRITE_HEIGHT = 1040.0f;
    static constexpr float DATE_BUBBLE_WIDTH = 520.0f;
    static constexpr float DATE_NPC_BUBBLE_TOP = 150.0f;       // from the top edge, beside her head
    static constexpr float DATE_PLAYER_BUBBLE_BOTTOM = 420.0f; // from the bottom edge, above the choices
    static constexpr float DATE_CAPTION_WIDTH = 720.0f - 2.0f * SCREEN_MARGIN;
    static constexpr float DATE_CAPTION_TOP = SCREEN_MARGIN;
    static constexpr float DATE_CHOICE_WIDTH = 640.0f;
    static constexpr float DATE_CHOICE_HEIGHT = 96.0f;
    static constexpr float DATE_CHOICE_GAP = 16.0f;
    static constexpr float DATE_CHOICE_LABEL_INSET = 60.0f; // a free label (520 wide) is centred in the pill
    static constexpr float DATE_FURTHER_SIZE = 104.0f;
    static constexpr float DATE_FURTHER_ICON_SIZE = 52.0f;
    static constexpr Ui::Color DATE_COVER = HexColor(0x000000);
    static constexpr Ui::Color DATE_CAPTION = HexColor(0x1E1420, 0.78f);

    // The narrator's caption: a dark translucent card, its text white and centred.
    static void ApplyDateCaption(Ui::Image& image);
    static void ApplyDateCaptionText(Ui::Text& text);
    // The bubble of anyone but the character and the player: muted, with a hairline outline.
    static void ApplyDateOtherBubble(Ui::Image& image);
    // The black cover the date fades through; it never catches a tap.
    static void ApplyDateCover(Ui::Image& image);
    // The round Further button: a coral disc (its arrow white).
    static void ApplyDateFurther(Ui::Image& image);

    // Roles of text, each with its size and colour.
    enum class TextRole { Display, Title, Heading, Body, Button, Caption, Small };

    // Sets the font size and colour of the role (the text and its alignment stay).
    static void ApplyText(Ui::Text& text, TextRole role);
    // The text set in the bold face.
    static std::string Bold(std::string_view text);

    // A full-screen background: cream fading to blush downwards (adds the Gradient when missing).
    static void ApplyBackground(Ui::Image& image);
    // A white card with round corners and a hairline outline.
    static void ApplyCard(Ui::Image& image);
    // The main call to action: a coral-to-rose pill (adds the Gradient when missing).
    static void ApplyPrimaryButton(Ui::Image& image);
    // A quiet button: white pill with a coral outline.
    static void ApplySecondaryButton(Ui::Image& image);
    // A progress bar: the muted track under it, and the coral fill that grows from the left.
    static void ApplyProgressTrack(Ui::Image& image);
    static void ApplyProgressFill(Ui::Image& image);
    // The bottom navigation bar: white, upper corners round, a hairline along its edge.
    static void ApplyBottomBar(Ui::Image& image);
    // A bar icon, coral while its screen is shown, muted otherwise.
    static void ApplyBarIcon(Ui::Image& image, bool active);
    // A round notification badge in the accent colour (its count in white, FONT_SMALL bold).
    static void ApplyBadge(Ui::Image& image);

    // The dimmed screen behind a popup; it also catches the taps meant for what lies under it.
    static void ApplyOverlay(Ui::Image& image);
    // A white panel rising from the bottom edge: upper corners round, a hairline along its edge.
    static void ApplySheet(Ui::Image& image);
    // A round avatar of that diameter in a thin coral ring.
    static void ApplyAvatarFrame(Ui::Image& image, float size);
    // A close cross: the icon in muted ink.
    static void ApplyCloseIcon(Ui::Image& image);
    // A countdown ring: coral, emptying clockwise from the top as the time runs.
    static void ApplyCountdownRing(Ui::Image& image);
    // The picture of a profile card, edge to edge with the card's round corners.
    static void ApplyCardAvatar(Ui::Image& image);
    // The band that darkens a card's lower part, clear at its top (adds the Gradient when missing).
    static void ApplyCardShade(Ui::Image& image);
    // Texts on a card's picture: white, in their role's size.
    static void ApplyCardText(Ui::Text& text, TextRole role);
    // A hashtag chip: a light translucent pill over the card's picture.
    static void ApplyHashTag(Ui::Image& image);
    // A LIKE or NOPE stamp: big bold letters in its colour, hidden (alpha 0) until a drag shows it.
    static void ApplyStamp(Ui::Text& text, bool like);
    // A round answer button under the deck: white with a hairline outline.
    static void ApplyRoundButton(Ui::Image& image);
    // The loading spinner: three quarters of a coral disc, turned while it waits.
    static void ApplySpinner(Ui::Image& image);
    // The first-start hint over the deck: a dark translucent pill.
    static void ApplyHint(Ui::Image& image);

    // A photo or thumbnail: drawn as it is, corners RADIUS_PHOTO.
    static void ApplyPhoto(Ui::Image& image);
    // The cover of a locked photo: the photo drawn blurred, corners RADIUS_PHOTO.
    static void ApplyBlurredPhoto(Ui::Image& image);
    // The plum veil over a blurred photo, so the lock and the price read on any picture.
    static void ApplyPhotoVeil(Ui::Image& image);
    // The frame of the selected thumbnail: a coral outline, nothing filled.
    static void ApplySelectionOutline(Ui::Image& image);
    // A lock icon in white on a veiled photo.
    static void ApplyLockIcon(Ui::Image& image);
    // The white pill that holds a gem price (its text in plum, FONT_HEADING bold).
    static void ApplyPricePill(Ui::Image& image);
    // A back arrow in plum ink.
    static void ApplyBackIcon(Ui::Image& image);

    // A chat bubble: white, tinted by its gradient (the player's bubbles in the character's colours).
    static void ApplyChatBubble(Ui::Image& image);
    // The text of a chat bubble (its colour is the row's: dark for the character, white for the player).
    static void ApplyChatText(Ui::Text& text);
    // The typing dots of a character's bubble: large muted dots.
    static void ApplyTypingDots(Ui::Text& text);
    // The chat's header strip: plain white.
    static void ApplyChatHeader(Ui::Image& image);
    // An answer button: a rounded pill whose gradient the chat view colours; its label in white.
    static void ApplyAnswerButton(Ui::Image& image);
    static void ApplyAnswerLabel(Ui::Text& text);
    // The gem badge of a paid answer and its number.
    static void ApplyAnswerBadge(Ui::Image& image);
    static void ApplyAnswerPrice(Ui::Text& text);
    // The empty answer bar, like an input field.
    static void ApplyAnswerPlaceholder(Ui::Image& image);
    // The offline line of the header.
    static void ApplyOfflineClock(Ui::Text& text);

    // The veil behind an advert: nearly opaque, and it catches every tap meant for the game under it.
    static void ApplyAdvertBackdrop(Ui::Image& image);
    // The advert's countdown: FONT_DISPLAY digits in coral.
    static void ApplyAdvertSeconds(Ui::Text& text);
    // The white disc of the advert's close button.
    static void ApplyAdvertCloseButton(Ui::Image& image);

    // The soft edge under the header (adds the Gradient when missing).
    static void ApplyChatHeaderShade(Ui::Image& image);
    // The relation bar: a blush track and the apricot-to-coral fill over it, both pills.
    static void ApplyRelationTrack(Ui::Image& image);
    static void ApplyRelationFill(Ui::Image& image);
    // The big heart of the like animation (coral) or of the dislike one (dimmed), and the crack across the latter.
    static void ApplyRelationHeart(Ui::Image& image, bool like);
    static void ApplyHeartCrack(Ui::Image& image);
    // A caption over the chat under the like / dislike heart: heading size, bold, centred.
    static void ApplyRelationCaption(Ui::Text& text, bool like);

    // Every corner the same radius.
    static constexpr Ui::CornerRadii Round(float radius) { return {radius, radius, radius, radius}; }

    // The reward popups and the welcome popup: a card rising to just above the centre, a gift over the title, the
    // gems paid as a big GEM-coloured count beside the gem icon, the buttons under it.
    static constexpr float REWARD_POPUP_WIDTH = 600.0f;
    static constexpr float REWARD_POPUP_HEIGHT = 582.0f;
    static constexpr float REWARD_POPUP_HEIGHT_TWO_BUTTONS = 702.0f; // with get-more under collect
    static constexpr float REWARD_GIFT_SIZE = 180.0f;
    static constexpr float REWARD_GEM_SIZE = 72.0f;
    static constexpr float REWARD_COUNT_WIDTH = 200.0f;
    // The big count of gems a reward popup pays.
    static void ApplyRewardCount(Ui::Text& text);

    // ---- The onboarding screen ----
    // The player's bubble and the choices of the onboarding: the game's own violet pair, whatever colours the
    // characters wear.
    static constexpr Ui::Color ONBOARDING_PLAYER_A{0.662f, 0.49f, 1.0f, 1.0f};
    static constexpr Ui::Color ONBOARDING_PLAYER_B{0.45f, 0.427f, 1.0f, 1.0f};
    // The tap hint over the Further button: standing on the bottom edge, moved left of the button's centre so that
    // the fingertip rests inside the button's left edge and the arrow stays in sight.
    static constexpr float ONBOARDING_HAND_SIZE = 128.0f;
    static constexpr float ONBOARDING_HAND_SHIFT = 40.0f;
    // The skip pill in the lower-left corner, on the Further button's row, clear of the bubbles and choices.
    static constexpr float ONBOARDING_SKIP_WIDTH = 160.0f;
    static constexpr float ONBOARDING_SKIP_HEIGHT = 64.0f;
    static constexpr float ONBOARDING_FURTHER_PULSE_PAUSE = 0.4f;
    // The skip pill: the caption's veil, a white small caption.
    static void ApplyOnBoardingSkip(Ui::Image& image);
    static void ApplyOnBoardingSkipText(Ui::Text& text);

    // The store screen, the offer and tired-of-adverts popups, and the purchase stand-in's dialog.
    static constexpr float STORE_HEADER_HEIGHT = 260.0f; // above the scrolling content
    static constexpr float STORE_PORTRAIT_SIZE = 112.0f; // the player's portrait in the header
    static constexpr float STORE_LINK_SIZE = 72.0f;      // the round achievement link
    static constexpr float STORE_OFFER_HEIGHT = 192.0f;  // a one-time offer banner
    static constexpr float STORE_PACK_HEIGHT = 208.0f;   // a gem pack card
    static constexpr float STORE_NO_ADS_HEIGHT = 96.0f;  // the remove-adverts button
    static constexpr float STORE_GAP = 16.0f;
    static constexpr float STORE_GEM_ICON_SIZE = 56.0f;
    static constexpr float STORE_PRICE_HEIGHT = 56.0f; // the price pill of a pack or banner
    static constexpr float OFFER_POPUP_WIDTH = 600.0f;
    static constexpr float OFFER_POPUP_HEIGHT = 600.0f;
    static constexpr float OFFER_GEM_ICON_SIZE = 144.0f;
    static constexpr float POPUP_SCALE_SECONDS = 0.3f;               // the offer popups' scale in and out
    static constexpr Ui::Color OFFER_BANNER = HexColor(0xFFE9EC);    // a blush card: offered once only
    static constexpr Ui::Color PURCHASE_DIALOG = HexColor(0xF4F1F3); // the stand-in's own, plain dialog
    // A gem count in the currency's colour.
    static void ApplyGemCount(Ui::Text& text, TextRole role);
    // A one-time offer's card.
    static void ApplyOfferBanner(Ui::Image& image);
    // The purchase stand-in's dialog: a plain grey card that does not look like the game.
    static void ApplyPurchaseDialog(Ui::Image& image);

    // The deck lock and the timed rewards: the lock's card over the veil on the swipe screen (lock icon, clock,
    // the gem price, the pay pill and two quiet buttons); the out-of-profiles card, the deck's size; the store's two
    // banners, each a card row with its icon, its gem reward and either a pill button or the countdown.
    static constexpr float DECK_LOCK_CARD_WIDTH = 600.0f;
    static constexpr float DECK_LOCK_CARD_HEIGHT = 720.0f;
    static constexpr float DECK_LOCK_ICON_SIZE = 96.0f;
    static constexpr float DECK_LOCK_BUTTON_GAP = 20.0f;
    static constexpr float BANNER_HEIGHT = 150.0f;
    static constexpr float BANNER_GAP = 16.0f;
    // The store's room above its packs for the two banners, stacked.
    static constexpr float STORE_BANNERS_HEIGHT = 2.0f * BANNER_HEIGHT + BANNER_GAP;
    static constexpr float BANNER_ICON_SIZE = 80.0f;
    static constexpr float BANNER_GEM_SIZE = 40.0f;
    static constexpr float BANNER_BUTTON_WIDTH = 220.0f;
    static constexpr float BANNER_BUTTON_HEIGHT = 80.0f;
    static constexpr float BANNER_BELL_SIZE = 56.0f;

    // The lock's countdown: display-sized digits in ink.
    static void ApplyLockClock(Ui::Text& text);
    // A gem amount (a price or a reward): bold, in the currency's colour, at that size.
    static void ApplyGemAmount(Ui::Text& text, float size);

    // The consent question and the rating card: centred cards over the OVERLAY veil.
    static constexpr float CONSENT_CARD_WIDTH = 600.0f;
    static constexpr float CONSENT_CARD_HEIGHT = 580.0f;
    static constexpr float RATING_CARD_HEIGHT = 420.0f;

    // The developer scene (developer builds): its title bar and the recycling list's test strip at the bottom.
    static constexpr float DEVELOPER_TITLE_HEIGHT = 120.0f;
    static constexpr float DEVELOPER_TEST_LIST_HEIGHT = 200.0f;

    // The chat-master popup and the achievement screen. The popup: a sheet rising from the bottom edge over the
    // veil, a plum band at its top holding the title, the header and the countdown (the countdown's yellow and
    // green are the challenge's own), and six day tiles in two rows of three: locked (muted, a small lock),
    // collectable (white with a coral frame) and collected (pale green). The achievement screen: a title row,
    // then one card per achievement, the trophy marking open levels, the collect pill on the right over its
    // muted, disabled form.
    static constexpr float CHAT_MASTER_SHEET_HEIGHT = 900.0f;
    static constexpr float CHAT_MASTER_BAND_HEIGHT = 280.0f;
    static constexpr float CHAT_MASTER_DAY_WIDTH = 192.0f;
    static constexpr float CHAT_MASTER_DAY_HEIGHT = 210.0f;
    static constexpr float CHAT_MASTER_DAY_GAP = 24.0f;
    static constexpr float CHAT_MASTER_GEM_SIZE = 40.0f;
    static constexpr float CHAT_MASTER_LOCK_SIZE = 36.0f;
    static constexpr float CHAT_MASTER_FRAME_WIDTH = 4.0f;
    static constexpr Ui::Color CHAT_MASTER_BAND = TEXT;
    static constexpr Ui::Color CHAT_MASTER_COLLECTED = HexColor(0xDDF4EA);
    static constexpr float ACHIEVEMENT_HEADER_HEIGHT = 128.0f;
    static constexpr float ACHIEVEMENT_ROW_INSET = 8.0f; // between the cards of two rows, half on each
    static constexpr float ACHIEVEMENT_ICON_SIZE = 56.0f;
    static constexpr float ACHIEVEMENT_BUTTON_WIDTH = 190.0f;
    static constexpr float ACHIEVEMENT_BUTTON_HEIGHT = 60.0f;

    // The plum band of the chat-master popup.
    static void ApplyChatMasterBand(Ui::Image& image);
    // A day tile in one of its three looks (0 locked, 1 collectable, 2 collected).
    static void ApplyChatMasterDay(Ui::Image& image, int look);
    // The disabled form of an achievement's collect pill: muted, never tapped.
    static void ApplyAchievementBlockedButton(Ui::Image& image);
};

} // namespace Parlune::UI

/*
 * Builds the object trees of three screens (new match, match list, character profile) in code and
 * hands each screen pointers to the parts it drives. Each builder looks up its screen, creates
 * children back to front, wires the buttons, and finishes by passing the collected parts on; a
 * missing screen is logged and skipped without stopping the others. List cells are not built here
 * directly: the two cell builders go to the recycling lists as templates, and their views fill in
 * the data later. Text and pictures that depend on a character therefore start empty, and parts
 * that depend on state start hidden. The character data arrives as shared pointers that end up
 * with the screens and the profile's description view.
 */
#include "app/scenes/MainSceneMatches.h"

#include "app/scenes/HashTagRow.h"
#include "app/scenes/MainScenePopups.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/cards/NpcTag.h"
#include "characters/gallery/NavigationTracker.h"
#include "characters/matches/ActiveChatCellView.h"
#include "characters/matches/ActiveChatScrollView.h"
#include "characters/matches/LastPhrase.h"
#include "characters/matches/MatchListScreen.h"
#include "characters/matches/MatchScreen.h"
#include "characters/matches/MatchScreenHearts.h"
#include "characters/matches/NewChatCellView.h"
#include "characters/matches/NewChatScrollView.h"
#include "characters/profile/DescriptionView.h"
#include "characters/profile/NpcProfileScreen.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/ProceduralImageTimeProgress.h"
#include "foundation/ui/widgets/ScaleAnimation.h"
#include "foundation/ui/widgets/TextTimeProgressView.h"
#include "foundation/ui/widgets/TimerView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;
using SceneLayout::Placed;
using SceneLayout::Stretch;

using Screens::GameScreenId;
using UI::Style;

constexpr const char* HEART_SPRITE = "HeartFull";
constexpr const char* CLOSE_SPRITE = "ButtonClose";
constexpr const char* BACK_SPRITE = "ButtonBack";
constexpr const char* GALLERY_SPRITE = "ButtonGallery";
constexpr const char* SECRET_SPRITE = "SecretCardBack";
// Each cell key serves twice, as the key of the list's CellTemplate and as the name its builder
// gives the cell, so both uses must keep sharing one constant.
constexpr const char* NEW_CHAT_CELL_KEY = "NewChatCell";
constexpr const char* ACTIVE_CHAT_CELL_KEY = "ActiveChatCell";
// Seconds between two pulses of the match screen's button.
constexpr float MATCH_PULSE_PAUSE = 0.4f;

// The match screen: the card's centre above the screen's centre, the title over it, the button under it.
constexpr float MATCH_CARD_Y = 60.0f;
// Top and bottom are measured from the screen's centre with y growing upwards. Were the avatar 400
// high, its edges would lie at 60 + 200 = 260 and 60 - 200 = -140; the title, hint and button are
// stacked from these two values.
constexpr float MATCH_CARD_TOP = MATCH_CARD_Y + Style::MATCH_AVATAR_HEIGHT * 0.5f;
constexpr float MATCH_CARD_BOTTOM = MATCH_CARD_Y - Style::MATCH_AVATAR_HEIGHT * 0.5f;
// The list's parts: the caption over the new matches, a new-match tile's rows.
constexpr float SECTION_CAPTION_HEIGHT = 48.0f;
// A diameter, so the ring's width counts once on each side of the avatar.
constexpr float NEW_MATCH_RING = Style::NEW_MATCH_AVATAR_SIZE + 2.0f * Style::NEW_MATCH_RING_WIDTH;
constexpr float NEW_MATCH_NAME_HEIGHT = 64.0f; // two lines of small text
constexpr float NEW_MATCH_TIME_HEIGHT = 32.0f;
// An active chat's avatar, from the inside out: the picture, the gradient ring, the outline, a white gap and
// the relation ring.
constexpr float CHAT_GRADIENT = Style::CHAT_CELL_AVATAR_SIZE + Style::CHAT_CELL_RING_WIDTH;
// From here outwards each step adds its width twice, once per side. The gradient's step above adds
// the ring width once, so only half of it shows on each side of the picture.
constexpr float CHAT_OUTLINE = CHAT_GRADIENT + Style::OUTLINE_WIDTH * 2.0f;
constexpr float CHAT_GAP = CHAT_OUTLINE + Style::OUTLINE_WIDTH * 2.0f;
constexpr float CHAT_RING = CHAT_GAP + Style::CHAT_CELL_RING_WIDTH * 2.0f;
// The text starts after the card's margin, the whole avatar with its rings, and one more margin. A
// change to any ring width moves it along.
constexpr float CHAT_TEXT_LEFT = Style::SPACE_M + CHAT_RING + Style::SPACE_M;
// Keeps the last phrase clear of the gallery button, which sits one SPACE_M in from the card's
// right edge.
constexpr float CHAT_TEXT_RIGHT = Style::SPACE_M + Style::GALLERY_BUTTON_SIZE + Style::SPACE_S;
// The profile: the card under the back button's row, the description under the card.
constexpr float PROFILE_CARD_TOP = Style::SCREEN_MARGIN + Style::BACK_BUTTON_SIZE + Style::SPACE_M;
// Measured down from the screen's top edge, whereas the match screen's constants are measured from
// its centre.
constexpr float PROFILE_TEXT_TOP = PROFILE_CARD_TOP + Style::PROFILE_CARD_HEIGHT + Style::SPACE_M;
constexpr float PROFILE_NAME_HEIGHT = 56.0f;

// Returns the screen registered under `id` as a T, or null when there is no entry, the entry is
// null, or the object is of another type. These cases give the same log line, so callers just
// return on null.
template <class T>
T* Find(const MainSceneScreens& screens, GameScreenId id) {
    const auto found = screens.ScreensById.find(id);
    T* screen = found != screens.ScreensById.end() ? dynamic_cast<T*>(found->second) : nullptr;
    if (screen == nullptr) {
        Engine::Log::Error("The main scene has no " + ToString(id) + " screen of its own: it is not built");
    }
    return screen;
}

// A band across the parent, `top` down from its top edge, inset `left` and `right` from its sides.
Ui::RectTransform& Band(Engine::GameObject& object, float top, float height, float left, float right) {
    // With both anchors on the parent's top edge the band follows the parent's width while its
    // height stays fixed. Offsets are relative to that edge and y grows upwards, hence the minus
    // signs: top 10 and height 48 give a lower edge at -58 and an upper edge at -10.
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetOffsetMin({left, -(top + height)});
    rect.SetOffsetMax({-right, -top});
    return rect;
}

// An image that takes no taps, so it can lie over a button without blocking it. Images that must
// catch taps are added directly instead.
Ui::Image& Decoration(Engine::GameObject& object) {
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// A disc of that diameter centred on the parent.
Ui::Image& Disc(Engine::GameObject& parent, const char* name, float size, Ui::Color color) {
    // Corner radii of half the size turn the square into a circle.
    Engine::GameObject& object = parent.CreateChild(name);
    Centred(object, {size, size});
    Ui::Image& image = Decoration(object);
    image.SetColor(color);
    image.SetCornerRadii(Style::Round(size * 0.5f));
    return image;
}

// The role's style goes on first, and the label is returned so that callers can then set a colour
// of their own. An empty `text` marks a label that is filled in later.
Ui::Text& Label(Engine::GameObject& object, Style::TextRole role, Ui::TextAnchor alignment, const std::string& text) {
    Ui::Text& label = object.AddComponent<Ui::Text>();
    Style::ApplyText(label, role);
    label.SetAlignment(alignment);
    label.SetText(text);
    label.SetRaycastTarget(false);
    return label;
}

// An icon button in a corner of the screen.
Ui::Button& CornerButton(Engine::GameObject& parent, const char* name, const char* sprite, bool left) {
    Engine::GameObject& object = parent.CreateChild(name);
    // `left` picks more than the side: it also selects the back button's size and icon style,
    // while the right side gets those of the close button.
    const float size = left ? Style::BACK_BUTTON_SIZE : Style::CLOSE_BUTTON_SIZE;
    Placed(object, {left ? 0.0f : 1.0f, 1.0f}, {size, size},
           {left ? Style::SCREEN_MARGIN : -Style::SCREEN_MARGIN, -Style::SCREEN_MARGIN});
    // Stays a raycast target, unlike a Decoration, because it is the surface the button is pressed
    // on.
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.LoadSprite(sprite);
    left ? Style::ApplyBackIcon(image) : Style::ApplyCloseIcon(image);
    return object.AddComponent<Ui::Button>();
}

// ---- The match screen ----

MatchScreenHearts& BuildHearts(Engine::GameObject& screen) {
    Engine::GameObject& area = screen.CreateChild("MatchHearts");
    Ui::RectTransform& areaRect = Stretch(area);
    std::vector<Ui::RectTransform*> hearts;
    // Stepping by 3 modulo 7 visits the slots 0, 3, 6, 2, 5, 1, 4, so hearts that follow each
    // other are far apart: the first is at 0.5 / 7 of the width, the second at 3.5 / 7. This gives
    // every heart its own slot only while the count is not a multiple of 3; with 6, slots would
    // repeat.
    for (int i = 0; i < MATCH_HEART_COUNT; ++i) {
        Engine::GameObject& heart = area.CreateChild("Heart" + std::to_string(i + 1));
        // Spread over the width in a shuffled order, each resting just under the bottom edge.
        const float x = static_cast<float>((i * 3) % MATCH_HEART_COUNT + 0.5f) / MATCH_HEART_COUNT;
        // Hearts with an even index are full size, the others 70 percent. The size is also used as
        // the distance below the edge, so a larger heart rests lower.
        const float size = Style::MATCH_HEART_SIZE * (i % 2 == 0 ? 1.0f : 0.7f);
        hearts.push_back(&Placed(heart, {x, 0.0f}, {size, size}, {0.0f, -size}));
        Ui::RectTransform& rect = *hearts.back();
        // Set after placing, so that any scaling or turning of the heart is about its middle.
        rect.SetPivot({0.5f, 0.5f});
        Decoration(heart).LoadSprite(HEART_SPRITE);
    }
    MatchScreenHearts& view = area.AddComponent<MatchScreenHearts>();
    // The order is delay, fade, flight, which is not the order in which the header declares them.
    // All three are floats, so a swap would compile without complaint.
    view.SetParts(areaRect, hearts, {MATCH_HEART_DELAY, MATCH_HEART_FADE, MATCH_HEART_FLIGHT});
    return view;
}

// Builds the title, hint, card and button around the card's fixed position, then gives the screen
// its parts. The hearts, the pulse and the avatar are only prepared here; the screen receives
// pointers to them and drives them.
void BuildMatchScreen(const MainSceneScreens& screens, std::shared_ptr<Data::NpcListData> matchedNpc) {
    auto* screen = Find<Screens::MatchScreen>(screens, GameScreenId::Match);
    if (screen == nullptr) {
        return;
    }
    Engine::GameObject& object = screen->GetGameObject();
    MatchScreenHearts& hearts = BuildHearts(object); // behind the rest: they rise past the card

    Engine::GameObject& title = object.CreateChild("TxtMatchTitle");
    // The position is that of the title's centre, so half its height (0.75 of the font size) is
    // added to its lower edge. That edge leaves room for the hint's full height, and the gap
    // between the two comes to SPACE_L - SPACE_M.
    Centred(title, {Style::CARD_WIDTH, Style::FONT_DISPLAY * 1.5f},
            {0.0f, MATCH_CARD_TOP + Style::SPACE_L + Style::FONT_BODY * 1.5f + Style::FONT_DISPLAY * 0.75f});
    Label(title, Style::TextRole::Display, Ui::TextAnchor::MiddleCenter, Style::Bold("It's a match!"))
        .SetColor(Style::MATCH_TITLE);
    Engine::GameObject& hint = object.CreateChild("TxtMatchHint");
    // The hint's lower edge is SPACE_M above the card; the last term is again half its own height.
    Centred(hint, {Style::CARD_WIDTH, Style::FONT_BODY * 1.5f},
            {0.0f, MATCH_CARD_TOP + Style::SPACE_M + Style::FONT_BODY * 0.75f});
    Label(hint, Style::TextRole::Body, Ui::TextAnchor::MiddleCenter, "You like each other. Say hello!")
        .SetColor(Style::TEXT_MUTED);

    Engine::GameObject& card = object.CreateChild("MatchCard");
    Centred(card, {Style::MATCH_AVATAR_WIDTH, Style::MATCH_AVATAR_HEIGHT}, {0.0f, MATCH_CARD_Y});
    Style::ApplyCard(Decoration(card)); // what shows until the avatar arrives
    Engine::GameObject& image = card.CreateChild("ImgMatch");
    Stretch(image);
    Ui::Image& matchImage = Decoration(image);
    Style::ApplyCardAvatar(matchImage);

    Engine::GameObject& buttonObject = object.CreateChild("BtnMatch");
    // Puts the button's upper edge SPACE_L below the card.
    Ui::RectTransform& buttonRect = Centred(buttonObject, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT},
                                            {0.0f, MATCH_CARD_BOTTOM - Style::SPACE_L - Style::BUTTON_HEIGHT * 0.5f});
    Style::ApplyPrimaryButton(buttonObject.AddComponent<Ui::Image>());
    Ui::Button& button = buttonObject.AddComponent<Ui::Button>();
    Engine::GameObject& caption = buttonObject.CreateChild("TxtMatch");
    Stretch(caption);
    Label(caption, Style::TextRole::Button, Ui::TextAnchor::MiddleCenter, Style::Bold("Send a message"))
        .SetColor(Style::TEXT_ON_PRIMARY);
    UI::ScaleAnimation& pulse = buttonObject.AddComponent<UI::ScaleAnimation>();
    // The pulse scales the button's rectangle, and the caption, being its child, scales with it.
    pulse.SetSettings({1.0f, MATCH_PULSE_PAUSE, &buttonRect, ButtonPulseCurve()});
    auto& toChat = buttonObject.AddComponent<Screens::LinkToScreen>(GameScreenId::Chat);
    // The lambda keeps a reference to the link, which works because the link lives on the same
    // object as the button.
    button.OnClick().AddListener(toChat, [&toChat] { toChat.GoToScreen(); });

    Ui::Button& close = CornerButton(object, "BtnClose", CLOSE_SPRITE, false);
    auto& toDeck = close.GetGameObject().AddComponent<Screens::LinkToScreen>(GameScreenId::Select);
    close.OnClick().AddListener(toDeck, [&toDeck] { toDeck.GoToScreen(); });

    // The last use of `matchedNpc`, so the pointer is moved. The part pointers do not own
    // anything: the objects belong to the scene tree.
    screen->SetParts({&matchImage, &close, &pulse, &hearts, std::move(matchedNpc)});
}

// ---- The match list ----

// A new match: its avatar in the ring of the day it has left, the name in two lines, the time left; or the
// secret admirer's veiled card.
void BuildNewChatCell(Engine::GameObject& cell) {
    // The view is added first because the tap handlers below capture it. Both forms of the cell,
    // match and secret admirer, are built at once in the same space, and the view gets both roots
    // so that a recycled cell can switch between them without being rebuilt.
    cell.SetName(NEW_CHAT_CELL_KEY);
    UI::NewChatCellView& view = cell.AddComponent<UI::NewChatCellView>();
    UI::NewChatCellView::Parts parts;

    Engine::GameObject& match = cell.CreateChild("MatchRoot");
    Stretch(match);
    match.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear()); // the tap area
    Ui::Button& open = match.AddComponent<Ui::Button>();
    Engine::GameObject& ring = match.CreateChild("Ring");
    // Track and fill are discs of the same size, one over the other. The smaller avatar disc drawn
    // last hides their middle, leaving a visible ring NEW_MATCH_RING_WIDTH wide.
    Placed(ring, {0.5f, 1.0f}, {NEW_MATCH_RING, NEW_MATCH_RING}, {0.0f, -Style::SPACE_XS});
    Ui::Image& track = Decoration(ring);
    Style::ApplyProgressTrack(track);
    track.SetCornerRadii(Style::Round(NEW_MATCH_RING * 0.5f));
    Engine::GameObject& fill = ring.CreateChild("Fill");
    Stretch(fill);
    Ui::Image& fillImage = Decoration(fill);
    Style::ApplyCountdownRing(fillImage);
    fillImage.SetCornerRadii(Style::Round(NEW_MATCH_RING * 0.5f));
    fill.AddComponent<UI::ProceduralImageTimeProgress>().SetImage(fillImage);
    Ui::Image& avatar = Disc(ring, "ImgAvatar", Style::NEW_MATCH_AVATAR_SIZE, Ui::Color::White());
    parts.ImgAvatar = &avatar;

    Engine::GameObject& name = match.CreateChild("TxtName");
    // SPACE_XS above the ring and again below it, which is why it counts twice.
    Band(name, Style::SPACE_XS * 2.0f + NEW_MATCH_RING, NEW_MATCH_NAME_HEIGHT, 0.0f, 0.0f);
    parts.TxtName = &Label(name, Style::TextRole::Small, Ui::TextAnchor::MiddleCenter, "");
    parts.TxtName->SetColor(Style::TEXT);
    Engine::GameObject& time = match.CreateChild("TxtTime");
    Band(time, Style::SPACE_XS * 2.0f + NEW_MATCH_RING + NEW_MATCH_NAME_HEIGHT, NEW_MATCH_TIME_HEIGHT, 0.0f, 0.0f);
    Ui::Text& timeText = Label(time, Style::TextRole::Small, Ui::TextAnchor::MiddleCenter, "");
    timeText.SetColor(Style::PRIMARY);
    time.AddComponent<UI::TextTimeProgressView>().SetText(timeText);
    // The ring's fill and the time text carry their own progress components below this object.
    // Nothing here links them to the timer by pointer; the view receives just the timer.
    parts.TimerView = &match.AddComponent<UI::TimerView>();
    auto& toChat = match.AddComponent<Screens::LinkToScreen>(GameScreenId::Chat);
    // The character is selected before the chat opens, so that the chat screen finds the right one
    // selected when it is shown.
    open.OnClick().AddListener(view, [&view, &toChat] {
        view.SelectNpc();
        toChat.GoToScreen();
    });
    parts.MatchRoot = &match;

    Engine::GameObject& secret = cell.CreateChild("SecretRoot");
    Stretch(secret);
    secret.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear());
    Ui::Button& reveal = secret.AddComponent<Ui::Button>();
    Engine::GameObject& back = secret.CreateChild("SecretTile");
    const float tileHeight = NEW_MATCH_RING + Style::SPACE_S;
    // The width follows from the height by the secret card's proportions, so the picture is not
    // distorted: a 200 by 300 card at a tile height of 150 would be 100 wide.
    Placed(back, {0.5f, 1.0f}, {tileHeight * Style::SECRET_CARD_WIDTH / Style::SECRET_CARD_HEIGHT, tileHeight},
           {0.0f, -Style::SPACE_XS});
    Decoration(back).LoadSprite(SECRET_SPRITE); // the card the secret-like screen deals, face down
    Engine::GameObject& secretName = secret.CreateChild("TxtSecret");
    Band(secretName, Style::SPACE_XS * 2.0f + tileHeight, NEW_MATCH_NAME_HEIGHT, 0.0f, 0.0f);
    Label(secretName, Style::TextRole::Small, Ui::TextAnchor::MiddleCenter, Style::Bold("Secret\nadmirer"))
        .SetColor(Style::PRIMARY_DEEP);
    // Unlike a match tile, this one selects no character. Without a screen manager the tap does
    // nothing.
    reveal.OnClick().AddListener(view, [] {
        if (Screens::ScreenManager* manager = Screens::ScreenManager::Instance()) {
            manager->ShowSecretLikeScreen();
        }
    });
    parts.SecretRoot = &secret;
    // A fresh cell starts as an ordinary match. The parts are passed last, once both roots and the
    // pointers inside them are set.
    secret.SetActive(false);
    view.SetParts(parts);
}

// The character's avatar in its rings: the relation ring (track and fill), a white gap, the outline in the
// character's colour, the gradient ring and the picture; the online and offline dots at its lower right.
void BuildChatAvatar(Engine::GameObject& card, UI::ActiveChatCellView::Parts& parts) {
    // Later children are drawn over earlier ones, so the discs must be created from the largest to
    // the smallest. Each covers the middle of the one before it, and what stays visible at the rim
    // is that layer's ring; in another order a large disc would hide the smaller ones.
    Engine::GameObject& avatar = card.CreateChild("Avatar");
    Placed(avatar, {0.0f, 0.5f}, {CHAT_RING, CHAT_RING}, {Style::SPACE_M, 0.0f});
    Ui::Image& track = Decoration(avatar);
    Style::ApplyProgressTrack(track);
    track.SetCornerRadii(Style::Round(CHAT_RING * 0.5f));
    Engine::GameObject& ring = avatar.CreateChild("OutlineRelationProgress");
    Stretch(ring);
    parts.OutlineRelationProgress = &Decoration(ring);
    Style::ApplyRelationRing(*parts.OutlineRelationProgress);
    parts.OutlineRelationProgress->SetCornerRadii(Style::Round(CHAT_RING * 0.5f));
    // The gap is not a hole but a disc in the card's surface colour, so it must change together
    // with the card's background.
    Disc(avatar, "Gap", CHAT_GAP, Style::SURFACE);
    parts.Outline = &Disc(avatar, "Outline", CHAT_OUTLINE, Style::PRIMARY);
    Ui::Image& gradient = Disc(avatar, "Gradient", CHAT_GRADIENT, Ui::Color::White());
    // The disc stays white, and the gradient component, not the image, is handed to the view to be
    // coloured.
    parts.Gradient = &gradient.GetGameObject().AddComponent<Ui::Gradient>();
    parts.ImgAvatar = &Disc(avatar, "ImgAvatar", Style::CHAT_CELL_AVATAR_SIZE, Ui::Color::White());
}

// A state's marks: the dot on the avatar and the caption at the card's upper right ("Online", or the time until
// the character is back).
Engine::GameObject& BuildStatus(Engine::GameObject& card, const char* name, bool online, Ui::Text*& caption) {
    Engine::GameObject& status = card.CreateChild(name);
    // Stretched over the whole card so that the dot can be anchored to its left side and the
    // caption to its right, while one SetActive switches both.
    Stretch(status);
    Engine::GameObject& dot = status.CreateChild(online ? "OnlineDot" : "OfflineDot");
    // Lines the dot's right edge up with that of the avatar's outer ring. Vertically its centre is
    // one badge size above the ring's bottom: with a ring of 100 and a badge of 20 it lies 30
    // below the card's middle, the ring's bottom being at 50.
    const float inset = Style::SPACE_M + CHAT_RING - Style::ONLINE_BADGE_SIZE;
    Placed(dot, {0.0f, 0.5f}, {Style::ONLINE_BADGE_SIZE, Style::ONLINE_BADGE_SIZE},
           {inset, -(CHAT_RING * 0.5f - Style::ONLINE_BADGE_SIZE)});
    Style::ApplyOnlineBadge(Decoration(dot), online);
    Engine::GameObject& text = status.CreateChild(online ? "TxtOnline" : "TxtOfflineClock");
    Placed(text, {1.0f, 1.0f}, {Style::COUNTDOWN_TEXT_WIDTH, Style::FONT_CAPTION * 1.5f},
           {-Style::SPACE_M, -Style::SPACE_M});
    // `caption` is an output: it is overwritten with the new label, so the caller's pointer need
    // not be set beforehand.
    caption = &Label(text, Style::TextRole::Caption, Ui::TextAnchor::MiddleRight, online ? "Online" : "");
    caption->SetColor(online ? Style::ONLINE : Style::TEXT_MUTED);
    status.SetActive(false);
    return status;
}

// Fills a Parts record step by step and gives it to the view at the end. The chat button gets no
// listener here; the button and its screen link are passed on as parts, and the view connects
// them.
void BuildActiveChatCell(Engine::GameObject& cell) {
    cell.SetName(ACTIVE_CHAT_CELL_KEY);
    UI::ActiveChatCellView::Parts parts;
    Engine::GameObject& card = cell.CreateChild("BtnSelect");
    Ui::RectTransform& cardRect = Stretch(card);
    // Leaves a strip of SPACE_XS free above and below the card, so the cards of neighbouring rows
    // do not touch.
    cardRect.SetOffsetMin({0.0f, Style::SPACE_XS});
    cardRect.SetOffsetMax({0.0f, -Style::SPACE_XS});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    parts.BtnSelect = &card.AddComponent<Ui::Button>();
    parts.ChatScreenLink = &card.AddComponent<Screens::LinkToScreen>(GameScreenId::Chat);
    BuildChatAvatar(card, parts);

    Engine::GameObject& name = card.CreateChild("TxtName");
    // The right inset reserves the width of the status caption, which shares this row at the
    // card's upper right; without it a long name would run under the countdown.
    Band(name, Style::SPACE_M, Style::FONT_HEADING * 1.4f, CHAT_TEXT_LEFT,
         Style::SPACE_M + Style::COUNTDOWN_TEXT_WIDTH);
    parts.TxtName = &Label(name, Style::TextRole::Heading, Ui::TextAnchor::MiddleLeft, "");
    Engine::GameObject& line = card.CreateChild("TxtLastPhrase");
    // Starts below the name's row, with a height of 2.6 font sizes, enough for about two lines of
    // caption text.
    Band(line, Style::SPACE_M + Style::FONT_HEADING * 1.4f + Style::SPACE_XS, Style::FONT_CAPTION * 2.6f,
         CHAT_TEXT_LEFT, CHAT_TEXT_RIGHT);
    Ui::Text& lineText = Label(line, Style::TextRole::Caption, Ui::TextAnchor::UpperLeft, "");
    lineText.SetColor(Style::TEXT_MUTED);
    parts.LastPhrase = &line.AddComponent<UI::LastPhrase>();
    parts.LastPhrase->SetText(lineText);

    // The online caption never changes after it is built, so its pointer is dropped. The offline
    // one is a clock the view must update, so it goes straight into the parts.
    Ui::Text* onlineCaption = nullptr;
    parts.BadgeOnline = &BuildStatus(card, "BadgeOnline", true, onlineCaption);
    parts.BadgeOffline = &BuildStatus(card, "BadgeOffline", false, parts.TxtOfflineClock);

    Engine::GameObject& dot = card.CreateChild("NotifyRoot");
    // Centres the dot over the gallery button's column. With a margin of 16, a button of 40 and a
    // dot of 12 the inset is 16 + 14 = 30, so both centres are 36 from the card's right edge.
    Placed(dot, {1.0f, 0.5f}, {Style::UNREAD_DOT_SIZE, Style::UNREAD_DOT_SIZE},
           {-(Style::SPACE_M + (Style::GALLERY_BUTTON_SIZE - Style::UNREAD_DOT_SIZE) * 0.5f), Style::SPACE_S});
    Ui::Image& dotImage = Decoration(dot);
    Style::ApplyBadge(dotImage);
    dot.SetActive(false);
    parts.NotifyRoot = &dot;

    // The gallery button: where the gallery was opened from is recorded before the cell's own handler (added
    // on its first frame) opens it.
    Engine::GameObject& gallery = card.CreateChild("BtnPhotoGallery");
    Placed(gallery, {1.0f, 0.0f}, {Style::GALLERY_BUTTON_SIZE, Style::GALLERY_BUTTON_SIZE},
           {-Style::SPACE_M, Style::SPACE_M});
    gallery.AddComponent<Ui::Image>().LoadSprite(GALLERY_SPRITE);
    parts.BtnPhotoGallery = &gallery.AddComponent<Ui::Button>();
    auto& tracker = gallery.AddComponent<Tools::NavigationTracker>(Tools::NavigationPlace::BTN_SHOW_GALLERY);
    parts.BtnPhotoGallery->OnClick().AddListener(tracker, [&tracker] { tracker.TrackNavigationPlace(); });
    parts.PhotoGalleryScreenLink = &gallery.AddComponent<Screens::LinkToScreen>(GameScreenId::NpcPhoto);

    // Added last, since no handler above needs the view, and by now each pointer in the parts is
    // set.
    cell.AddComponent<UI::ActiveChatCellView>().SetParts(parts);
}

Ui::Text& SectionCaption(Engine::GameObject& panel, const char* name, const std::string& text) {
    Engine::GameObject& object = panel.CreateChild(name);
    // The caption takes the panel's top strip; the list below it is inset by the same constant.
    Band(object, 0.0f, SECTION_CAPTION_HEIGHT, Style::SCREEN_MARGIN, Style::SCREEN_MARGIN);
    Ui::Text& label = Label(object, Style::TextRole::Caption, Ui::TextAnchor::MiddleLeft, Style::Bold(text));
    label.SetColor(Style::TEXT_MUTED);
    return label;
}

// The box is exactly as high as its two rows, 1.5 heading sizes plus 3 body sizes, so the text as
// a whole is centred in the content area. It starts hidden, and the returned rectangle is what the
// screen uses to show or move it.
Ui::RectTransform& BuildEmptyMessage(Engine::GameObject& content) {
    Engine::GameObject& object = content.CreateChild("NoActiveChats");
    Ui::RectTransform& rect =
        Centred(object, {Style::CARD_WIDTH, Style::FONT_HEADING * 1.5f + Style::FONT_BODY * 3.0f});
    Engine::GameObject& title = object.CreateChild("TxtNoMatches");
    Band(title, 0.0f, Style::FONT_HEADING * 1.5f, 0.0f, 0.0f);
    Label(title, Style::TextRole::Heading, Ui::TextAnchor::MiddleCenter, Style::Bold("No matches yet"));
    Engine::GameObject& hint = object.CreateChild("TxtNoMatchesHint");
    Band(hint, Style::FONT_HEADING * 1.5f, Style::FONT_BODY * 3.0f, 0.0f, 0.0f);
    Label(hint, Style::TextRole::Body, Ui::TextAnchor::MiddleCenter, "Like someone on the cards to start a chat")
        .SetColor(Style::TEXT_MUTED);
    object.SetActive(false);
    return rect;
}

// Builds both lists in one content area and gives the screen the panels' rectangles, so that it
// can arrange them according to which lists have entries. Until it does, both the new matches and
// the empty message are hidden.
void BuildMatchListScreen(const MainSceneScreens& screens, std::shared_ptr<Data::NpcListData> matchedNpc) {
    auto* screen = Find<Screens::MatchListScreen>(screens, GameScreenId::MatchList);
    if (screen == nullptr) {
        return;
    }
    Engine::GameObject& object = screen->GetGameObject();
    Engine::GameObject& title = object.CreateChild("TxtMatchListTitle");
    Band(title, 0.0f, Style::MATCH_LIST_HEADER_HEIGHT, Style::SCREEN_MARGIN, Style::SCREEN_MARGIN);
    Label(title, Style::TextRole::Title, Ui::TextAnchor::MiddleLeft, Style::Bold("Matches"));

    Engine::GameObject& content = object.CreateChild("MatchListContent");
    Ui::RectTransform& contentRect = Stretch(content);
    // The content area lies between the header and the bottom bar, so neither covers list rows.
    contentRect.SetOffsetMin({0.0f, Style::BOTTOM_BAR_HEIGHT});
    contentRect.SetOffsetMax({0.0f, -Style::MATCH_LIST_HEADER_HEIGHT});

    Engine::GameObject& newPanel = content.CreateChild("NewChatPanel");
    // The height is the screen's own offset constant, which keeps the strip of new matches as high
    // as the room the screen allows for it.
    Ui::RectTransform& newPanelRect =
        Band(newPanel, 0.0f, Screens::MatchListScreen::ACTIVE_CHAT_OFFSET_POSITION, 0.0f, 0.0f);
    SectionCaption(newPanel, "TxtNewMatches", "New matches");
    Engine::GameObject& newList = newPanel.CreateChild("NewChatList");
    Ui::RectTransform& newListRect = Stretch(newList);
    // The left inset is slightly smaller than the screen's margin, and there is none on the right,
    // so the row of tiles runs out to the screen's edge as it scrolls.
    newListRect.SetOffsetMin({Style::SCREEN_MARGIN - Style::SPACE_XS, Style::SPACE_S});
    newListRect.SetOffsetMax({0.0f, -SECTION_CAPTION_HEIGHT});
    Lists::RecyclingList& newRecycler = newList.AddComponent<Lists::RecyclingList>();
    newRecycler.SetOrientation(Lists::ScrollList::Orientation::Horizontal);
    UI::NewChatScrollView& newView = newList.AddComponent<UI::NewChatScrollView>();
    // The builder is passed as a function and not called here; the list runs it when it needs a
    // new cell. It must therefore not rely on anything local to this method.
    newView.SetParts(newRecycler, Lists::CellTemplate{NEW_CHAT_CELL_KEY, BuildNewChatCell});
    newPanel.SetActive(false);

    Engine::GameObject& activePanel = content.CreateChild("ActiveChatPanel");
    // Covers the whole content area, including the strip where the hidden panel of new matches
    // lies. The two overlap until the screen moves this one down.
    Ui::RectTransform& activePanelRect = Stretch(activePanel);
    Engine::GameObject& activeList = activePanel.CreateChild("ActiveChatList");
    Ui::RectTransform& activeListRect = Stretch(activeList);
    activeListRect.SetOffsetMin({Style::SPACE_M, 0.0f});
    activeListRect.SetOffsetMax({-Style::SPACE_M, 0.0f});
    Lists::RecyclingList& activeRecycler = activeList.AddComponent<Lists::RecyclingList>();
    UI::ActiveChatScrollView& activeView = activeList.AddComponent<UI::ActiveChatScrollView>();
    activeView.SetParts(activeRecycler, Lists::CellTemplate{ACTIVE_CHAT_CELL_KEY, BuildActiveChatCell});

    // Created after both panels, so the message is drawn over them when shown.
    Ui::RectTransform& empty = BuildEmptyMessage(content);
    screen->SetParts({std::move(matchedNpc), &activeView, &newView, &newPanelRect, &activePanelRect, &empty});
}

// ---- The character's profile ----

void BuildNpcProfileScreen(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc) {
    // The profile reuses the look of the deck's card but has its own sizes. Data reaches it
    // through a DescriptionView placed on the screen's object, not through the screen's own parts.
    auto* screen = Find<Screens::NpcProfileScreen>(screens, GameScreenId::NpcProfile);
    if (screen == nullptr) {
        return;
    }
    Engine::GameObject& object = screen->GetGameObject();
    Ui::Button& back = CornerButton(object, "BtnBack", BACK_SPRITE, true);
    // The link names the profile itself because it is used to hide this overlay, not to go
    // elsewhere; what was open beneath it shows again.
    auto& link = back.GetGameObject().AddComponent<Screens::LinkToScreen>(GameScreenId::NpcProfile);
    back.OnClick().AddListener(link, [&link] { link.HideCurrentScreen(); });

    // The card as the deck shows it: the picture, the dark band, the name and the chips on it.
    Engine::GameObject& card = object.CreateChild("ProfileCard");
    Placed(card, {0.5f, 1.0f}, {Style::PROFILE_CARD_WIDTH, Style::PROFILE_CARD_HEIGHT}, {0.0f, -PROFILE_CARD_TOP});
    // A plain card stands behind the picture and shows until the avatar is set.
    Style::ApplyCard(Decoration(card));
    Engine::GameObject& image = card.CreateChild("ImgNpc");
    Stretch(image);
    Ui::Image& npcImage = Decoration(image);
    Style::ApplyCardAvatar(npcImage);
    Engine::GameObject& shade = card.CreateChild("Shade");
    Ui::RectTransform& shadeRect = shade.AddComponent<Ui::RectTransform>();
    shadeRect.SetAnchorMin({0.0f, 0.0f});
    shadeRect.SetAnchorMax({1.0f, 0.0f});
    shadeRect.SetPivot({0.5f, 0.0f});
    // As the anchors already span the card's width, a width of 0 here means exactly that width.
    // The height is absolute, 70 percent of the deck card's shade.
    shadeRect.SetSizeDelta({0.0f, Style::CARD_SHADE_HEIGHT * 0.7f});
    Style::ApplyCardShade(Decoration(shade));
    // Built after the shade so that the chips are drawn on top of it. The returned pointers go to
    // the description view, which fills them.
    std::vector<UI::NpcTag*> tags = BuildHashTagRow(card, Style::SPACE_L);
    Engine::GameObject& name = card.CreateChild("TxtNpcName");
    Ui::RectTransform& nameRect = name.AddComponent<Ui::RectTransform>();
    nameRect.SetAnchorMin({0.0f, 0.0f});
    nameRect.SetAnchorMax({1.0f, 0.0f});
    nameRect.SetPivot({0.5f, 0.0f});
    // The name stands on the row of chips: with a margin of 24, chips of 32 and a gap of 8 it
    // would start 64 above the card's bottom and end at 64 + 56 = 120.
    const float nameBottom = Style::SPACE_L + Style::HASHTAG_HEIGHT + Style::SPACE_S;
    nameRect.SetOffsetMin({Style::SPACE_L, nameBottom});
    nameRect.SetOffsetMax({-Style::SPACE_L, nameBottom + PROFILE_NAME_HEIGHT});
    Ui::Text& nameText = name.AddComponent<Ui::Text>();
    // Label is not used because text on the picture needs the card's own text style; alignment and
    // raycasting are therefore set by hand.
    Style::ApplyCardText(nameText, Style::TextRole::Title);
    nameText.SetAlignment(Ui::TextAnchor::MiddleLeft);
    nameText.SetRaycastTarget(false);

    Engine::GameObject& description = object.CreateChild("TxtNpcDescription");
    Ui::RectTransform& descriptionRect = Stretch(description);
    // The text takes what is left between the card and the bottom bar, so a higher card makes it
    // shorter.
    descriptionRect.SetOffsetMin({Style::SCREEN_MARGIN, Style::BOTTOM_BAR_HEIGHT});
    descriptionRect.SetOffsetMax({-Style::SCREEN_MARGIN, -PROFILE_TEXT_TOP});
    Ui::Text& descriptionText = Label(description, Style::TextRole::Body, Ui::TextAnchor::UpperLeft, "");
    descriptionText.SetColor(Style::TEXT);

    UI::DescriptionView& view = object.AddComponent<UI::DescriptionView>();
    view.SetParts({&npcImage, &nameText, &descriptionText, std::move(tags), std::move(selectedNpc)});
    // The view gets its parts first, so the screen never holds one that is still empty.
    screen->SetDescriptionView(view);
}

} // namespace

// The screens must already be registered in `screens`. Each call adds new children to them and
// does not replace earlier ones, so it is meant to run once per scene.
void BuildMainSceneMatches(const MainSceneScreens& screens, std::shared_ptr<Data::NpcListData> matchedNpc,
                           std::shared_ptr<Npc::NpcData> selectedNpc) {
    // Passed as a copy because the match list needs the same pointer next; only that last use may
    // move it. Moving it here would leave the match list with a null pointer.
    BuildMatchScreen(screens, matchedNpc);
    BuildMatchListScreen(screens, std::move(matchedNpc));
    BuildNpcProfileScreen(screens, std::move(selectedNpc));
}

} // namespace Parlune::App

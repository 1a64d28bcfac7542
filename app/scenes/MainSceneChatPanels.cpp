/*
 * Builds the chat screen's header contents, its two relation animations and the three cards that
 * can follow a chapter. Each builder creates child objects, styles them, passes pointers to the
 * parts into a controlling component through SetParts and returns that component, or a struct of
 * pointers, for the caller to drive. The follow-up cards share FollowUpCard for their resting
 * place, and the animations share RelationAnimation, which differs by its `like` flag. Animations
 * and cards are left inactive once wired, while the header panel is active from the start.
 */
#include "app/scenes/MainSceneChatPanels.h"

#include "app/scenes/ChatHeartAnimation.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "conversations/chat/ChatTopPanel.h"
#include "conversations/followups/NextChatElement.h"
#include "conversations/followups/NextSwipeView.h"
#include "conversations/followups/RewardAdviceView.h"
#include "conversations/followups/SelectNextChatView.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/AnimationCallback.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Parlune::App {
namespace {

using SceneLayout::Centred;
using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using UI::Style;

constexpr const char* HEART_SPRITE = "HeartFull";
constexpr const char* LIKE_INFO_TEXT = "Corvina likes your answer!";
constexpr const char* DISLIKE_INFO_TEXT = "That didn't go down well...";
constexpr const char* GOT_IT_TEXT = "Got it";
constexpr const char* NEXT_SWIPE_TEXT = "Meet someone new";
// The number of candidate slots built, and so the upper limit of characters the card can offer at
// once.
constexpr int NEXT_CHAT_BUTTONS = 3;

// Adds a centred, wrapping text that ignores taps, so a caption never takes the tap from the
// button it lies on. The role's style goes on first and the settings here come after it, so they
// win where both touch the same property. The returned reference lets callers chain a colour.
Ui::Text& Label(Engine::GameObject& object, Style::TextRole role, const std::string& text) {
    Ui::Text& label = object.AddComponent<Ui::Text>();
    Style::ApplyText(label, role);
    label.SetAlignment(Ui::TextAnchor::MiddleCenter);
    label.SetWordWrap(true);
    label.SetText(text);
    label.SetRaycastTarget(false);
    return label;
}

// Leaves the image's tap handling alone: callers that only show a face switch it off, while the
// next-chat buttons keep it because the avatar is their tap area.
Ui::Image& RoundAvatar(Engine::GameObject& object, float size) {
    Ui::Image& image = object.AddComponent<Ui::Image>();
    Style::ApplyAvatarFrame(image, size);
    return image;
}

// The coral call-to-action pill with its caption.
Ui::Button& PillButton(Engine::GameObject& parent, const char* name, const char* caption, float fromTop) {
    // `fromTop` reaches the pill's middle, not its top edge, so callers add half of BUTTON_HEIGHT
    // to the point where the pill should begin.
    Engine::GameObject& object = parent.CreateChild(name);
    TopCentred(object, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT}, fromTop);
    Style::ApplyPrimaryButton(object.AddComponent<Ui::Image>());
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& text = object.CreateChild("Caption");
    Stretch(text);
    // The colour comes after Label, which applies the role's style and would otherwise have the
    // last word.
    Label(text, Style::TextRole::Button, Style::Bold(caption)).SetColor(Style::TEXT_ON_PRIMARY);
    return button;
}

// A follow-up card of that height, anchored at the screen's middle by its bottom edge and resting just above
// the answers. The sliding views send it from there to just below the screen and back.
Ui::RectTransform& FollowUpCard(Engine::GameObject& view, float height) {
    Engine::GameObject& card = view.CreateChild("Message");
    Ui::RectTransform& rect = card.AddComponent<Ui::RectTransform>();
    // With the pivot on the bottom edge, the position set below is the height of that edge above
    // the screen's middle, and cards of different heights all rest on the same line. For a view of
    // the reference height, say 1280, with answers of 300 and a margin of 16, Y is -640 + 300 + 16
    // = -324, which is 16 above the answers.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({Style::FOLLOW_UP_CARD_WIDTH, height});
    rect.SetAnchoredPosition(
        {0.0f, -Ui::Canvas::REFERENCE_RESOLUTION.Y * 0.5f + Style::CHAT_ANSWERS_HEIGHT + Style::SPACE_M});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    // The rect is returned, not the object, because the sliding views move it; callers get the
    // object back through GetGameObject.
    return rect;
}

// A follow-up card's one-line heading "TxtHeader", a margin below the card's top edge; what stands under it
// starts TITLE_BOTTOM below that edge.
constexpr float TITLE_LINE = Style::FONT_TITLE * 1.5f;
// The margin plus the whole title line, matching where CardTitle puts the heading. With a margin
// of 32 and a font size of 40 the line is 60 high, its middle lies at 62 and the content below
// counts from 92. A change to the heading's place must be made here too.
constexpr float TITLE_BOTTOM = Style::SPACE_L + TITLE_LINE;
Ui::Text& CardTitle(Engine::GameObject& card) {
    Engine::GameObject& header = card.CreateChild("TxtHeader");
    TopCentred(header, {Style::FOLLOW_UP_CARD_WIDTH - 2.0f * Style::SPACE_L, TITLE_LINE},
               Style::SPACE_L + TITLE_LINE * 0.5f);
    // Starts empty; the card's view receives the label through SetParts and supplies the wording.
    return Label(header, Style::TextRole::Title, "");
}

// An overlay over the history that lets every tap through.
Engine::GameObject& Overlay(Engine::GameObject& screen, const char* name) {
    Engine::GameObject& object = screen.CreateChild(name);
    Ui::RectTransform& rect = Stretch(object);
    // Offsets are inset from the stretched edges: a positive minimum raises the bottom above the
    // answers and a negative maximum lowers the top below the header, which leaves just the
    // history.
    rect.SetOffsetMin({0.0f, Style::CHAT_ANSWERS_HEIGHT});
    rect.SetOffsetMax({0.0f, -Style::CHAT_HEADER_HEIGHT});
    return object;
}

// One of the two relation animations: the heart in the middle of the history and its caption below it.
Engine::GameObject& RelationAnimation(Engine::GameObject& screen, const char* name, const char* heartName,
                                      const char* captionName, const char* caption, bool like, Ui::Text*& captionText,
                                      AnimationCallback*& callback) {
    Engine::GameObject& object = Overlay(screen, name);
    // One group for the whole animation: the heart and caption fade together through it, and
    // switching off raycasts here covers the children as well.
    Ui::CanvasGroup& group = object.AddComponent<Ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);

    Engine::GameObject& heart = object.CreateChild(heartName);
    Ui::RectTransform& heartRect = Centred(heart, {Style::RELATION_HEART_SIZE, Style::RELATION_HEART_SIZE});
    Ui::Image& heartImage = heart.AddComponent<Ui::Image>();
    heartImage.LoadSprite(HEART_SPRITE);
    Style::ApplyRelationHeart(heartImage, like);
    heartImage.SetRaycastTarget(false);
    if (!like) {
        // The crack: a zigzag of three strokes from the heart's dip to its point.
        const float length = Style::HEART_CRACK_LENGTH;
        // Each row is a stroke's X, Y and rotation within the heart. Y drops by 58 from one stroke
        // to the next (62, 4, -54), while X and the tilt change sign each time, which turns three
        // straight bars into a zigzag.
        const float strokes[3][3] = {{-8.0f, 62.0f, -28.0f}, {10.0f, 4.0f, 32.0f}, {-6.0f, -54.0f, -28.0f}};
        for (int i = 0; i < 3; ++i) {
            // The strokes are children of the heart, so they grow, shrink and move along with it.
            Engine::GameObject& stroke = heart.CreateChild("Crack" + std::to_string(i));
            Ui::RectTransform& rect =
                Centred(stroke, {Style::HEART_CRACK_WIDTH, length}, {strokes[i][0], strokes[i][1]});
            rect.SetLocalRotation(strokes[i][2]);
            Ui::Image& image = stroke.AddComponent<Ui::Image>();
            Style::ApplyHeartCrack(image);
            image.SetRaycastTarget(false);
        }
    }

    Engine::GameObject& text = object.CreateChild(captionName);
    // The caption's middle lies SPACE_XL below the heart's lower edge: half the heart's size down
    // from the centre, then the gap.
    Centred(text, {Style::FOLLOW_UP_CARD_WIDTH, Style::FONT_HEADING * 3.0f},
            {0.0f, -(Style::RELATION_HEART_SIZE * 0.5f + Style::SPACE_XL)});
    captionText = &text.AddComponent<Ui::Text>();
    Style::ApplyRelationCaption(*captionText, like);
    captionText->SetText(caption);
    captionText->SetRaycastTarget(false);

    // The same callback goes to the animation, which reports through it, and out to the caller,
    // which listens on it.
    callback = &object.AddComponent<AnimationCallback>();
    object.AddComponent<ChatHeartAnimation>().SetParts({&group, &heartRect, callback, like});
    // Switched off after everything is wired, since the next activation is what plays the
    // animation.
    object.SetActive(false);
    return object;
}

// Builds the advice card in two layers: the outer object carries the view component and "UiRoot"
// holds all that is seen. Both are switched off at the end, so the card shows only when both are
// on again.
Chat::RewardAdviceView& BuildRewardAdvice(Engine::GameObject& screen, std::shared_ptr<Npc::NpcData> selectedNpc) {
    Engine::GameObject& object = screen.CreateChild("RewardAdviceView");
    Stretch(object);
    Engine::GameObject& root = object.CreateChild("UiRoot");
    Stretch(root);
    Ui::RectTransform& card = FollowUpCard(root, Style::FOLLOW_UP_ADVICE_HEIGHT);
    Engine::GameObject& cardObject = card.GetGameObject();

    Engine::GameObject& avatar = cardObject.CreateChild("ImgAvatar");
    // `y` runs down the card from middle to middle: each step adds half of the element just
    // placed, a gap and half of the next. With SPACE_L 32, SPACE_M 16, an avatar of 120, a heading
    // of 100 and a button of 80, the middles fall at 92, 218 and 324.
    float y = Style::SPACE_L + Style::NEXT_CHAT_AVATAR_SIZE * 0.5f;
    TopCentred(avatar, {Style::NEXT_CHAT_AVATAR_SIZE, Style::NEXT_CHAT_AVATAR_SIZE}, y);
    Ui::Image& avatarImage = RoundAvatar(avatar, Style::NEXT_CHAT_AVATAR_SIZE);
    avatarImage.SetRaycastTarget(false);

    Engine::GameObject& header = cardObject.CreateChild("TxtViewHeader");
    const float twoLines = Style::FONT_TITLE * 2.5f; // a long name breaks the heading in two
    y += Style::NEXT_CHAT_AVATAR_SIZE * 0.5f + Style::SPACE_M + twoLines * 0.5f;
    TopCentred(header, {Style::FOLLOW_UP_CARD_WIDTH - 2.0f * Style::SPACE_L, twoLines}, y);
    Ui::Text& headerText = Label(header, Style::TextRole::Title, Chat::RewardAdviceView::DEFAULT_VIEW_HEADER);

    y += twoLines * 0.5f + Style::SPACE_M + Style::BUTTON_HEIGHT * 0.5f;
    Ui::Button& gotIt = PillButton(cardObject, "BtnGotIt", GOT_IT_TEXT, y);

    Chat::RewardAdviceView& view = object.AddComponent<Chat::RewardAdviceView>();
    // The view takes over this function's share of the character, so `selectedNpc` is empty from
    // here on.
    view.SetParts({&root, &headerText, &avatarImage, &gotIt, std::move(selectedNpc)});
    root.SetActive(false);
    object.SetActive(false);
    return view;
}

// Builds the card that offers the next characters to chat with. Its view gets the heading, the
// card's rect to slide and the slots in left-to-right order.
UI::SelectNextChatView& BuildSelectNextChat(Engine::GameObject& screen) {
    Engine::GameObject& object = screen.CreateChild("SelectNextChatView");
    Stretch(object);
    Ui::RectTransform& card = FollowUpCard(object, Style::FOLLOW_UP_NEXT_CHAT_HEIGHT);
    Engine::GameObject& cardObject = card.GetGameObject();

    Ui::Text& headerText = CardTitle(cardObject);

    // The buttons of the candidates shown stay centred as a row, however many there are.
    Engine::GameObject& row = cardObject.CreateChild("Buttons");
    const float y = TITLE_BOTTOM + Style::SPACE_L + Style::NEXT_CHAT_AVATAR_SIZE * 0.5f;
    TopCentred(row, {Style::FOLLOW_UP_CARD_WIDTH, Style::NEXT_CHAT_AVATAR_SIZE}, y);
    Ui::HorizontalLayoutGroup& layout = row.AddComponent<Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(Style::NEXT_CHAT_AVATAR_GAP);
    layout.SetChildAlignment(Ui::TextAnchor::MiddleCenter);
    // The layout only positions the slots: it neither sets their size nor stretches them over the
    // row, so the gap stays fixed. Two slots of 120 with a gap of 24 stand at -72 and 72 from the
    // middle.
    layout.SetChildControlSize(false, false);
    layout.SetChildForceExpand(false, false);

    std::vector<UI::NextChatElement*> elements;
    for (int i = 0; i < NEXT_CHAT_BUTTONS; ++i) {
        Engine::GameObject& button = row.CreateChild("NextChat" + std::to_string(i));
        // Needed because the layout leaves sizes alone; without it a slot would keep whatever size
        // a new rect has.
        button.AddComponent<Ui::RectTransform>().SetSizeDelta(
            {Style::NEXT_CHAT_AVATAR_SIZE, Style::NEXT_CHAT_AVATAR_SIZE});
        Ui::Image& avatar = RoundAvatar(button, Style::NEXT_CHAT_AVATAR_SIZE);
        UI::NextChatElement& element = button.AddComponent<UI::NextChatElement>();
        // The avatar is both the picture shown and the surface that the button on the same object
        // is tapped through.
        element.SetParts(avatar, button.AddComponent<Ui::Button>());
        elements.push_back(&element);
    }

    UI::SelectNextChatView& view = object.AddComponent<UI::SelectNextChatView>();
    view.SetParts(headerText, card, std::move(elements));
    object.SetActive(false);
    return view;
}

// Builds the card that leads back to the profile cards. The tap is handled here by a link
// component; the view is given just the heading and the card to slide.
UI::NextSwipeView& BuildNextSwipe(Engine::GameObject& screen) {
    Engine::GameObject& object = screen.CreateChild("NextSwipeView");
    Stretch(object);
    Ui::RectTransform& card = FollowUpCard(object, Style::FOLLOW_UP_NEXT_SWIPE_HEIGHT);
    Engine::GameObject& cardObject = card.GetGameObject();

    Ui::Text& headerText = CardTitle(cardObject);

    const float y = TITLE_BOTTOM + Style::SPACE_L + Style::BUTTON_HEIGHT * 0.5f;
    Ui::Button& button = PillButton(cardObject, "BtnNextSwipe", NEXT_SWIPE_TEXT, y);
    Screens::LinkToScreen& link =
        button.GetGameObject().AddComponent<Screens::LinkToScreen>(Screens::GameScreenId::Select);
    // The lambda holds `link` by reference, which works because the link sits on the same object
    // as the button that calls it.
    button.OnClick().AddListener(link, [&link] { link.GoToScreen(); });

    UI::NextSwipeView& view = object.AddComponent<UI::NextSwipeView>();
    view.SetParts(headerText, card);
    // The card is switched off as well as the object around it, unlike in BuildSelectNextChat, so
    // turning on the outer object alone shows nothing.
    cardObject.SetActive(false);
    object.SetActive(false);
    return view;
}

} // namespace

// Lays out the strip from its left edge: the avatar first, then a column with the name above and
// the heart and bar on the strip's middle line. The panel component goes on `header` itself, so
// the strip must not already carry one.
UI::ChatTopPanel& BuildChatTopPanel(Engine::GameObject& header) {
    const float avatarSize = Style::CHAT_HEADER_AVATAR_SIZE;
    // The name sits about one third above the middle line. In a strip of 180 the row is 60; with
    // SPACE_XS at 4 the name's middle is 56 up and its box ends at 86, 4 short of the top edge at
    // 90.
    const float row = Style::CHAT_HEADER_HEIGHT / 3.0f;
    Engine::GameObject& avatar = header.CreateChild("ImgAvatar");
    Placed(avatar, {0.0f, 0.5f}, {avatarSize, avatarSize}, {Style::CHAT_HEADER_AVATAR_LEFT, 0.0f});
    Ui::Image& avatarImage = RoundAvatar(avatar, avatarSize);
    avatarImage.SetRaycastTarget(false);

    const float column = Style::CHAT_HEADER_COLUMN_LEFT;
    Engine::GameObject& name = header.CreateChild("TxtName");
    // A little below the third, clear of the top edge.
    Placed(name, {0.0f, 0.5f},
           {Style::RELATION_HEARTS_SIZE + Style::SPACE_XS + Style::RELATION_BAR_WIDTH + Style::SPACE_XL, row},
           {column, row - Style::SPACE_XS});
    // Built without Label because the name is left-aligned, to start in line with the heart below
    // it.
    Ui::Text& nameText = name.AddComponent<Ui::Text>();
    Style::ApplyText(nameText, Style::TextRole::Title);
    nameText.SetAlignment(Ui::TextAnchor::MiddleLeft);
    nameText.SetRaycastTarget(false);

    Engine::GameObject& hearts = header.CreateChild("ImgRelationHearts");
    Ui::RectTransform& heartsRect =
        Placed(hearts, {0.0f, 0.5f}, {Style::RELATION_HEARTS_SIZE, Style::RELATION_HEARTS_SIZE}, {column, 0.0f});
    heartsRect.SetPivot({0.5f, 0.5f}); // the pulse swells it about its centre
    // The position now refers to the new centre pivot, so half the size is added to keep the left
    // edge on the column. For a column at 140 and a heart of 40, X becomes 160.
    heartsRect.SetAnchoredPosition({column + Style::RELATION_HEARTS_SIZE * 0.5f, 0.0f});
    Ui::Image& heartsImage = hearts.AddComponent<Ui::Image>();
    heartsImage.LoadSprite(HEART_SPRITE);
    Style::ApplyRelationHeart(heartsImage, true);
    heartsImage.SetRaycastTarget(false);

    Engine::GameObject& track = header.CreateChild("RelationTrack");
    // Starts right after the heart and a small gap, on the same middle line.
    Placed(track, {0.0f, 0.5f}, {Style::RELATION_BAR_WIDTH, Style::RELATION_BAR_HEIGHT},
           {column + Style::RELATION_HEARTS_SIZE + Style::SPACE_XS, 0.0f});
    Ui::Image& trackImage = track.AddComponent<Ui::Image>();
    Style::ApplyRelationTrack(trackImage);
    trackImage.SetRaycastTarget(false);
    Engine::GameObject& fill = track.CreateChild("ImgFill");
    Stretch(fill);
    Ui::Image& fillImage = fill.AddComponent<Ui::Image>();
    Style::ApplyRelationFill(fillImage);
    // The bar shows the relation by how much of this image is filled, from 0 for empty to 1 for
    // full; its rect always covers the track. It starts empty until the panel sets a value.
    fillImage.SetFillAmount(0.0f);
    fillImage.SetRaycastTarget(false);

    UI::ChatTopPanel& panel = header.AddComponent<UI::ChatTopPanel>();
    // The heart is passed as a rect, not an image, because the pulse changes its scale. The track
    // is left out since nothing about it changes.
    panel.SetParts({&avatarImage, &nameText, &fillImage, &heartsRect});
    return panel;
}

// Builds both animations and returns the pointers their owner needs. RelationAnimation writes them
// straight into `built` through reference parameters, so text and callback must be passed from the
// same pair.
ChatRelationAnimations BuildChatRelationAnimations(Engine::GameObject& screen) {
    ChatRelationAnimations built;
    RelationAnimation(screen, "HeartAnimation", "LikeHeart", "TxtLikeInfo", LIKE_INFO_TEXT, true, built.TxtLikeInfo,
                      built.HeartAnimation);
    RelationAnimation(screen, "DislikeAnimation", "DislikeHeart", "TxtDislikeInfo", DISLIKE_INFO_TEXT, false,
                      built.TxtDislikeInfo, built.DislikeAnimation);
    return built;
}

ChatFollowUps BuildChatFollowUps(Engine::GameObject& screen, std::shared_ptr<Npc::NpcData> selectedNpc) {
    ChatFollowUps built;
    // Only the advice card is given the character, so the pointer can be moved; the other two
    // builders must not come to rely on it after this line.
    built.RewardAdvice = &BuildRewardAdvice(screen, std::move(selectedNpc));
    built.SelectNextChat = &BuildSelectNextChat(screen);
    built.NextSwipe = &BuildNextSwipe(screen);
    return built;
}

} // namespace Parlune::App

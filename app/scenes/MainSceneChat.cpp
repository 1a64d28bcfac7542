/*
 * Fills the chat screen with its header, history, answers and story loop, then hands all of it to
 * the ChatScreen component. BuildMainSceneChat drives the work: it finds the screen, builds the
 * history first because the story view needs its adapter, then the view, the top panel, the
 * animations and the follow-up cards, and ends with one SetParts call. History rows are not made
 * on the spot; BuildRow is stored in the row template as the recipe for a row. The selected
 * character and the wallet are shared pointers, so rows, photo covers and view work on the same
 * objects. The story model and view meet through one shared controller.
 */
#include "app/scenes/MainSceneChat.h"

#include "app/scenes/GemBadge.h"
#include "app/scenes/MainSceneChatPanels.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/PhotoCoverParts.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/NavigationTracker.h"
#include "characters/photos/AsyncImageLoader.h"
#include "conversations/InkStoryController.h"
#include "conversations/InkStoryModel.h"
#include "conversations/chat/ChatButton.h"
#include "conversations/chat/ChatOfflineClock.h"
#include "conversations/chat/ChatScreen.h"
#include "conversations/chat/ChatTopPanel.h"
#include "conversations/chat/InkStoryView.h"
#include "conversations/history/ChatMessage.h"
#include "conversations/history/ChatMessageViewsHolder.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/gems/GemData.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/TypingDots.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/lists/VariableHeightList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Parlune::App {
namespace {

using SceneLayout::Centred;
using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneLayout::Strip;
using UI::Style;

// Serves both as the key of the cell template and as the name of each built row, which keeps the
// two equal.
constexpr const char* ROW_KEY = "ChatRow";

// Shared by the row and by the bubble inside it. Children are sized by the layout but not expanded
// into spare room, so a short line keeps a narrow bubble.
Ui::VerticalLayoutGroup& FittingLayout(Engine::GameObject& object, Ui::RectOffset padding) {
    Ui::VerticalLayoutGroup& layout = object.AddComponent<Ui::VerticalLayoutGroup>();
    layout.SetPadding(padding);
    layout.SetChildControlSize(true, true);
    layout.SetChildForceExpand(false, false);
    return layout;
}

// The character's round avatar at the row's lower-left corner, outside the row's layout.
Engine::GameObject& BuildAvatar(Engine::GameObject& row, Ui::Image*& avatar) {
    // Gives back two things: the object as the return value and its image through `avatar`, so one
    // call in BuildRow fills both AvatarRoot and Avatar.
    Engine::GameObject& object = row.CreateChild("Avatar");
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({Style::CHAT_AVATAR_SIZE, Style::CHAT_AVATAR_SIZE});
    rect.SetAnchoredPosition({Style::SPACE_XS, Style::SPACE_XS});
    // Without this the row's vertical layout would stack the avatar with the bubble and add its
    // height to the row, instead of leaving it in the corner.
    object.AddComponent<Ui::LayoutElement>().SetIgnoreLayout(true);
    avatar = &object.AddComponent<Ui::Image>();
    avatar->SetColor(Ui::Color::White());
    // A radius of half the side turns the square into a circle.
    avatar->SetCornerRadii(Style::Round(Style::CHAT_AVATAR_SIZE * 0.5f));
    avatar->SetRaycastTarget(false);
    return object;
}

// The cover of a locked photo: the veil, the lock and the price panel whose button buys the photo. A tap
// anywhere else on it reaches the photo, which opens the gallery.
UI::BlurredImage& BuildCover(Engine::GameObject& photo, const std::shared_ptr<Npc::NpcData>& selectedNpc,
                             const std::shared_ptr<Store::GemData>& wallet) {
    Engine::GameObject& cover = photo.CreateChild("BlurredImage");
    Stretch(cover);
    Ui::Image& blurredPhoto = cover.AddComponent<Ui::Image>();
    Style::ApplyBlurredPhoto(blurredPhoto);
    // If this image took taps, it would cover the photo's button and a tap beside the price panel
    // would no longer open the gallery.
    blurredPhoto.SetRaycastTarget(false);
    // The lock goes up by half the pill and the price panel down by half the lock, each with
    // SPACE_XS more, so the pair is centred as a whole. With a lock of 40, a pill of 20 and a
    // space of 4, the lock's centre is at 14 (from -6 to 34) and the pill's at -24 (from -34 to
    // -14), with 8 between them.
    PhotoCoverParts::BuildVeilAndLock(cover, Style::LOCK_ICON_SIZE,
                                      {0.0f, Style::PRICE_PILL_HEIGHT * 0.5f + Style::SPACE_XS});
    const PhotoCoverParts::PricePanel panel =
        PhotoCoverParts::BuildPricePanel(cover, {0.0f, -(Style::LOCK_ICON_SIZE * 0.5f + Style::SPACE_XS)});

    UI::BlurredImage& blurred = cover.AddComponent<UI::BlurredImage>();
    blurred.SetParts({panel.Price, panel.Buy, nullptr, wallet, selectedNpc});
    return blurred;
}

// One row of the history, for any item: the adapter fills it for a character's line, a player's line, the
// typing row or a photo.
void BuildRow(Engine::GameObject& row, const std::shared_ptr<Npc::NpcData>& selectedNpc,
              const std::shared_ptr<Store::GemData>& wallet) {
    row.SetName(ROW_KEY);
    FittingLayout(row, {Style::CHAT_ROW_GAP, 0.0f, Style::SPACE_XS, Style::SPACE_XS});
    // The row's height follows its content, which is why the history uses a list that accepts rows
    // of different heights.
    row.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);
    UI::ChatMessage::Parts parts;
    parts.AvatarRoot = &BuildAvatar(row, parts.Avatar);

    Engine::GameObject& panel = row.CreateChild("MessageContentPanel");
    panel.AddComponent<Ui::RectTransform>();
    Style::ApplyChatBubble(panel.AddComponent<Ui::Image>());
    panel.AddComponent<Ui::Gradient>().SetDirection(Ui::Gradient::Direction::Horizontal);
    FittingLayout(panel, {Style::CHAT_BUBBLE_PADDING_X, Style::CHAT_BUBBLE_PADDING_X, Style::CHAT_BUBBLE_PADDING_Y,
                          Style::CHAT_BUBBLE_PADDING_Y});

    // Text, typing dots and photo are all made in each row, since the same row may have to show
    // any kind of item. None of them is switched off here; ChatMessage receives pointers to all
    // three.
    Engine::GameObject& text = panel.CreateChild("Text");
    text.AddComponent<Ui::RectTransform>();
    parts.Text = &text.AddComponent<Ui::Text>();
    Style::ApplyChatText(*parts.Text);
    parts.Text->SetRaycastTarget(false);

    Engine::GameObject& dots = panel.CreateChild("TxtAnimatedPoints");
    dots.AddComponent<Ui::RectTransform>();
    Ui::Text& dotsText = dots.AddComponent<Ui::Text>();
    Style::ApplyTypingDots(dotsText);
    dotsText.SetRaycastTarget(false);
    dots.AddComponent<UI::TypingDots>().SetParts(dotsText, Style::TYPING_DOTS_STEP);
    parts.TxtAnimatedPoints = &dots;

    Engine::GameObject& photo = panel.CreateChild("Photo");
    photo.AddComponent<Ui::RectTransform>();
    // Equal minimum and preferred sizes fix the photo's place in the bubble, so the row's height
    // does not depend on the picture that is loaded into it.
    Ui::LayoutElement& size = photo.AddComponent<Ui::LayoutElement>();
    size.SetMinWidth(Style::CHAT_PHOTO_WIDTH);
    size.SetPreferredWidth(Style::CHAT_PHOTO_WIDTH);
    size.SetMinHeight(Style::CHAT_PHOTO_HEIGHT);
    size.SetPreferredHeight(Style::CHAT_PHOTO_HEIGHT);
    parts.PhotoImage = &photo.AddComponent<Ui::Image>();
    Style::ApplyPhoto(*parts.PhotoImage);
    parts.BtnPhotoImage = &photo.AddComponent<Ui::Button>();
    // The tap's order: where the gallery is opened from, then the photo it shows, then the gallery itself
    // (the tracker's handler comes before ChatMessage's, which is added on its first frame).
    Tools::NavigationTracker& tracker =
        photo.AddComponent<Tools::NavigationTracker>(Tools::NavigationPlace::BTN_CHAT_IMAGE);
    // The tracker is captured by reference, which holds because it sits on the same object as the
    // button that calls it.
    parts.BtnPhotoImage->OnClick().AddListener(tracker, [&tracker] { tracker.TrackNavigationPlace(); });
    parts.GalleryLink = &photo.AddComponent<Screens::LinkToScreen>(Screens::GameScreenId::NpcPhoto);
    parts.Blurred = &BuildCover(photo, selectedNpc, wallet);
    UI::BlurredImage& cover = *parts.Blurred;
    // Hooked to the link rather than to the button, so the key is announced as part of the switch
    // and before the gallery takes over, whatever set the link off.
    parts.GalleryLink->OnBeforeSwitch().AddListener(cover, [&cover] { cover.NotifyActivePhotoKeyChanged(); });

    parts.ImageLoader = &row.AddComponent<UI::AsyncImageLoader>();
    // Comes after every field of `parts` is filled, the loader just above included; a part added
    // to the row later would have to be set before this call.
    row.AddComponent<UI::ChatMessage>().SetParts(parts);
    row.AddComponent<Chat::ChatMessageViewsHolder>();
}

// The header strip at the top of the chat: white, with a soft edge falling onto the history below it.
Engine::GameObject& ChatHeader(Engine::GameObject& screen) {
    // The header is asked for twice while the chat is built: by BuildHeaderParts and again by
    // BuildMainSceneChat for the top panel. The second call has to get the same strip, and
    // returning early also keeps the shade from being added twice.
    if (Engine::GameObject* found = screen.Find("ChatHeader")) {
        return *found;
    }
    Engine::GameObject& header = screen.CreateChild("ChatHeader");
    Ui::RectTransform& rect = header.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, Style::CHAT_HEADER_HEIGHT});
    Style::ApplyChatHeader(header.AddComponent<Ui::Image>());
    Engine::GameObject& shade = header.CreateChild("Shade");
    Ui::RectTransform& shadeRect = shade.AddComponent<Ui::RectTransform>();
    // Anchored to the header's bottom edge with its pivot at its own top, so the shade hangs below
    // the header, over the history, without taking any of the header's height.
    shadeRect.SetAnchorMin({0.0f, 0.0f});
    shadeRect.SetAnchorMax({1.0f, 0.0f});
    shadeRect.SetPivot({0.5f, 1.0f});
    shadeRect.SetSizeDelta({0.0f, Style::CHAT_HEADER_SHADE_HEIGHT});
    Ui::Image& shadeImage = shade.AddComponent<Ui::Image>();
    Style::ApplyChatHeaderShade(shadeImage);
    // The shade lies over the top of the history, so it must let touches through to the list.
    shadeImage.SetRaycastTarget(false);
    return header;
}

// The sprites of the chat loop.
constexpr const char* MINUS_ONE_HOUR_SPRITE = "ButtonMinusOneHour";
constexpr const char* UNMATCH_SPRITE = "ButtonUnmatch";
constexpr const char* SEND_SPRITE = "ButtonSend";
constexpr const char* BACK_SPRITE = "ButtonBack";
constexpr int ANSWER_BUTTONS = 3; // the sample chats offer two or three answers
// The minus-one-hour advert is offered however short the wait, so the sample game's short waits offer it too.
constexpr float MINIMUM_CHAT_DECREASE_HOURS = 0.0f;

// Placed from the parent's right edge at mid-height, so `position` needs a negative x to bring the
// button inside.
Ui::Button& IconButton(Engine::GameObject& parent, const char* name, const char* sprite, Ui::Vector2 position) {
    Engine::GameObject& object = parent.CreateChild(name);
    Placed(object, {1.0f, 0.5f}, {Style::CHAT_HEADER_BUTTON_SIZE, Style::CHAT_HEADER_BUTTON_SIZE}, position);
    object.AddComponent<Ui::Image>().LoadSprite(sprite);
    return object.AddComponent<Ui::Button>();
}

// Carries the header's controls from BuildHeaderParts to BuildChatView, which passes them on to
// the story view.
struct HeaderParts {
    ChatOfflineClock* Clock = nullptr;
    Ui::Button* MinusOneHour = nullptr;
    Ui::Button* Unmatch = nullptr;
};

// The lower third of the header's text column: the offline line, then the two buttons at the right edge.
// The way out of a chat: back to the list of chats (the bottom bar does not show over a chat).
void BuildBackButton(Engine::GameObject& header) {
    Engine::GameObject& object = header.CreateChild("BtnChatBack");
    Placed(object, {0.0f, 0.5f}, {Style::CHAT_HEADER_BACK_SIZE, Style::CHAT_HEADER_BACK_SIZE}, {Style::SPACE_XS, 0.0f});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.LoadSprite(BACK_SPRITE);
    Style::ApplyBackIcon(image);
    auto& link = object.AddComponent<Screens::LinkToScreen>(Screens::GameScreenId::MatchList);
    // Uses GoToScreen, a plain switch, where the avatar's link uses GoToScreenOverlay to open the
    // profile over the chat.
    object.AddComponent<Ui::Button>().OnClick().AddListener(link, [&link] { link.GoToScreen(); });
}

HeaderParts BuildHeaderParts(Engine::GameObject& screen) {
    Engine::GameObject& header = ChatHeader(screen);
    HeaderParts parts;
    BuildBackButton(header);
    parts.Unmatch = &IconButton(header, "BtnUnmatch", UNMATCH_SPRITE, {-Style::SPACE_M, 0.0f});
    // One button width and one SPACE_S further left than the unmatch button, so the two stand side
    // by side.
    parts.MinusOneHour = &IconButton(header, "BtnMinusOneHour", MINUS_ONE_HOUR_SPRITE,
                                     {-(Style::SPACE_M + Style::CHAT_HEADER_BUTTON_SIZE + Style::SPACE_S), 0.0f});

    const float left = Style::CHAT_HEADER_COLUMN_LEFT;
    // Keeps the offline line clear of both buttons. With a margin of 16, buttons of 40 and a gap
    // of 8, measured from the right edge, unmatch covers 16 to 56, minus-one-hour 64 to 104, and
    // the text ends at 16 + 2 * 48 = 112.
    const float right = Style::SPACE_M + 2.0f * (Style::CHAT_HEADER_BUTTON_SIZE + Style::SPACE_S);
    Engine::GameObject& clock = header.CreateChild("TxtOfflineClock");
    Ui::RectTransform& rect = clock.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f / 3.0f});
    rect.SetOffsetMin({left, Style::SPACE_XS});
    rect.SetOffsetMax({-right, 0.0f});
    Ui::Text& text = clock.AddComponent<Ui::Text>();
    Style::ApplyOfflineClock(text);
    text.SetRaycastTarget(false);
    parts.Clock = &clock.AddComponent<ChatOfflineClock>();
    parts.Clock->SetText(text);
    // The line starts hidden. The clock already has its text by now, and the story view gets the
    // clock among its parts.
    clock.SetActive(false);
    return parts;
}

// One answer button: the pill, its label and, right of the label, the gem badge of a paid answer.
UI::ChatButton& BuildAnswerButton(Engine::GameObject& answers, int index) {
    Engine::GameObject& object = answers.CreateChild("ChatButton" + std::to_string(index));
    // Answers run down from the top of the strip. With a space of 8, a height of 50 and a gap of
    // 6, indexes 0, 1 and 2 start 8, 64 and 120 below it.
    const float top = Style::SPACE_S + index * (Style::ANSWER_BUTTON_HEIGHT + Style::ANSWER_BUTTON_GAP);
    Placed(object, {0.5f, 1.0f}, {Style::ANSWER_BUTTON_WIDTH, Style::ANSWER_BUTTON_HEIGHT}, {0.0f, -top});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    Style::ApplyAnswerButton(image);
    UI::ChatButton::Parts parts;
    // Read after ApplyAnswerButton because nothing in this function adds a Gradient itself; the
    // pointer is null if the object has none at this point.
    parts.Gradient = object.GetComponent<Ui::Gradient>();
    parts.Button = &object.AddComponent<Ui::Button>();

    Engine::GameObject& label = object.CreateChild("Text");
    // The label starts at the size ChatButton itself defines as normal, and its rectangle is
    // handed over along with the text.
    parts.TextRect = &Placed(label, {0.0f, 0.5f}, UI::ChatButton::NORMAL_SIZE_DELTA, {Style::ANSWER_LABEL_INSET, 0.0f});
    parts.Text = &label.AddComponent<Ui::Text>();
    Style::ApplyAnswerLabel(*parts.Text);
    parts.Text->SetRaycastTarget(false);

    // Each answer button gets a badge, free or paid; the badge's root goes to ChatButton as
    // PayedRoot.
    const GemBadge badge = BuildGemBadge(object);
    parts.TxtPrice = badge.Price;
    parts.PayedRoot = badge.Root;

    UI::ChatButton& button = object.AddComponent<UI::ChatButton>();
    button.SetParts(parts);
    return button;
}

} // namespace

// Works from the outside in: the header's controls, the answers strip, the story model, and last
// the view, which receives pointers to all the rest.
ChatViewParts BuildChatView(Engine::GameObject& screen, std::shared_ptr<Npc::NpcData> selectedNpc,
                            std::shared_ptr<Store::GemData> wallet, Chat::ParluneChatAdapter& adapter) {
    const HeaderParts header = BuildHeaderParts(screen);

    Engine::GameObject& answers = screen.CreateChild("ChatAnswers");
    Strip(answers, 0.0f, Style::CHAT_ANSWERS_HEIGHT);
    Chat::InkStoryView::Parts parts;
    for (int i = 0; i < ANSWER_BUTTONS; ++i) {
        // Pushed in index order, so a button's place in ChoiceButtons matches its row in the
        // strip, counted from the top.
        parts.ChoiceButtons.push_back(&BuildAnswerButton(answers, i));
    }
    Engine::GameObject& fake = answers.CreateChild("FakeButton");
    // Held to the bottom of the strip, while the answers count down from its top. It has the size
    // of an answer button.
    Placed(fake, {0.5f, 0.0f}, {Style::ANSWER_BUTTON_WIDTH, Style::ANSWER_BUTTON_HEIGHT}, {0.0f, Style::SPACE_M});
    Style::ApplyAnswerPlaceholder(fake.AddComponent<Ui::Image>());
    Engine::GameObject& arrow = fake.CreateChild("FakeButtonArrow");
    Placed(arrow, {1.0f, 0.5f}, {Style::SEND_ARROW_SIZE, Style::SEND_ARROW_SIZE}, {-Style::SPACE_M, 0.0f});
    Ui::Image& arrowImage = arrow.AddComponent<Ui::Image>();
    arrowImage.LoadSprite(SEND_SPRITE);
    // The arrow is only a picture on the bar and takes no taps of its own.
    arrowImage.SetRaycastTarget(false);

    ChatViewParts built;
    // The model and the view must be given this same controller, as it is the only link between
    // them made here. Two separate ones would leave each talking to itself.
    built.Controller = std::make_shared<Chat::InkStoryController>();
    built.Model = &screen.CreateChild("InkStoryModel").AddComponent<Chat::InkStoryModel>(built.Controller);

    parts.ChatAdapter = &adapter;
    // Both shared pointers are moved into `parts`, so `selectedNpc` and `wallet` are empty from
    // here on and must not be read further down.
    parts.SelectedNpc = std::move(selectedNpc);
    parts.GemData = std::move(wallet);
    parts.OfflineClock = header.Clock;
    parts.BtnMinusOneHour = header.MinusOneHour;
    parts.BtnUnmatchRequest = header.Unmatch;
    parts.FakeButton = &fake;
    parts.FakeButtonArrow = &arrow;
    parts.DateGradientColorA = Style::DATE_GRADIENT_A;
    parts.DateGradientColorB = Style::DATE_GRADIENT_B;
    parts.MinimumChatDecreaseHours = MINIMUM_CHAT_DECREASE_HOURS;
    Engine::GameObject& viewObject = screen.CreateChild("InkStoryView");
    // Switched off before the component is added, so the view cannot be enabled without its parts.
    // Unlike the model's object, it is left inactive when this function returns.
    viewObject.SetActive(false);
    built.View = &viewObject.AddComponent<Chat::InkStoryView>(built.Controller);
    built.View->SetParts(std::move(parts));
    return built;
}

Chat::ParluneChatAdapter& BuildChatHistory(Engine::GameObject& parent, std::shared_ptr<Npc::NpcData> selectedNpc,
                                           std::shared_ptr<Store::GemData> wallet) {
    Engine::GameObject& object = parent.CreateChild("ChatHistory");
    // Fills the parent first, then pulls the bottom edge up by the answers' height and the top
    // edge down by the header's. On a screen 1000 high with a header of 100 and answers of 300,
    // the list gets the 600 between them.
    Ui::RectTransform& rect = Stretch(object);
    rect.SetOffsetMin({Style::SPACE_S, Style::CHAT_ANSWERS_HEIGHT});
    rect.SetOffsetMax({-Style::SPACE_S, -Style::CHAT_HEADER_HEIGHT});
    Lists::VariableHeightList& list = object.AddComponent<Lists::VariableHeightList>();
    list.SetSpacing(Style::SPACE_XS);
    list.SetPadding(Style::SPACE_S, Style::SPACE_S);

    // The row recipe captures its own copies of both shared pointers, so character and wallet stay
    // alive for as long as the template does, and rows can be built long after this function has
    // returned.
    Chat::MyParams parameters;
    parameters.RowTemplate = Lists::CellTemplate{
        ROW_KEY, [selectedNpc, wallet](Engine::GameObject& row) { BuildRow(row, selectedNpc, wallet); }};
    parameters.NpcTextColor = Style::NPC_BUBBLE_TEXT;
    parameters.SetNpcModiferRadius(Style::NPC_BUBBLE_RADII);
    parameters.SetPlayerModiferRadius(Style::PLAYER_BUBBLE_RADII);
    // Must stay below the row template: the lambda copies `selectedNpc`, and moving it away first
    // would give each row an empty pointer.
    parameters.SetSelectedNpc(std::move(selectedNpc));
    Chat::ParluneChatAdapter& adapter = object.AddComponent<Chat::ParluneChatAdapter>();
    adapter.SetParts(list, std::move(parameters));
    return adapter;
}

// The header's avatar opens the character's profile over the chat; its back button closes it.
static void LinkAvatarToProfile(UI::ChatTopPanel& topPanel) {
    // The avatar is looked up by name in the finished top panel, so renaming it there ends in the
    // error below: the chat still works, but the profile cannot be opened from it.
    Engine::GameObject* avatar = topPanel.GetGameObject().Find("ImgAvatar");
    if (avatar == nullptr) {
        Engine::Log::Error("The chat header has no avatar: the character's profile cannot be opened from the chat");
        return;
    }
    if (Ui::Image* image = avatar->GetComponent<Ui::Image>()) {
        // The image has to take taps for the button added below to receive any.
        image->SetRaycastTarget(true);
    }
    auto& link = avatar->AddComponent<Screens::LinkToScreen>(Screens::GameScreenId::NpcProfile);
    avatar->AddComponent<Ui::Button>().OnClick().AddListener(link, [&link] { link.GoToScreenOverlay(); });
}

void BuildMainSceneChat(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc,
                        std::shared_ptr<Data::NpcListData> matchedNpc, std::shared_ptr<Store::GemData> wallet) {
    const auto found = screens.ScreensById.find(Screens::GameScreenId::Chat);
    // A missing entry and a screen of another type both end as null here, so the one check below
    // covers both. In that case nothing is built and the screen is left as it was.
    auto* chatScreen = found == screens.ScreensById.end() ? nullptr : dynamic_cast<Screens::ChatScreen*>(found->second);
    if (chatScreen == nullptr) {
        Engine::Log::Error("The main scene has no chat screen: the chat is not built");
        return;
    }
    Engine::GameObject& screen = chatScreen->GetGameObject();
    // The shared pointers are passed as copies here because both are still needed below.
    Chat::ParluneChatAdapter& adapter = BuildChatHistory(screen, selectedNpc, wallet);
    // Last use of `wallet`, hence the move; `selectedNpc` is still copied, for the follow-ups and
    // the screen's own parts.
    const ChatViewParts view = BuildChatView(screen, selectedNpc, std::move(wallet), adapter);
    // The strip already exists, made by BuildChatView, so the top panel joins the back button, the
    // offline line and the two icon buttons on it.
    UI::ChatTopPanel& topPanel = BuildChatTopPanel(ChatHeader(screen));
    // Has to follow BuildChatTopPanel, since it searches that panel for the avatar.
    LinkAvatarToProfile(topPanel);
    const ChatRelationAnimations animations = BuildChatRelationAnimations(screen);
    const ChatFollowUps followUps = BuildChatFollowUps(screen, selectedNpc);

    Screens::ChatScreen::Parts parts;
    parts.TopPanel = &topPanel;
    parts.StoryModel = view.Model;
    parts.ChatAdapter = &adapter;
    parts.InkStoryView = view.View;
    parts.NextChatView = followUps.SelectNextChat;
    parts.NextSwipeView = followUps.NextSwipe;
    parts.RewardAdviceView = followUps.RewardAdvice;
    parts.HeartAnimationCallback = animations.HeartAnimation;
    parts.DislikeAnimationCallback = animations.DislikeAnimation;
    parts.TxtLikeInfo = animations.TxtLikeInfo;
    parts.TxtDislikeInfo = animations.TxtDislikeInfo;
    // The character goes to the screen only now, after the history, the view and the follow-ups
    // have taken their copies.
    parts.SelectedNpc = std::move(selectedNpc);
    parts.MatchedNpc = std::move(matchedNpc);
    // The single handover to the screen, made once every part exists. On the early return above it
    // is not reached, so the screen is never given a partly filled set.
    chatScreen->SetParts(std::move(parts));
}

} // namespace Parlune::App

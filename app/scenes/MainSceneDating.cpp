/*
 * Builds the object tree of a date in code and wires it to its story. BuildDateStage creates the
 * pictures, bubbles, choices and further button under one view and hands back pointers to them.
 * BuildDatingView lays the cover over that stage and gives a model and a view component one shared
 * controller. BuildMainSceneDating hangs the result in the Dating screen and adds the spinner.
 * Siblings are layered in the order they are created, so moving a build call changes what covers
 * what.
 */
#include "app/scenes/MainSceneDating.h"

#include "app/scenes/GemBadge.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingController.h"
#include "conversations/DatingModel.h"
#include "conversations/dating/DatingMessage.h"
#include "conversations/dating/DatingScreen.h"
#include "conversations/dating/DatingView.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "economy/gems/GemData.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/Rotator.h"
#include "platform/assets/Texture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cstdint>
#include <vector>

namespace Parlune::App {
namespace {

using SceneLayout::Placed;
using SceneLayout::Stretch;
using UI::Style;

constexpr const char* FURTHER_SPRITE = "ButtonSend";

// A black picture of one pixel: the background a story's "Background-black" asks for. No date's content
// carries one, so the scene makes its own.
constexpr uint8_t BLACK_PNG[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                                 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
                                 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
                                 0x9C, 0x63, 0x60, 0x60, 0x60, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0xF6, 0x17, 0x38,
                                 0x55, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The sprite and its texture both take their name from the view's own constant, so the two cannot
// drift apart. Each call makes a new pair.
Chat::SpriteRef BlackSprite() {
    auto sprite = std::make_shared<Assets::Sprite>();
    sprite->Name = Chat::DatingView::BACKGROUND_BLACK;
    sprite->Texture =
        Assets::Texture::FromBytes(sprite->Name, std::vector<uint8_t>(std::begin(BLACK_PNG), std::end(BLACK_PNG)));
    return sprite;
}

// Fills its parent and ignores taps. The cover is made from it too and lies on top of the view: as
// a raycast target it would take the taps meant for the choices below.
Ui::Image& Picture(Engine::GameObject& parent, const char* name) {
    Engine::GameObject& object = parent.CreateChild(name);
    Stretch(object);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// The character's sprite and the one over it for a cross-fade, standing on the bottom edge.
Ui::Image& SpriteImage(Engine::GameObject& parent, const char* name) {
    Engine::GameObject& object = parent.CreateChild(name);
    Placed(object, {0.5f, 0.0f}, {Style::DATE_SPRITE_WIDTH, Style::DATE_SPRITE_HEIGHT}, {0.0f, 0.0f});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// A bubble that grows downwards with its text (or upwards, for one pinned by its bottom edge), its text
// inside the chat's padding. `anchor` and `position` place its pinned corner.
template <class Message>
Message& BuildBubble(Engine::GameObject& parent, const char* name, Ui::Vector2 anchor, float width,
                     Ui::Vector2 position) {
    Engine::GameObject& object = parent.CreateChild(name);
    // The height starts at zero because the fitter below sets it from the content, while the width
    // stays as given, since no horizontal fit is asked for. A text 60 units high ends in a bubble
    // of 60 + 2 * CHAT_BUBBLE_PADDING_Y; a longer text adds height, not width.
    Placed(object, anchor, {width, 0.0f}, position);
    object.AddComponent<Ui::Image>().SetRaycastTarget(false);
    Ui::VerticalLayoutGroup& layout = object.AddComponent<Ui::VerticalLayoutGroup>();
    layout.SetPadding({Style::CHAT_BUBBLE_PADDING_X, Style::CHAT_BUBBLE_PADDING_X, Style::CHAT_BUBBLE_PADDING_Y,
                       Style::CHAT_BUBBLE_PADDING_Y});
    // The layout group sizes the text in both directions, so the text object needs no more than a
    // bare RectTransform. Without forced expansion the text is not stretched.
    layout.SetChildControlSize(true, true);
    layout.SetChildForceExpand(false, false);
    object.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);
    Engine::GameObject& textObject = object.CreateChild("Text");
    textObject.AddComponent<Ui::RectTransform>();
    Ui::Text& text = textObject.AddComponent<Ui::Text>();
    Style::ApplyChatText(text);
    text.SetRaycastTarget(false);
    Message& message = object.AddComponent<Message>();
    // The second part is the button, which ChoiceButton fills in; a bubble is not there to be
    // tapped and leaves it null.
    message.SetParts({&text, nullptr, nullptr});
    return message;
}

// Pinned by its top left corner, with a negative y because positions count upwards from the
// anchor. OtherBubble uses the same distance from the top on the right edge, so the two speakers'
// bubbles start level.
UI::DatingMessage& NpcBubble(Engine::GameObject& view) {
    UI::DatingMessage& bubble = BuildBubble<UI::DatingMessage>(
        view, "NpcMessage", {0.0f, 1.0f}, Style::DATE_BUBBLE_WIDTH, {Style::SPACE_M, -Style::DATE_NPC_BUBBLE_TOP});
    Ui::Image& image = *bubble.GetGameObject().GetComponent<Ui::Image>();
    Style::ApplyChatBubble(image);
    image.SetCornerRadii(Style::NPC_BUBBLE_RADII);
    bubble.Text().SetColor(Style::NPC_BUBBLE_TEXT);
    return bubble;
}

UI::DatingMessage& OtherBubble(Engine::GameObject& view) {
    UI::DatingMessage& bubble = BuildBubble<UI::DatingMessage>(
        view, "OtherMessage", {1.0f, 1.0f}, Style::DATE_BUBBLE_WIDTH, {-Style::SPACE_M, -Style::DATE_NPC_BUBBLE_TOP});
    Style::ApplyDateOtherBubble(*bubble.GetGameObject().GetComponent<Ui::Image>());
    bubble.Text().SetColor(Style::TEXT);
    return bubble;
}

// The one bubble pinned by its bottom edge: it grows upwards, so a long answer keeps its distance
// from the choices at the bottom of the view.
UI::GradientDatingMessage& PlayerBubble(Engine::GameObject& view) {
    UI::GradientDatingMessage& bubble =
        BuildBubble<UI::GradientDatingMessage>(view, "PlayerMessage", {1.0f, 0.0f}, Style::DATE_BUBBLE_WIDTH,
                                               {-Style::SPACE_M, Style::DATE_PLAYER_BUBBLE_BOTTOM});
    Ui::Image& image = *bubble.GetGameObject().GetComponent<Ui::Image>();
    Style::ApplyAnswerButton(image); // the gradient face; the date gives it the character's colours
    image.SetCornerRadii(Style::PLAYER_BUBBLE_RADII);
    bubble.Text().SetColor(Style::TEXT_ON_PRIMARY);
    UI::GradientDatingMessage::GradientParts parts;
    // This lookup has to come after ApplyAnswerButton, which gives the image its gradient face; no
    // other line here adds a Gradient. The text rect and the price parts stay unset, as this
    // bubble has no price.
    parts.ColorGradient = bubble.GetGameObject().GetComponent<Ui::Gradient>();
    bubble.SetGradientParts(parts);
    return bubble;
}

UI::DatingMessage& NarratorCaption(Engine::GameObject& view) {
    UI::DatingMessage& caption = BuildBubble<UI::DatingMessage>(
        view, "NarratorMessage", {0.5f, 1.0f}, Style::DATE_CAPTION_WIDTH, {0.0f, -Style::DATE_CAPTION_TOP});
    Style::ApplyDateCaption(*caption.GetGameObject().GetComponent<Ui::Image>());
    Style::ApplyDateCaptionText(caption.Text());
    return caption;
}

// A choice: the gradient pill with its label and, right of it, the chat's gem badge of a paid answer.
UI::GradientDatingMessage& ChoiceButton(Engine::GameObject& view, const char* name, int fromBottom) {
    Engine::GameObject& object = view.CreateChild(name);
    // Counts up from the view's bottom edge. Row 0 stands at SPACE_L + DATE_FURTHER_SIZE +
    // SPACE_S, a small gap above the further button's top edge; row 1 stands DATE_CHOICE_HEIGHT +
    // DATE_CHOICE_GAP higher. FurtherButton places itself with the same SPACE_L and
    // DATE_FURTHER_SIZE, so a change to its place must be repeated here.
    const float bottom = Style::SPACE_L + Style::DATE_FURTHER_SIZE + Style::SPACE_S +
                         static_cast<float>(fromBottom) * (Style::DATE_CHOICE_HEIGHT + Style::DATE_CHOICE_GAP);
    Placed(object, {0.5f, 0.0f}, {Style::DATE_CHOICE_WIDTH, Style::DATE_CHOICE_HEIGHT}, {0.0f, bottom});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    Style::ApplyAnswerButton(image);
    Ui::Button& button = object.AddComponent<Ui::Button>();

    Engine::GameObject& label = object.CreateChild("Text");
    UI::GradientDatingMessage::GradientParts parts;
    parts.TextRect = &Placed(label, {0.0f, 0.5f}, UI::GradientDatingMessage::NORMAL_SIZE_DELTA,
                             {Style::DATE_CHOICE_LABEL_INSET, 0.0f});
    Ui::Text& text = label.AddComponent<Ui::Text>();
    Style::ApplyAnswerLabel(text);
    text.SetRaycastTarget(false);

    const GemBadge badge = BuildGemBadge(object);
    parts.TxtPrice = badge.Price;
    parts.PayedRoot = badge.Root;
    parts.ColorGradient = object.GetComponent<Ui::Gradient>();

    UI::GradientDatingMessage& choice = object.AddComponent<UI::GradientDatingMessage>();
    choice.SetParts({&text, &button, nullptr});
    choice.SetGradientParts(parts);
    return choice;
}

Ui::Button& FurtherButton(Engine::GameObject& view) {
    Engine::GameObject& object = view.CreateChild("BtnFuther");
    Placed(object, {1.0f, 0.0f}, {Style::DATE_FURTHER_SIZE, Style::DATE_FURTHER_SIZE},
           {-Style::SCREEN_MARGIN, Style::SPACE_L});
    Style::ApplyDateFurther(object.AddComponent<Ui::Image>());
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& arrow = object.CreateChild("Arrow");
    Placed(arrow, {0.5f, 0.5f}, {Style::DATE_FURTHER_ICON_SIZE, Style::DATE_FURTHER_ICON_SIZE}, {0.0f, 0.0f});
    Ui::Image& arrowImage = arrow.AddComponent<Ui::Image>();
    arrowImage.LoadSprite(FURTHER_SPRITE);
    arrowImage.SetColor(Style::TEXT_ON_PRIMARY);
    // The arrow ignores taps so that they land on the button's own image.
    arrowImage.SetRaycastTarget(false);
    return button;
}

Engine::GameObject& LoadingSpinner(Engine::GameObject& screen) {
    Engine::GameObject& object = screen.CreateChild("Loading");
    Placed(object, {0.5f, 0.5f}, {Style::SPINNER_SIZE, Style::SPINNER_SIZE}, {0.0f, 0.0f});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    Style::ApplySpinner(image);
    image.SetRaycastTarget(false);
    object.AddComponent<Rotator>();
    object.SetActive(false);
    return object;
}

} // namespace

// Without `crossFade` NextNpcSprite stays null, so a caller must either check it or pass true, as
// BuildDatingView does.
DateStage BuildDateStage(Engine::GameObject& view, bool crossFade) {
    DateStage stage;
    stage.Background = &Picture(view, "Background");
    stage.NpcSprite = &SpriteImage(view, "NpcSprite");
    if (crossFade) {
        stage.NextNpcSprite = &SpriteImage(view, "NextNpcSprite");
        // White with zero alpha: invisible over the current sprite until a fade raises the alpha,
        // and white leaves the sprite's own colours untinted.
        stage.NextNpcSprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    stage.NpcMessage = &NpcBubble(view);
    stage.OtherMessage = &OtherBubble(view);
    stage.PlayerMessage = &PlayerBubble(view);
    stage.NarratorMessage = &NarratorCaption(view);
    // Rows count from the bottom, so the first choice takes row 1 and the second row 0, and they
    // read from top to bottom.
    stage.BtnFirstChoice = &ChoiceButton(view, "BtnFirstChoice", 1);
    stage.BtnSecondChoice = &ChoiceButton(view, "BtnSecondChoice", 0);
    stage.BtnFuther = &FurtherButton(view);
    stage.BackgroundBlack = BlackSprite();
    return stage;
}

// Call it after everything it has to hide: a child added to the view later would lie above the
// cover.
Ui::Image& BuildDateCover(Engine::GameObject& view) {
    Ui::Image& cover = Picture(view, "FadeImage");
    Style::ApplyDateCover(cover);
    return cover;
}

Chat::DatingView* BuildMainSceneDating(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc,
                                       std::shared_ptr<Store::GemData> wallet,
                                       std::shared_ptr<Chat::DatingContainer> container) {
    const auto found = screens.ScreensById.find(Screens::GameScreenId::Dating);
    if (found == screens.ScreensById.end()) {
        return nullptr;
    }
    // An entry of another screen type gives null here and ends like a missing entry above, before
    // anything has been created.
    auto* screen = dynamic_cast<Screens::DatingScreen*>(found->second);
    if (screen == nullptr) {
        return nullptr;
    }
    Engine::GameObject& screenObject = screen->GetGameObject();
    Chat::DatingView& datingView =
        BuildDatingView(screenObject, std::move(selectedNpc), std::move(wallet), std::move(container));
    // The spinner is created in this call, after the view, and that is what puts it above the
    // view.
    screen->SetParts({&datingView, &LoadingSpinner(screenObject)});
    return &datingView;
}

Chat::DatingView& BuildDatingView(Engine::GameObject& parent, std::shared_ptr<Npc::NpcData> selectedNpc,
                                  std::shared_ptr<Store::GemData> wallet,
                                  std::shared_ptr<Chat::DatingContainer> container) {
    // The model and the view get the same controller and the same container and meet through them;
    // neither is handed a pointer to the other.
    auto controller = std::make_shared<Chat::DatingController>();
    // The container is passed by copy because the view's parts take it by move further down.
    parent.CreateChild("DatingModel").AddComponent<Chat::DatingModel>(controller, container);

    Engine::GameObject& view = parent.CreateChild("DatingView");
    Stretch(view);
    const DateStage stage = BuildDateStage(view, true);
    Chat::DatingView::Parts parts;
    parts.Background = stage.Background;
    parts.NpcSprite = stage.NpcSprite;
    parts.NextNpcSprite = stage.NextNpcSprite;
    parts.NpcMessage = stage.NpcMessage;
    parts.OtherMessage = stage.OtherMessage;
    parts.PlayerMessage = stage.PlayerMessage;
    parts.NarratorMessage = stage.NarratorMessage;
    parts.BtnFirstChoice = stage.BtnFirstChoice;
    parts.BtnSecondChoice = stage.BtnSecondChoice;
    parts.BtnFuther = stage.BtnFuther;
    parts.FadeImage = &BuildDateCover(view);
    parts.BackgroundBlack = stage.BackgroundBlack;
    parts.GemData = std::move(wallet);
    parts.DatingContainer = std::move(container);
    parts.SelectedNpc = std::move(selectedNpc);
    Chat::DatingView& datingView = view.AddComponent<Chat::DatingView>(controller);
    datingView.SetParts(std::move(parts));
    return datingView;
}

} // namespace Parlune::App

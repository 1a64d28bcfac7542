/*
 * Builds the swipe screen under the Select screen's object and returns pointers to the pieces the
 * rest of the scene drives. BuildSelectScreen makes the round buttons first, then the back card,
 * the front card, the hint and the card manager, since each later piece takes references to
 * earlier ones. BuildCard assembles a card's widgets bottom-up and links the Card and its
 * CharacterInfoView to each other. Row, CardText and Decoration keep margins, styling and touch
 * handling uniform, so that the card's own image stays the surface that takes the swipes.
 */
#include "app/scenes/MainSceneSelect.h"

#include "app/scenes/HashTagRow.h"
#include "app/scenes/MainSceneProfile.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "characters/cards/Card.h"
#include "characters/cards/CardManager.h"
#include "characters/cards/CharacterInfoView.h"
#include "characters/cards/NpcTag.h"
#include "characters/cards/Tutorial.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace Parlune::App {

namespace {

using SceneLayout::Placed;
using SceneLayout::Stretch;

using Prototype::Card;
using Prototype::CardState;
using Prototype::CharacterInfoView;
using UI::Style;

// The deck's centre above the screen's centre: the deck and its buttons fill the room above the bottom bar.
constexpr float DECK_Y = 150.0f;
// Feeds both the clipped description row and, through tagsBottom in BuildCard, the height at which
// the chips and the name start. Changing it moves all three together.
constexpr float DESCRIPTION_HEIGHT = 96.0f; // three lines of caption text; the rest is cut off
constexpr float NAME_HEIGHT = 56.0f;
constexpr float STAMP_WIDTH = 240.0f;
constexpr float STAMP_HEIGHT = 96.0f;
constexpr float RELOAD_WIDTH = 360.0f;
constexpr float RELOAD_HEIGHT = 112.0f;
constexpr float HINT_WIDTH = 480.0f;
constexpr float HINT_HEIGHT = 88.0f;
// The hint sits in the card's upper part, between the avatar's own caption and the face.
constexpr float HINT_Y = 220.0f;
// The stamps stand below the avatar's caption in the upper corners.
constexpr float STAMP_TOP = 150.0f;

// A strip across the card's width, `bottom` above its lower edge, inside the card's side margins.
Ui::RectTransform& Row(Engine::GameObject& object, float bottom, float height) {
    // Both anchors lie on the lower edge and span the full width, so the offsets act as insets:
    // SPACE_L from the left, SPACE_L from the right, and a vertical range counted from the bottom.
    // A row with bottom 100 and height 56 covers 100 to 156.
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetOffsetMin({Style::SPACE_L, bottom});
    rect.SetOffsetMax({-Style::SPACE_L, bottom + height});
    return rect;
}

// Text laid over a card never takes touches; otherwise a drag that starts on the name or the
// description would end at the label instead of the card. Callers that want another colour or size
// set it on the returned text, after the role's style is applied.
Ui::Text& CardText(Engine::GameObject& object, Style::TextRole role, Ui::TextAnchor alignment) {
    Ui::Text& text = object.AddComponent<Ui::Text>();
    Style::ApplyCardText(text, role);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

// An image that is only looked at. With ray-casting off, the avatar, the shade and the spinner can
// cover the card without taking its swipes.
Ui::Image& Decoration(Engine::GameObject& object) {
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// Both stamps come from this one mirrored layout. For a like, side is 0, so the stamp is anchored
// to the upper left corner and moved right by SPACE_L; for a nope, side is 1 and the shift is
// negative. STAMP_TOP is negated because positions grow upwards from the top anchor.
Ui::Text& BuildStamp(Engine::GameObject& card, const char* name, bool like) {
    Engine::GameObject& object = card.CreateChild(name);
    const float side = like ? 0.0f : 1.0f;
    Ui::RectTransform& rect = Placed(object, {side, 1.0f}, {STAMP_WIDTH, STAMP_HEIGHT},
                                     {like ? Style::SPACE_L : -Style::SPACE_L, -STAMP_TOP});
    // The stamp on the side the card leaves from leans away from the middle.
    rect.SetLocalRotation(like ? Style::STAMP_ANGLE : -Style::STAMP_ANGLE);
    Ui::Text& text = object.AddComponent<Ui::Text>();
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    Style::ApplyStamp(text, like);
    text.SetText(Style::Bold(like ? "LIKE" : "NOPE"));
    return text;
}

// One card; the buttons are the front card's only.
Card& BuildCard(Engine::GameObject& deck, const char* name, CardState state, std::shared_ptr<Npc::NpcData> data,
                Ui::Button* btnNope, Ui::Button* btnLike) {
    // Ownership of the data passes through to the info view at the end. The buttons may be null,
    // and are for the background card, whose parts then simply carry null pointers.
    Engine::GameObject& object = deck.CreateChild(name);
    Ui::RectTransform& rect = Placed(object, {0.5f, 0.5f}, {Style::CARD_WIDTH, Style::CARD_HEIGHT}, {0.0f, 0.0f});
    Style::ApplyCard(object.AddComponent<Ui::Image>()); // what shows until the avatar arrives; takes the touches

    Engine::GameObject& avatar = object.CreateChild("ImgAvatar");
    Stretch(avatar);
    Ui::Image& avatarImage = Decoration(avatar);
    Style::ApplyCardAvatar(avatarImage);

    Engine::GameObject& shade = object.CreateChild("Shade");
    Ui::RectTransform& shadeRect = shade.AddComponent<Ui::RectTransform>();
    shadeRect.SetAnchorMin({0.0f, 0.0f});
    shadeRect.SetAnchorMax({1.0f, 0.0f});
    shadeRect.SetPivot({0.5f, 0.0f});
    // The anchors already span the card's width, so a horizontal size delta of 0 means exactly as
    // wide as the card; only the height is a real measure.
    shadeRect.SetSizeDelta({0.0f, Style::CARD_SHADE_HEIGHT});
    Style::ApplyCardShade(Decoration(shade));

    // From the bottom: the description, the hashtag chips, the name.
    Engine::GameObject& description = object.CreateChild("Description");
    Row(description, Style::SPACE_L, DESCRIPTION_HEIGHT);
    // Wrapped text may need more than the row's 96 units. The mask sits on the parent, and the
    // label is its child, so the surplus lines are clipped at the row's edge and do not run into
    // the shade below.
    description.AddComponent<Ui::RectMask>();
    Engine::GameObject& descriptionLabel = description.CreateChild("TxtDescription");
    Stretch(descriptionLabel);
    Ui::Text& descriptionText = CardText(descriptionLabel, Style::TextRole::Caption, Ui::TextAnchor::UpperLeft);
    descriptionText.SetColor(Style::TEXT_ON_PRIMARY);
    descriptionText.SetWordWrap(true);
    // Each row starts where the one under it ends, plus SPACE_S. If SPACE_L were 24 and SPACE_S
    // 12, the chips would start at 24 + 96 + 12 = 132, and the name above them at 132 +
    // HASHTAG_HEIGHT + 12.
    const float tagsBottom = Style::SPACE_L + DESCRIPTION_HEIGHT + Style::SPACE_S;
    std::vector<UI::NpcTag*> tags = BuildHashTagRow(object, tagsBottom);
    Engine::GameObject& nameObject = object.CreateChild("TxtName");
    Row(nameObject, tagsBottom + Style::HASHTAG_HEIGHT + Style::SPACE_S, NAME_HEIGHT);
    Ui::Text& nameText = CardText(nameObject, Style::TextRole::Title, Ui::TextAnchor::LowerLeft);

    Ui::Text& txtLike = BuildStamp(object, "TxtLike", true);
    Ui::Text& txtNope = BuildStamp(object, "TxtNope", false);

    Engine::GameObject& spinner = object.CreateChild("ImgLoading");
    Placed(spinner, {0.5f, 0.5f}, {Style::SPINNER_SIZE, Style::SPINNER_SIZE}, {0.0f, 0.0f});
    Ui::Image& spinnerImage = Decoration(spinner);
    Style::ApplySpinner(spinnerImage);
    // The spinner and the reload panel both start switched off and are handed to the info view, so
    // a new card shows neither until something turns one on.
    spinner.SetActive(false);

    Engine::GameObject& loadingInfo = object.CreateChild("LoadingInfo");
    Placed(loadingInfo, {0.5f, 0.5f}, {RELOAD_WIDTH, RELOAD_HEIGHT}, {0.0f, 0.0f});
    Style::ApplyCard(loadingInfo.AddComponent<Ui::Image>());
    Engine::GameObject& reload = loadingInfo.CreateChild("BtnReload");
    Stretch(reload);
    // The button needs a graphic to be hit, but the panel behind already draws the background, so
    // this one is fully transparent.
    reload.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear());
    Ui::Button& reloadButton = reload.AddComponent<Ui::Button>();
    Engine::GameObject& reloadLabel = reload.CreateChild("TxtReload");
    Stretch(reloadLabel);
    Ui::Text& reloadText = reloadLabel.AddComponent<Ui::Text>();
    Style::ApplyText(reloadText, Style::TextRole::Button);
    reloadText.SetColor(Style::PRIMARY);
    reloadText.SetAlignment(Ui::TextAnchor::MiddleCenter);
    reloadText.SetRaycastTarget(false);
    reloadText.SetText(Style::Bold("Tap to reload"));
    loadingInfo.SetActive(false);

    // Both components are added before either gets its parts, because each one's parts hold a
    // pointer to the other.
    Card& card = object.AddComponent<Card>();
    CharacterInfoView& view = object.AddComponent<CharacterInfoView>();
    card.SetParts({&rect, &txtLike, &txtNope, btnNope, btnLike, &view, state});
    CharacterInfoView::Parts parts;
    parts.BtnReload = &reloadButton;
    parts.LoadingInfo = &loadingInfo;
    parts.ImgLoading = &spinnerImage;
    parts.Name = &nameText;
    parts.Description = &descriptionText;
    parts.HashTags = std::move(tags);
    parts.Image = &avatarImage;
    parts.Card = &card;
    parts.Data = std::move(data);
    view.SetParts(parts);
    return card;
}

// The icon is a decoration, so a press on it lands on the round image that carries the button. No
// click listener is added here; the front card receives both buttons in BuildCard.
Ui::Button& BuildRoundButton(Engine::GameObject& screen, const char* name, const char* sprite, float x, float y) {
    Engine::GameObject& object = screen.CreateChild(name);
    Placed(object, {0.5f, 0.5f}, {Style::SWIPE_BUTTON_SIZE, Style::SWIPE_BUTTON_SIZE}, {x, y});
    Style::ApplyRoundButton(object.AddComponent<Ui::Image>());
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& icon = object.CreateChild("Icon");
    Placed(icon, {0.5f, 0.5f}, {Style::SWIPE_ICON_SIZE, Style::SWIPE_ICON_SIZE}, {0.0f, 0.0f});
    Decoration(icon).LoadSprite(sprite);
    return button;
}

// The first-start hint lies over the deck but lets every touch through to the card under it.
Tutorial& BuildHint(Engine::GameObject& screen, Card& activeCard) {
    Engine::GameObject& object = screen.CreateChild("Tutorial");
    Placed(object, {0.5f, 0.5f}, {HINT_WIDTH, HINT_HEIGHT}, {0.0f, DECK_Y + HINT_Y});
    Style::ApplyHint(Decoration(object));
    Ui::CanvasGroup& group = object.AddComponent<Ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    Engine::GameObject& label = object.CreateChild("TxtHint");
    Stretch(label);
    Ui::Text& text = CardText(label, Style::TextRole::Button, Ui::TextAnchor::MiddleCenter);
    text.SetText(Style::Bold("Swipe right to like, left to pass"));
    // Comes after CardText so that the smaller caption size replaces the one from the Button role.
    text.SetFontSize(Style::FONT_CAPTION);
    Tutorial& hint = object.AddComponent<Tutorial>();
    hint.SetParts(activeCard, group);
    return hint;
}

} // namespace

// Without a Select screen nothing is built and all four pointers of the result stay null, so
// callers have to check them before use.
SelectDeck BuildSelectScreen(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> activeCard,
                             std::shared_ptr<Npc::NpcData> backgroundCard) {
    SelectDeck built;
    const auto select = screens.ScreensById.find(Screens::GameScreenId::Select);
    if (select == screens.ScreensById.end()) {
        return built;
    }
    Engine::GameObject& screen = select->second->GetGameObject();

    // Half the card, a gap and half a button below the deck's centre puts the buttons' upper edge
    // SPACE_L under the card. Sideways, a gap of 40 and a size of 120 would give centres at -80
    // and 80, with inner edges at -20 and 20.
    const float buttonY = DECK_Y - Style::CARD_HEIGHT * 0.5f - Style::SPACE_L - Style::SWIPE_BUTTON_SIZE * 0.5f;
    const float buttonX = (Style::SWIPE_BUTTON_GAP + Style::SWIPE_BUTTON_SIZE) * 0.5f;
    Ui::Button& btnNope = BuildRoundButton(screen, "BtnNope", "ButtonNope", -buttonX, buttonY);
    Ui::Button& btnLike = BuildRoundButton(screen, "BtnLike", "ButtonLike", buttonX, buttonY);

    Engine::GameObject& deck = screen.CreateChild("Deck");
    Placed(deck, {0.5f, 0.5f}, {Style::CARD_WIDTH, Style::CARD_HEIGHT}, {0.0f, DECK_Y});
    // Made before the front card, so that it comes first among the deck's children and lies
    // behind. It is then scaled and shifted by CARD_PEEK to show past the front card's edge. The
    // dereference holds because BuildCard has already placed the object through its RectTransform.
    Card& back = BuildCard(deck, "BackgroundCard", CardState::Bottom, std::move(backgroundCard), nullptr, nullptr);
    Ui::RectTransform& backRect = *back.GetGameObject().GetComponent<Ui::RectTransform>();
    backRect.SetLocalScale({Style::CARD_BACK_SCALE, Style::CARD_BACK_SCALE});
    backRect.SetAnchoredPosition({0.0f, Style::CARD_PEEK});
    Card& front = BuildCard(deck, "ActiveCard", CardState::Top, std::move(activeCard), &btnNope, &btnLike);

    built.ActiveCard = &front;
    built.BackgroundCard = &back;
    built.Hint = &BuildHint(screen, front);
    Engine::GameObject& managerObject = screen.CreateChild("CardManager");
    managerObject.AddComponent<Ui::RectTransform>();
    built.Manager = &managerObject.AddComponent<Prototype::CardManager>();
    built.Manager->SetCards(front, back);
    BuildProfileButton(screen);
    return built;
}

} // namespace Parlune::App

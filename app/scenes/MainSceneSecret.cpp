/*
 * Fills the secret-like screen with two captions and a row of face-down cards, and creates the
 * scene object of the secret NPC set. Both entry points rely on what BuildMainSceneScreens
 * returned, one for the push scheduler and the other for the screen. The cards go from BuildCard
 * into the row's container, and the container goes to the screen.
 */
#include "app/scenes/MainSceneSecret.h"

#include "app/scenes/SceneLayout.h"
#include "characters/secret/SecretCard.h"
#include "characters/secret/SecretCardContainer.h"
#include "characters/secret/SecretLikeScreen.h"
#include "characters/secret/SecretNpcSet.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;

using Screens::GameScreenId;
using UI::Style;

constexpr const char* CARD_BACK_SPRITE = "SecretCardBack";
constexpr const char* CARD_FACE_SPRITE = "SecretCardFace";
constexpr const char* CARD_HEART_SPRITE = "HeartFull";

// Adds a centred line of text across the parent, with y counted upwards from the parent's middle.
// The anchors already span the full width, so the negative size delta takes one screen margin off
// each side.
void Caption(Engine::GameObject& parent, const char* name, const std::string& text, Style::TextRole role,
             Ui::Color color, float height, float y) {
    Engine::GameObject& object = parent.CreateChild(name);
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.5f});
    rect.SetAnchorMax({1.0f, 0.5f});
    rect.SetSizeDelta({-2.0f * Style::SCREEN_MARGIN, height});
    rect.SetAnchoredPosition({0.0f, y});
    Ui::Text& label = object.AddComponent<Ui::Text>();
    Style::ApplyText(label, role);
    label.SetAlignment(Ui::TextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetText(text);
}

// The index counts from 0 but the names count from 1: index 0 gives "SecretCard1",
// "SecretCard1Heart" and "SecretCard1Face". x is the card's offset from the row's centre.
UI::SecretCard& BuildCard(Engine::GameObject& row, int index, float x) {
    const std::string name = "SecretCard" + std::to_string(index + 1);
    Engine::GameObject& object = row.CreateChild(name);
    Ui::RectTransform& rect = Centred(object, {Style::SECRET_CARD_WIDTH, Style::SECRET_CARD_HEIGHT}, {x, 0.0f});
    object.AddComponent<Ui::Image>().LoadSprite(CARD_BACK_SPRITE);

    // A heart in the card's corner says what the hidden card is about.
    Engine::GameObject& heart = object.CreateChild(name + "Heart");
    Ui::RectTransform& heartRect = heart.AddComponent<Ui::RectTransform>();
    heartRect.SetAnchorMin({1.0f, 1.0f});
    heartRect.SetAnchorMax({1.0f, 1.0f});
    heartRect.SetPivot({1.0f, 1.0f});
    heartRect.SetSizeDelta({Style::SECRET_CARD_HEART_SIZE, Style::SECRET_CARD_HEART_SIZE});
    heartRect.SetAnchoredPosition({-Style::SPACE_S, -Style::SPACE_S});
    Ui::Image& heartImage = heart.AddComponent<Ui::Image>();
    heartImage.LoadSprite(CARD_HEART_SPRITE);
    heartImage.SetRaycastTarget(false);

    // Created after the heart, so that once shown it covers both the back and the heart.
    Engine::GameObject& face = object.CreateChild(name + "Face");
    Ui::RectTransform& faceRect = face.AddComponent<Ui::RectTransform>();
    faceRect.SetAnchorMin({0.0f, 0.0f});
    faceRect.SetAnchorMax({1.0f, 1.0f});
    faceRect.SetSizeDelta({0.0f, 0.0f});
    Ui::Image& faceImage = face.AddComponent<Ui::Image>();
    faceImage.SetRaycastTarget(false);
    // Hidden so that the card starts with its back up. The face sprite is not loaded here; its
    // name goes to the card through SetFace.
    face.SetActive(false);

    UI::SecretCard& card = object.AddComponent<UI::SecretCard>();
    card.SetFlipTime(SECRET_CARD_FLIP_TIME);
    card.SetRectTransform(rect);
    card.SetFace(faceImage, CARD_FACE_SPRITE);
    return card;
}

} // namespace

Npc::SecretNpcSet& BuildSecretNpcSet(Engine::Scene& scene, const MainSceneScreens& screens) {
    Npc::SecretNpcSet& set = scene.CreateGameObject("SecretNpcSet").AddComponent<Npc::SecretNpcSet>();
    set.SetPushScheduler(screens.Scheduler);
    return set;
}

void BuildSecretLikeScreen(const MainSceneScreens& screens) {
    const auto found = screens.ScreensById.find(GameScreenId::SecretLike);
    if (found == screens.ScreensById.end()) {
        return;
    }
    // The map holds base-class pointers. If another class, such as a placeholder, stands under
    // this id, the cast gives null and the screen is left as it is.
    auto* screen = dynamic_cast<Screens::SecretLikeScreen*>(found->second);
    if (screen == nullptr) {
        return;
    }
    Engine::GameObject& object = screen->GetGameObject();
    const float rowHeight = Style::SECRET_CARD_HEIGHT;
    // Both captions are placed from the screen's middle, above half the row's height, with the
    // title higher than the hint. The row itself sits SPACE_M lower, which widens the gap under
    // the hint.
    Caption(object, "TxtSecretTitle", Style::Bold("A secret admirer"), Style::TextRole::Title, Style::TEXT,
            Style::FONT_TITLE * 1.5f, rowHeight * 0.5f + Style::SPACE_XL + Style::FONT_TITLE);
    Caption(object, "TxtSecretHint", "Turn a card to see who likes you", Style::TextRole::Body, Style::TEXT_MUTED,
            Style::FONT_BODY * 1.5f, rowHeight * 0.5f + Style::SPACE_L);

    Engine::GameObject& row = object.CreateChild("SecretCards");
    // There is one gap fewer than there are cards.
    const float rowWidth = SECRET_CARD_COUNT * Style::SECRET_CARD_WIDTH + (SECRET_CARD_COUNT - 1) * Style::SPACE_S;
    Centred(row, {rowWidth, rowHeight}, {0.0f, -Style::SPACE_M});
    std::vector<UI::SecretCard*> cards;
    const float step = Style::SECRET_CARD_WIDTH + Style::SPACE_S;
    for (int i = 0; i < SECRET_CARD_COUNT; ++i) {
        // Centres the cards on the row. With a count of 3 the offsets would be -1, 0 and 1 steps,
        // and with 4 they would be -1.5, -0.5, 0.5 and 1.5.
        cards.push_back(&BuildCard(row, i, (static_cast<float>(i) - (SECRET_CARD_COUNT - 1) * 0.5f) * step));
    }
    UI::SecretCardContainer& container = row.AddComponent<UI::SecretCardContainer>();
    // The container receives the cards from left to right, in the order of their names.
    container.SetSecretCards(cards);
    screen->SetSecretCardContainer(container);
}

} // namespace Parlune::App

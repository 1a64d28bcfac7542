/*
 * Builds the lock over the swipe deck: a card for an emptied deck, and a veil with the waiting
 * clock, the pay button and two more buttons. The panel builders create the objects and note the
 * ones the Blocker works with in its Parts. BuildDeckLock adds the scheduler, the delivery order
 * and the gems, then hands everything to the Blocker in one go. Both panels are built switched
 * off, so neither shows until it is activated.
 */
#include "app/scenes/MainSceneDeckLock.h"

#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/SceneContext.h"
#include "app/scenes/SceneLayout.h"
#include "app/scenes/SceneWidgets.h"
#include "characters/cards/Blocker.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;
using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using SceneWidgets::Icon;
using SceneWidgets::Label;
using UI::Style;

// The deck's centre above the screen's centre, as the swipe screen places it.
constexpr float DECK_Y = 150.0f;
// From the lock card's top edge: the centres of its rows.
constexpr float ICON_TOP = 84.0f;
constexpr float TITLE_TOP = 176.0f;
constexpr float CLOCK_TOP = 256.0f;
constexpr float CAPTION_TOP = 326.0f;
constexpr float FIRST_BUTTON_TOP = 424.0f;
constexpr float LABEL_HEIGHT = 64.0f;
// Reserved at the pay button's right end; the caption's inset, the gem's place and the price box
// all count from it.
constexpr float PRICE_WIDTH = 120.0f;

Ui::Text& Row(Engine::GameObject& card, const char* name, Style::TextRole role, const std::string& caption,
              float fromTop) {
    Engine::GameObject& object = card.CreateChild(name);
    TopCentred(object, {Style::DECK_LOCK_CARD_WIDTH - 2.0f * Style::SPACE_L, LABEL_HEIGHT}, fromTop);
    return Label(object, role, caption);
}

Ui::Button& Pill(Engine::GameObject& card, const char* name, const std::string& caption, float fromTop, bool primary) {
    Engine::GameObject& object = card.CreateChild(name);
    TopCentred(object, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT}, fromTop);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    if (primary) {
        Style::ApplyPrimaryButton(image);
    } else {
        Style::ApplySecondaryButton(image);
    }
    Ui::Button& button = object.AddComponent<Ui::Button>();
    // PayButton finds this child by its name and narrows it, so the name must stay the same in
    // both places.
    Engine::GameObject& label = object.CreateChild("Caption");
    Stretch(label);
    Label(label, Style::TextRole::Button, Style::Bold(caption))
        .SetColor(primary ? Style::TEXT_ON_PRIMARY : Style::PRIMARY);
    return button;
}

// The pay button: its caption on the left half, the gem and the price on the right.
Ui::Button& PayButton(Engine::GameObject& card, Ui::Text*& price) {
    Ui::Button& button = Pill(card, "BtnBuyProfiles", "Unlock now", FIRST_BUTTON_TOP, true);
    Engine::GameObject& object = button.GetGameObject();
    Ui::RectTransform& caption = *object.Find("Caption")->GetComponent<Ui::RectTransform>();
    // Pulls the caption's right edge in to make room. The price box is 120 wide and ends SPACE_S
    // before the button's edge, so the gem stands directly left of it, with its right edge at 120
    // + SPACE_S.
    caption.SetOffsetMax({-(PRICE_WIDTH + Style::PRICE_GEM_SIZE + Style::SPACE_M), 0.0f});
    Engine::GameObject& gem = object.CreateChild("Gem");
    Placed(gem, {1.0f, 0.5f}, {Style::PRICE_GEM_SIZE, Style::PRICE_GEM_SIZE}, {-(PRICE_WIDTH + Style::SPACE_S), 0.0f});
    Icon(gem, "Gem");
    Engine::GameObject& priceObject = object.CreateChild("TxtUnlockPrice");
    Placed(priceObject, {1.0f, 0.5f}, {PRICE_WIDTH, Style::BUTTON_HEIGHT}, {-Style::SPACE_S, 0.0f});
    // Empty for now; the pointer goes out through `price` into the Blocker's parts, so that the
    // amount can be written later.
    price = &Label(priceObject, Style::TextRole::Button, "");
    price->SetAlignment(Ui::TextAnchor::MiddleLeft);
    price->SetColor(Style::TEXT_ON_PRIMARY); // the gem beside it marks the currency; gold on coral would not read
    return button;
}

Engine::GameObject& BuildBuyPanel(Engine::GameObject& lock, UI::Blocker::Parts& parts) {
    Engine::GameObject& veil = lock.CreateChild("BlockerBuy");
    Stretch(veil);
    Style::ApplyOverlay(veil.AddComponent<Ui::Image>()); // a raycast target: no touch reaches the deck
    Engine::GameObject& card = veil.CreateChild("LockCard");
    // Sits SPACE_L lower than the deck's own centre, which makes it 150 - SPACE_L above the
    // screen's centre.
    Centred(card, {Style::DECK_LOCK_CARD_WIDTH, Style::DECK_LOCK_CARD_HEIGHT}, {0.0f, DECK_Y - Style::SPACE_L});
    Style::ApplyCard(card.AddComponent<Ui::Image>());

    Engine::GameObject& icon = card.CreateChild("ImgLock");
    TopCentred(icon, {Style::DECK_LOCK_ICON_SIZE, Style::DECK_LOCK_ICON_SIZE}, ICON_TOP);
    Icon(icon, "Lock");
    Row(card, "TxtTitle", Style::TextRole::Heading, Style::Bold("New profiles soon"), TITLE_TOP);
    parts.TxtClock = &Row(card, "TxtClock", Style::TextRole::Display, "00:00:00", CLOCK_TOP);
    Style::ApplyLockClock(*parts.TxtClock);
    Row(card, "TxtWait", Style::TextRole::Caption, "until the deck opens again", CAPTION_TOP)
        .SetColor(Style::TEXT_MUTED);

    // The distance from one button's centre to the next: they stand at 424, 424 + step and 424 + 2
    // * step from the card's top.
    const float step = Style::BUTTON_HEIGHT + Style::DECK_LOCK_BUTTON_GAP;
    parts.BtnBuyProfiles = &PayButton(card, parts.TxtPrice);
    parts.BtnOneMoreProfile = &Pill(card, "BtnOneMoreProfile", "Watch an ad: one more", FIRST_BUTTON_TOP + step, false);
    parts.BtnNotify = &Pill(card, "BtnNotify", "Notify me", FIRST_BUTTON_TOP + 2.0f * step, false);
    veil.SetActive(false);
    return veil;
}

Engine::GameObject& BuildOutOfProfilesPanel(Engine::GameObject& lock) {
    Engine::GameObject& card = lock.CreateChild("BlockerOutOfProfiles");
    // As large as the deck: the emptied cards keep their last texts, which must not show around it.
    Centred(card, {Style::CARD_WIDTH, Style::CARD_HEIGHT}, {0.0f, DECK_Y});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    Engine::GameObject& title = card.CreateChild("TxtTitle");
    // Heading and caption meet at the card's centre: with rows 64 high shifted by 32, the heading
    // covers the 64 units above it and the caption the 64 below.
    Centred(title, {Style::CARD_WIDTH - 2.0f * Style::SPACE_L, LABEL_HEIGHT}, {0.0f, LABEL_HEIGHT * 0.5f});
    Label(title, Style::TextRole::Heading, Style::Bold("You have seen everyone"));
    Engine::GameObject& caption = card.CreateChild("TxtCaption");
    Centred(caption, {Style::CARD_WIDTH - 2.0f * Style::SPACE_L, LABEL_HEIGHT}, {0.0f, -LABEL_HEIGHT * 0.5f});
    Label(caption, Style::TextRole::Caption, "New profiles will come soon").SetColor(Style::TEXT_MUTED);
    card.SetActive(false);
    return card;
}

} // namespace

UI::Blocker* BuildDeckLock(const MainSceneScreens& screens, const SceneContext& context) {
    const auto select = screens.ScreensById.find(Screens::GameScreenId::Select);
    if (select == screens.ScreensById.end()) {
        return nullptr;
    }
    // Its own object, always active: the countdown and the release run while the swipe screen is hidden.
    Engine::GameObject& lock = select->second->GetGameObject().CreateChild("DeckLock");
    Stretch(lock);
    UI::Blocker::Parts parts;
    parts.BlockerOutOfProfiles = &BuildOutOfProfilesPanel(lock);
    // Created second, so the veil lies over the empty-deck card if both are shown. The call also
    // writes the clock, price and button pointers into `parts`, so it must run before the parts
    // are moved away.
    parts.BlockerBuy = &BuildBuyPanel(lock, parts);
    parts.Scheduler = screens.Scheduler;
    parts.DeliveryOrder = context.DeliveryOrder;
    parts.Gems = context.Gems;
    UI::Blocker& blocker = lock.AddComponent<UI::Blocker>();
    blocker.SetParts(std::move(parts));
    return &blocker;
}

} // namespace Parlune::App

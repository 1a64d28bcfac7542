/*
 * Builds the three gem-reward popups from one shared card layout. BuildCard places the parts from
 * top to bottom and returns pointers to them, along with the height at which further parts may
 * start. RewardCard, or BuildWelcomePopup for the card with a header, then attaches the popup
 * component, hands it the parts and the gem data, and hides the root. The chapter-end popup puts
 * two more buttons on its card before that step. The popups share one GemData.
 */
#include "app/scenes/MainSceneRewardPopups.h"

#include "app/scenes/SceneLayout.h"
#include "app/scenes/SceneWidgets.h"
#include "economy/popups/ChapterEndPopup.h"
#include "economy/popups/PopupSlide.h"
#include "economy/popups/RelationPopup.h"
#include "economy/popups/WelcomePopup.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

namespace {

using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using SceneWidgets::Icon;
using SceneWidgets::Label;
using SceneWidgets::PillButton;
using UI::Style;

constexpr const char* GIFT_SPRITE = "Gift";
constexpr const char* GEM_SPRITE = "Gem";
constexpr const char* WELCOME_HEADER = "Welcome, Odalie!";
constexpr const char* WELCOME_MESSAGE = "A little gift to start with:";
constexpr const char* RELATION_TITLE = "Closer than ever!";
constexpr const char* CHAPTER_END_TITLE = "Chapter complete!";
constexpr const char* COLLECT_CAPTION = "Collect";
constexpr const char* GET_MORE_CAPTION = "Watch an advert for more";

// The parts every reward card has.
struct Card {
    // Carries the popup component. It is separate from Root, so hiding Root leaves the component's
    // own object active.
    Engine::GameObject* Object = nullptr;
    Engine::GameObject* Root = nullptr;
    Ui::RectTransform* Content = nullptr;
    // Stays null unless BuildCard is given a header.
    Ui::Text* Header = nullptr; // the welcome popup's greeting
    Ui::Text* Title = nullptr;
    Ui::Text* Count = nullptr;
    Ui::Button* Collect = nullptr;
    float Below = 0.0f; // from the card's top: where the next part may go
};

// The popup's object, its dimmed root and the card waiting below the screen: the gift, the header when given, the
// title, the gem count and the collect button.
Card BuildCard(Engine::GameObject& layer, const char* name, const char* title, const char* countName, float height,
               const char* header = nullptr) {
    Card card;
    const SceneWidgets::PopupRoot shell = SceneWidgets::BuildPopupRoot(layer, name);
    card.Object = shell.Object;
    card.Root = shell.Root;

    Engine::GameObject& content = card.Root->CreateChild("Content");
    card.Content = &content.AddComponent<Ui::RectTransform>();
    card.Content->SetSizeDelta({Style::REWARD_POPUP_WIDTH, height});
    card.Content->SetAnchoredPosition(Core::PopupSlide::HIDDEN_POSITION);
    Style::ApplyCard(content.AddComponent<Ui::Image>());

    // y is the centre of the part being placed, measured down from the card's top. A step to the
    // next part therefore adds half of the part above, the gap, and half of the part below.
    float y = Style::SPACE_L + Style::REWARD_GIFT_SIZE * 0.5f;
    Engine::GameObject& gift = content.CreateChild("Gift");
    TopCentred(gift, {Style::REWARD_GIFT_SIZE, Style::REWARD_GIFT_SIZE}, y);
    Icon(gift, GIFT_SPRITE);

    // The last term is half a text line, as a line is FONT_TITLE * 1.5 high.
    y += Style::REWARD_GIFT_SIZE * 0.5f + Style::SPACE_M + Style::FONT_TITLE * 0.75f;
    const Ui::Vector2 lineSize{Style::REWARD_POPUP_WIDTH - 2.0f * Style::SPACE_L, Style::FONT_TITLE * 1.5f};
    if (header != nullptr) {
        // The player's name goes into it as typed, so it reads no markup.
        Engine::GameObject& headerObject = content.CreateChild("TxtHeader");
        TopCentred(headerObject, lineSize, y);
        card.Header = &headerObject.AddComponent<Ui::Text>();
        card.Header->SetRichText(false);
        Style::ApplyText(*card.Header, Style::TextRole::Title);
        card.Header->SetAlignment(Ui::TextAnchor::MiddleCenter);
        card.Header->SetText(header);
        card.Header->SetRaycastTarget(false);
        // One full line height leads from the header's centre to the title's, with no extra gap.
        // BuildWelcomePopup makes its card taller by the same amount, so the two must change
        // together.
        y += lineSize.Y;
    }
    Engine::GameObject& titleObject = content.CreateChild("TxtTitle");
    TopCentred(titleObject, lineSize, y);
    // Under a header the title is the second line, so it steps down to body text.
    card.Title = &Label(titleObject, header != nullptr ? Style::TextRole::Body : Style::TextRole::Title, title);

    // The count and the gem side by side, centred as a pair.
    y += Style::FONT_TITLE * 0.75f + Style::SPACE_M + Style::REWARD_GEM_SIZE * 0.5f;
    Engine::GameObject& row = content.CreateChild("RewardRow");
    // The row is exactly as wide as the count, the gap and the gem. With the count at its left end
    // and the gem at its right end, SPACE_S stays free between them.
    TopCentred(row, {Style::REWARD_COUNT_WIDTH + Style::SPACE_S + Style::REWARD_GEM_SIZE, Style::REWARD_GEM_SIZE}, y);
    Engine::GameObject& count = row.CreateChild(countName);
    Placed(count, {0.0f, 0.5f}, {Style::REWARD_COUNT_WIDTH, Style::REWARD_GEM_SIZE}, {0.0f, 0.0f});
    card.Count = &Label(count, Style::TextRole::Display, "0");
    // Right alignment keeps the digits beside the gem however many there are.
    card.Count->SetAlignment(Ui::TextAnchor::MiddleRight);
    Style::ApplyRewardCount(*card.Count);
    Engine::GameObject& gem = row.CreateChild("Gem");
    Placed(gem, {1.0f, 0.5f}, {Style::REWARD_GEM_SIZE, Style::REWARD_GEM_SIZE}, {0.0f, 0.0f});
    Icon(gem, GEM_SPRITE);

    // Below is the top edge for the next part, one SPACE_L under the gem. The collect button does
    // not move it on, so a caller that starts from Below lands on the same spot as that button.
    card.Below = y + Style::REWARD_GEM_SIZE * 0.5f + Style::SPACE_L;
    card.Collect = &PillButton(content, "BtnCollect", COLLECT_CAPTION, true, card.Below + Style::BUTTON_HEIGHT * 0.5f);
    return card;
}

// Attaches a popup whose parts are exactly the count, the collect button and the card, in that
// order. P must offer SetUiRoot, SetParts and SetGemData. The root is hidden once everything is
// wired.
template <class P>
P& RewardCard(const Card& card, std::shared_ptr<Store::GemData> gems) {
    P& popup = card.Object->AddComponent<P>();
    popup.SetUiRoot(*card.Root);
    popup.SetParts({card.Count, card.Collect, card.Content});
    popup.SetGemData(std::move(gems));
    card.Root->SetActive(false);
    return popup;
}

// Does RewardCard's steps by hand, because this popup takes the header as a fourth part between
// the count and the button. The message fills the title's place, under the greeting.
Core::WelcomePopup& BuildWelcomePopup(Engine::GameObject& layer, std::shared_ptr<Store::GemData> gems) {
    const Card card = BuildCard(layer, "WelcomePopup", WELCOME_MESSAGE, "TexCount",
                                Style::REWARD_POPUP_HEIGHT + Style::FONT_TITLE * 1.5f, WELCOME_HEADER);
    Core::WelcomePopup& popup = card.Object->AddComponent<Core::WelcomePopup>();
    popup.SetUiRoot(*card.Root);
    popup.SetParts({card.Count, card.Header, card.Collect, card.Content});
    popup.SetGemData(std::move(gems));
    card.Root->SetActive(false);
    return popup;
}

Core::Popups::ChapterEndPopup& BuildChapterEndPopup(Engine::GameObject& layer, std::shared_ptr<Store::GemData> gems,
                                                    std::shared_ptr<const Types::INpcModel> selectedNpc) {
    const Card card = BuildCard(layer, "ChapterEndPopup", CHAPTER_END_TITLE, "TxtRewardCount",
                                Style::REWARD_POPUP_HEIGHT_TWO_BUTTONS);
    // The same centre that BuildCard gave the inherited collect button.
    float y = card.Below + Style::BUTTON_HEIGHT * 0.5f;
    // The collect button of its own, with the shadow under it, in the inherited one's place.
    Engine::GameObject& shadow = card.Content->GetGameObject().CreateChild("CollectNewShadow");
    // Created before the button so that it draws beneath it, and set SPACE_XS lower so that its
    // bottom edge shows.
    TopCentred(shadow, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT}, y + Style::SPACE_XS);
    Ui::Image& shadowImage = shadow.AddComponent<Ui::Image>();
    shadowImage.SetColor(Style::DIVIDER);
    shadowImage.SetCornerRadii(Style::Round(Style::BUTTON_HEIGHT * 0.5f));
    shadowImage.SetRaycastTarget(false);
    Ui::Button& collectNew = PillButton(card.Content->GetGameObject(), "BtnCollectNew", COLLECT_CAPTION, true, y);
    y += Style::BUTTON_HEIGHT + Style::SPACE_M;
    Ui::Button& getMore = PillButton(card.Content->GetGameObject(), "BtnGetMore", GET_MORE_CAPTION, false, y);

    // RewardCard still passes the inherited collect button as a part. The two buttons made here go
    // in separately, which has to wait until the component exists.
    Core::Popups::ChapterEndPopup& popup = RewardCard<Core::Popups::ChapterEndPopup>(card, std::move(gems));
    popup.SetButtons({&collectNew, &getMore});
    popup.SetSelectedNpc(std::move(selectedNpc));
    return popup;
}

} // namespace

MainSceneRewardPopups BuildMainSceneRewardPopups(Engine::GameObject& canvas, std::shared_ptr<Store::GemData> gems,
                                                 std::shared_ptr<const Types::INpcModel> selectedNpc) {
    // A layer that is already there is used as it stands, and the new popups follow its present
    // children.
    Engine::GameObject* layer = canvas.Find("Popups");
    if (layer == nullptr) {
        layer = &canvas.CreateChild("Popups");
        Stretch(*layer);
    }
    MainSceneRewardPopups built;
    // The gem data is copied into each call because three popups need it. Moving it here would
    // leave the later ones with an empty pointer.
    built.Welcome = &BuildWelcomePopup(*layer, gems);
    // The Card is a temporary that ends with this statement. The returned reference is to the
    // component on the scene object, so it outlives the card.
    built.Relation = &RewardCard<Core::RelationPopup>(
        BuildCard(*layer, "RelationPopup", RELATION_TITLE, "TxtRewardCount", Style::REWARD_POPUP_HEIGHT), gems);
    built.ChapterEnd = &BuildChapterEndPopup(*layer, gems, std::move(selectedNpc));
    return built;
}

} // namespace Parlune::App

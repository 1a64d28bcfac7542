/*
 * Builds the store's side of the main scene: the products, the purchaser that sells them, the
 * store screen, its two popups and the test payment dialog. BuildPurchaser makes the products and
 * returns them, and the same shared items then go to BuildStoreScreen and BuildStorePopups, so a
 * product shown in two places is one object. Small builders lay out buttons, packs and banners and
 * hand labels and buttons to the store views. Screens and popups collect their pieces in a Parts
 * structure and receive it once everything exists.
 */
#include "app/scenes/MainSceneStore.h"

#include "app/scenes/PurchaseDialogOverlay.h"
#include "app/scenes/SceneLayout.h"
#include "app/scenes/SceneWidgets.h"
#include "characters/NpcData.h"
#include "characters/popups/TiredOfAdsPopup.h"
#include "economy/purchases/NoAdsItem.h"
#include "economy/purchases/Purchaser.h"
#include "economy/purchases/StoreItem.h"
#include "economy/store/GemStoreItemView.h"
#include "economy/store/NoAdsStoreView.h"
#include "economy/store/OfferPopup.h"
#include "economy/store/StoreScreen.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;
using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using SceneWidgets::Icon;
using SceneWidgets::Label;
using Screens::GameScreenId;
using UI::Style;

constexpr const char* GEM_SPRITE = "Gem";
constexpr const char* BACK_SPRITE = "ButtonBack";
constexpr const char* CLOSE_SPRITE = "ButtonClose";
// BuildStoreScreen creates the slot under this name and StoreBannerSlot looks it up by the same
// name, so both must keep using this constant.
constexpr const char* STORE_BANNERS = "StoreBanners";
// The caption the button starts with. NoAdsStoreView is handed the label that carries it.
constexpr const char* NO_ADS_TEMPLATE = "Remove adverts for %price";
constexpr const char* ACHIEVEMENT_GLYPH = "\xE2\x98\x85"; // a star: the content has no trophy icon

// The width of the store's content between the screen's margins, and of a pack in its row of four.
constexpr float CONTENT_WIDTH = 720.0f - 2.0f * Style::SCREEN_MARGIN;
constexpr int PACKS_PER_ROW = 4;
// Four packs have three gaps between them. With a margin of 24 and a gap of 16, the content would
// be 672 wide, a pack (672 - 48) / 4 = 156 and an offer (672 - 16) / 2 = 328, so both rows end at
// the same right edge.
constexpr float PACK_WIDTH = (CONTENT_WIDTH - (PACKS_PER_ROW - 1) * Style::STORE_GAP) / PACKS_PER_ROW;
constexpr float OFFER_WIDTH = (CONTENT_WIDTH - Style::STORE_GAP) * 0.5f;
// The gem counter's pill (BuildGemCounter) at the header's right; the achievement link sits left of it.
constexpr float GEM_COUNTER_WIDTH = 240.0f;

// A pill button whose caption is the label a store view writes its price into ("TxtPrice").
struct PriceButton {
    Ui::Button* Button;
    Ui::Text* Price;
};
// The vertical position is that of the button's centre, as in the other builders here, so callers
// add or subtract half a height. The label fills the whole button. Gem items pass an empty caption
// and leave the text to their view.
PriceButton BuildPriceButton(Engine::GameObject& parent, const std::string& name, Ui::Vector2 size, float fromTop,
                             bool primary, const std::string& caption) {
    Engine::GameObject& object = parent.CreateChild(name);
    TopCentred(object, size, fromTop);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    primary ? Style::ApplyPrimaryButton(image) : Style::ApplySecondaryButton(image);
    // A radius of half the height makes the ends full half circles, for example 40 on a button 80
    // high.
    image.SetCornerRadii(Style::Round(size.Y * 0.5f));
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& text = object.CreateChild("TxtPrice");
    Stretch(text);
    Ui::Text& price = Label(text, Style::TextRole::Button, caption);
    price.SetColor(primary ? Style::TEXT_ON_PRIMARY : Style::TEXT);
    return {&button, &price};
}

// The gem icon and the pack's count side by side, centred `fromTop` below the parent's top.
Ui::Text& GemCount(Engine::GameObject& parent, float fromTop, float iconSize, Style::TextRole role) {
    Engine::GameObject& row = parent.CreateChild("GemRow");
    // The row is three icons wide and is centred as a whole, so the icon and the number sit left
    // of its middle. With an icon of 40, the row is 120 wide and the text gets what remains after
    // 40 + SPACE_XS.
    TopCentred(row, {iconSize * 3.0f, iconSize}, fromTop);
    Engine::GameObject& icon = row.CreateChild("Icon");
    Placed(icon, {0.0f, 0.5f}, {iconSize, iconSize}, {0.0f, 0.0f});
    Icon(icon, GEM_SPRITE);
    Engine::GameObject& count = row.CreateChild("TxtCount");
    // Stretch first fills the row; the left offset then pushes the text past the icon. In the
    // opposite order, stretching could undo the offset.
    Ui::RectTransform& rect = Stretch(count);
    rect.SetOffsetMin({iconSize + Style::SPACE_XS, 0.0f});
    Ui::Text& text = count.AddComponent<Ui::Text>();
    Style::ApplyGemCount(text, role);
    text.SetAlignment(Ui::TextAnchor::MiddleLeft);
    return text;
}

// The corner is given with Y growing downwards from the content's top, which suits the running
// height in BuildStoreScreen; it is negated here because the interface's own Y grows upwards. The
// item must not be null, as its asset name goes into the object names.
Store::GemStoreItemView& BuildPack(Engine::GameObject& content, std::shared_ptr<Store::StoreItem> item,
                                   Ui::Vector2 topLeft) {
    Engine::GameObject& card = content.CreateChild("Pack_" + item->AssetName());
    Placed(card, {0.0f, 1.0f}, {PACK_WIDTH, Style::STORE_PACK_HEIGHT}, {topLeft.X, -topLeft.Y});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    Engine::GameObject& icon = card.CreateChild("Icon");
    TopCentred(icon, {Style::STORE_GEM_ICON_SIZE, Style::STORE_GEM_ICON_SIZE},
               Style::SPACE_S + Style::STORE_GEM_ICON_SIZE * 0.5f);
    Icon(icon, GEM_SPRITE);
    Engine::GameObject& count = card.CreateChild("TxtCount");
    TopCentred(count, {PACK_WIDTH, Style::FONT_HEADING * 1.4f}, 104.0f);
    Ui::Text& countText = count.AddComponent<Ui::Text>();
    Style::ApplyGemCount(countText, Style::TextRole::Heading);
    // Worked out from the card's lower edge: the full height less SPACE_S and half the button
    // leaves the button's bottom exactly SPACE_S above the edge.
    const PriceButton buy =
        BuildPriceButton(card, "BtnBuy_" + item->AssetName(), {PACK_WIDTH - Style::SPACE_S, Style::STORE_PRICE_HEIGHT},
                         Style::STORE_PACK_HEIGHT - Style::SPACE_S - Style::STORE_PRICE_HEIGHT * 0.5f, true, "");
    Store::GemStoreItemView& view = card.AddComponent<Store::GemStoreItemView>();
    // The item is moved only here, after its last use for a name above; moving it earlier would
    // leave a null pointer to read the asset name from.
    view.SetParts(std::move(item), &countText, *buy.Price, *buy.Button);
    return view;
}

// A wider pack with a title and a gem row. The view is returned because the store screen keeps
// both banners among its parts, whereas packs are left to run on their own views.
Store::GemStoreItemView& BuildOfferBanner(Engine::GameObject& content, const char* name, const char* title,
                                          std::shared_ptr<Store::StoreItem> item, Ui::Vector2 topLeft) {
    Engine::GameObject& card = content.CreateChild(name);
    Placed(card, {0.0f, 1.0f}, {OFFER_WIDTH, Style::STORE_OFFER_HEIGHT}, {topLeft.X, -topLeft.Y});
    Style::ApplyOfferBanner(card.AddComponent<Ui::Image>());
    Engine::GameObject& heading = card.CreateChild("TxtTitle");
    TopCentred(heading, {OFFER_WIDTH, Style::FONT_HEADING * 1.4f}, Style::SPACE_M + Style::FONT_HEADING * 0.5f);
    Label(heading, Style::TextRole::Heading, Style::Bold(title)).SetColor(Style::PRIMARY_DEEP);
    Ui::Text& count = GemCount(card, 94.0f, Style::PRICE_GEM_SIZE, Style::TextRole::Heading);
    const PriceButton buy = BuildPriceButton(
        card, "BtnBuy_" + item->AssetName(), {OFFER_WIDTH - 2.0f * Style::SPACE_L, Style::STORE_PRICE_HEIGHT},
        Style::STORE_OFFER_HEIGHT - Style::SPACE_S - Style::STORE_PRICE_HEIGHT * 0.5f, true, "");
    Store::GemStoreItemView& view = card.AddComponent<Store::GemStoreItemView>();
    view.SetParts(std::move(item), &count, *buy.Price, *buy.Button);
    return view;
}

// Used by both the store's bottom row and the advert popup with the same item. The view is put on
// the button's own object, as there is no card around it that belongs to this product alone.
Store::NoAdsStoreView& BuildNoAdsButton(Engine::GameObject& parent, const char* name,
                                        std::shared_ptr<Store::NoAdsItem> item, Ui::Vector2 size, float fromTop,
                                        bool primary) {
    const PriceButton button = BuildPriceButton(parent, name, size, fromTop, primary, NO_ADS_TEMPLATE);
    Store::NoAdsStoreView& view = button.Button->GetGameObject().AddComponent<Store::NoAdsStoreView>();
    view.SetParts(std::move(item), *button.Price, *button.Button);
    return view;
}

// The header's two lines of text for one way of showing the store.
void HeaderText(Engine::GameObject& group, float left, const char* title, const char* caption) {
    // Makes the text end at the right margin wherever it starts. With a margin of 24 and content
    // of 672, a left of 160 gives 672 - 160 + 24 = 536, and 160 + 536 = 696 is 24 short of the 720
    // width.
    const float width = CONTENT_WIDTH - left + Style::SCREEN_MARGIN;
    Engine::GameObject& heading = group.CreateChild("TxtTitle");
    Placed(heading, {0.0f, 1.0f}, {width, Style::FONT_TITLE * 1.4f}, {left, -136.0f});
    Label(heading, Style::TextRole::Title, Style::Bold(title)).SetAlignment(Ui::TextAnchor::MiddleLeft);
    Engine::GameObject& line = group.CreateChild("TxtCaption");
    Placed(line, {0.0f, 1.0f}, {width, Style::FONT_CAPTION * 1.5f}, {left, -200.0f});
    Ui::Text& text = Label(line, Style::TextRole::Caption, caption);
    text.SetAlignment(Ui::TextAnchor::MiddleLeft);
    text.SetColor(Style::TEXT_MUTED);
}

// The alarm dot goes back through the badge parameter, since the screen needs it as a part of its
// own. It starts hidden and lets touches through, so a tap on it still opens the achievements.
Ui::Button& BuildAchievementLink(Engine::GameObject& screen, Engine::GameObject*& badge) {
    Engine::GameObject& link = screen.CreateChild("BtnAchievements");
    // The distance from the right edge is the margin, the gem counter's width and a small gap,
    // which leaves the counter's place free. It depends on GEM_COUNTER_WIDTH matching the counter
    // built elsewhere.
    Placed(link, {1.0f, 1.0f}, {Style::STORE_LINK_SIZE, Style::STORE_LINK_SIZE},
           {-(Style::SCREEN_MARGIN + GEM_COUNTER_WIDTH + Style::SPACE_S), -Style::SCREEN_MARGIN});
    Ui::Image& disc = link.AddComponent<Ui::Image>();
    Style::ApplyRoundButton(disc);
    disc.SetCornerRadii(Style::Round(Style::STORE_LINK_SIZE * 0.5f));
    Ui::Button& button = link.AddComponent<Ui::Button>();
    Engine::GameObject& glyph = link.CreateChild("Icon");
    Stretch(glyph);
    Label(glyph, Style::TextRole::Title, ACHIEVEMENT_GLYPH).SetColor(Style::GEM);
    // The listener holds a weak reference instead of a pointer to the component, so a click that
    // arrives after the link is gone does nothing and does not touch freed memory.
    const Engine::WeakRef<Screens::LinkToScreen> target(
        link.AddComponent<Screens::LinkToScreen>(GameScreenId::Achievement));
    button.OnClick().AddListener([target] {
        if (Screens::LinkToScreen* to = target.Get()) {
            to->GoToScreen();
        }
    });
    Engine::GameObject& alarm = link.CreateChild("ImgChallengeAlarm");
    // Anchored to the upper right corner with positive offsets, so the dot sticks out of the disc
    // by SPACE_XS both ways.
    Placed(alarm, {1.0f, 1.0f}, {Style::BADGE_SIZE, Style::BADGE_SIZE}, {Style::SPACE_XS, Style::SPACE_XS});
    Ui::Image& dot = alarm.AddComponent<Ui::Image>();
    Style::ApplyBadge(dot);
    dot.SetRaycastTarget(false);
    alarm.SetActive(false);
    badge = &alarm;
    return button;
}

// Only the look and the button are made here; what a press does is left to the StoreScreen, which
// gets the button as BtnBack.
Ui::Button& BuildBackButton(Engine::GameObject& screen) {
    Engine::GameObject& back = screen.CreateChild("BtnStoreBack");
    Placed(back, {0.0f, 1.0f}, {Style::BACK_BUTTON_SIZE, Style::BACK_BUTTON_SIZE},
           {Style::SCREEN_MARGIN, -Style::SCREEN_MARGIN});
    Ui::Image& icon = back.AddComponent<Ui::Image>();
    icon.LoadSprite(BACK_SPRITE);
    Style::ApplyCloseIcon(icon);
    return back.AddComponent<Ui::Button>();
}

// A popup of the store: the dimmed screen over the card "Underlay" with its close cross, the root hidden.
struct PopupShell {
    Engine::GameObject* Object;
    Engine::GameObject* Root;
    Engine::GameObject* Underlay;
    Ui::Button* Close;
};
// Object and Root are returned separately for a reason: callers put the popup component on Object
// and hide Root, so the popup can be invisible while its component stays on an object that was not
// switched off. The content goes into Underlay, which is also what the popup gets for its scaling.
PopupShell BuildPopupShell(Engine::GameObject& layer, const char* name, const char* closeName, const char* title) {
    const SceneWidgets::PopupRoot shell = SceneWidgets::BuildPopupRoot(layer, name);
    Engine::GameObject& root = *shell.Root;
    Engine::GameObject& underlay = root.CreateChild("Underlay");
    Centred(underlay, {Style::OFFER_POPUP_WIDTH, Style::OFFER_POPUP_HEIGHT});
    Style::ApplyCard(underlay.AddComponent<Ui::Image>());
    Engine::GameObject& close = underlay.CreateChild(closeName);
    Placed(close, {1.0f, 1.0f}, {Style::CLOSE_BUTTON_SIZE, Style::CLOSE_BUTTON_SIZE},
           {-Style::SPACE_M, -Style::SPACE_M});
    Ui::Image& cross = close.AddComponent<Ui::Image>();
    cross.LoadSprite(CLOSE_SPRITE);
    Style::ApplyCloseIcon(cross);
    Ui::Button& btnClose = close.AddComponent<Ui::Button>();
    Engine::GameObject& heading = underlay.CreateChild("TxtTitle");
    // Under the close cross, so a long title never runs into it.
    TopCentred(heading, {Style::OFFER_POPUP_WIDTH - 2.0f * Style::SPACE_L, Style::FONT_TITLE * 1.5f},
               Style::SPACE_M + Style::CLOSE_BUTTON_SIZE + Style::SPACE_XS + Style::FONT_TITLE * 0.5f);
    Label(heading, Style::TextRole::Title, Style::Bold(title));
    return {shell.Object, &root, &underlay, &btnClose};
}

// The box is three body lines high and centred on the given height, so a text of one line sits
// around that height and longer ones grow both ways.
void BodyText(Engine::GameObject& card, float fromTop, const char* text) {
    Engine::GameObject& body = card.CreateChild("TxtBody");
    TopCentred(body, {Style::OFFER_POPUP_WIDTH - 2.0f * Style::SPACE_L, Style::FONT_BODY * 3.0f}, fromTop);
    Ui::Text& label = Label(body, Style::TextRole::Body, text);
    label.SetWordWrap(true);
    label.SetColor(Style::TEXT_MUTED);
}

// Sells the same item as the store's special offer banner, so both views work on one shared
// product. The card carries the purchase view, and the outer object carries the popup that opens
// and closes it.
void BuildOfferPopup(Engine::GameObject& layer, std::shared_ptr<Store::StoreItem> offer) {
    const PopupShell shell = BuildPopupShell(layer, "OfferPopup", "BtnCloseOffer", "Special offer");
    Engine::GameObject& card = *shell.Underlay;
    Engine::GameObject& icon = card.CreateChild("Icon");
    TopCentred(icon, {Style::OFFER_GEM_ICON_SIZE, Style::OFFER_GEM_ICON_SIZE}, 220.0f);
    Icon(icon, GEM_SPRITE);
    Engine::GameObject& count = card.CreateChild("TxtCount");
    TopCentred(count, {Style::OFFER_POPUP_WIDTH, Style::FONT_DISPLAY * 1.3f}, 340.0f);
    Ui::Text& countText = count.AddComponent<Ui::Text>();
    Style::ApplyGemCount(countText, Style::TextRole::Display);
    BodyText(card, 410.0f, "gems, once only, at a friendly price");
    const PriceButton buy =
        BuildPriceButton(card, "BtnBuyOffer", {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT},
                         Style::OFFER_POPUP_HEIGHT - Style::SPACE_L - Style::BUTTON_HEIGHT * 0.5f, true, "");
    card.AddComponent<Store::GemStoreItemView>().SetParts(std::move(offer), &countText, *buy.Price, *buy.Button);

    UI::OfferPopup& popup = shell.Object->AddComponent<UI::OfferPopup>();
    popup.SetUiRoot(*shell.Root);
    popup.SetParts(*shell.Close, *card.GetComponent<Ui::RectTransform>(), Style::POPUP_SCALE_SECONDS);
    // Hidden last, when the popup already has its root, its close button and the card.
    shell.Root->SetActive(false);
}

void BuildTiredOfAdsPopup(Engine::GameObject& layer, std::shared_ptr<Store::NoAdsItem> noAds,
                          std::shared_ptr<Npc::NpcData> selectedNpc) {
    const PopupShell shell = BuildPopupShell(layer, "TiredOfAdsPopup", "BtnCloseTiredOfAds", "Tired of adverts?");
    Engine::GameObject& card = *shell.Underlay;
    Engine::GameObject& icon = card.CreateChild("Icon");
    TopCentred(icon, {Style::OFFER_GEM_ICON_SIZE, Style::OFFER_GEM_ICON_SIZE}, 240.0f);
    Icon(icon, "emo_sleep");
    BodyText(card, 390.0f, "Go on from one chapter to the next without a single advert, for good.");
    // The item is copied here and moved only into the parts below. Moving it at this point would
    // leave the popup's NoAdsItem null.
    BuildNoAdsButton(card, "BtnRemoveAdsOffer", noAds, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT},
                     Style::OFFER_POPUP_HEIGHT - Style::SPACE_L - Style::BUTTON_HEIGHT * 0.5f, true);

    Core::Popups::TiredOfAdsPopup& popup = shell.Object->AddComponent<Core::Popups::TiredOfAdsPopup>();
    popup.SetUiRoot(*shell.Root);
    Core::Popups::TiredOfAdsPopup::Parts parts;
    parts.BtnClose = shell.Close;
    parts.Underlay = card.GetComponent<Ui::RectTransform>();
    parts.SelectedNpc = std::move(selectedNpc);
    parts.NoAdsItem = std::move(noAds);
    parts.AnimationTime = Style::POPUP_SCALE_SECONDS;
    popup.SetParts(std::move(parts));
    shell.Root->SetActive(false);
}

} // namespace

// Each call makes new items. The screen and the popups must therefore get the set that
// BuildPurchaser returns, not one from a second call, or their views would hold items the
// purchaser does not know.
StoreProducts StoreProducts::Catalogue() {
    StoreProducts products;
    // The pairs are deduced as const char* and int, which lets ids of different length share one
    // list. The order here is the order of the packs on the screen, from left to right.
    for (const auto& [id, gems] : {std::pair{"gems_100", 100}, std::pair{"gems_550", 550}, std::pair{"gems_1200", 1200},
                                   std::pair{"gems_2500", 2500}}) {
        products.GemPacks.push_back(std::make_shared<Store::StoreItem>(id, gems));
    }
    products.SpecialOffer = std::make_shared<Store::StoreItem>("special_offer", 1000);
    products.GoingPro = std::make_shared<Store::StoreItem>("going_pro", 6000);
    products.NoAds = std::make_shared<Store::NoAdsItem>("no_ads");
    return products;
}

// The list shares ownership of the items and does not copy them. With the catalogue's four packs
// it holds seven entries, the packs first, all seen through their base type.
std::vector<std::shared_ptr<Store::BaseStoreItem>> StoreProducts::All() const {
    std::vector<std::shared_ptr<Store::BaseStoreItem>> all(GemPacks.begin(), GemPacks.end());
    all.push_back(SpecialOffer);
    all.push_back(GoingPro);
    all.push_back(NoAds);
    return all;
}

// It takes its items and the wallet before it is enabled, since enabling subscribes it to the items.
StoreProducts BuildPurchaser(Engine::Scene& scene, const SceneContext& context) {
    StoreProducts products = StoreProducts::Catalogue();
    Engine::GameObject& object = scene.CreateGameObject("Purchaser");
    // Adding the component to an active object would enable it at once, with no items to subscribe
    // to yet.
    object.SetActive(false);
    Store::Purchaser& purchaser = object.AddComponent<Store::Purchaser>();
    purchaser.SetStoreItems(products.All());
    purchaser.SetGemData(context.Gems);
    object.SetActive(true);
    return products;
}

// A scene without a Store screen is accepted silently, while a screen of the wrong type is
// reported, as its parts would have nowhere to go. In both cases nothing is created. The products
// must be complete, because their asset names are read while building.
void BuildStoreScreen(const MainSceneScreens& screens, const StoreProducts& products) {
    const auto found = screens.ScreensById.find(GameScreenId::Store);
    if (found == screens.ScreensById.end()) {
        return;
    }
    auto* store = dynamic_cast<Screens::StoreScreen*>(found->second);
    if (store == nullptr) {
        Engine::Log::Error("The Store screen of the scene is not a StoreScreen: its contents are not built");
        return;
    }
    Engine::GameObject& screen = store->GetGameObject();
    Screens::StoreScreen::Parts parts;

    // The header: the back button, the achievement link beside the gem counter, and each form's own lines.
    Engine::GameObject& base = screen.CreateChild("DefaultGroup");
    Stretch(base);
    Engine::GameObject& avatar = base.CreateChild("PlayerAvatar");
    Placed(avatar, {0.0f, 1.0f}, {Style::STORE_PORTRAIT_SIZE, Style::STORE_PORTRAIT_SIZE},
           {Style::SCREEN_MARGIN, -128.0f});
    Ui::Image& portrait = avatar.AddComponent<Ui::Image>();
    Style::ApplyPortrait(portrait, Style::STORE_PORTRAIT_SIZE);
    portrait.SetRaycastTarget(false);
    HeaderText(base, Style::SCREEN_MARGIN + Style::STORE_PORTRAIT_SIZE + Style::SPACE_M, "Store",
               "Gems for chats, photos and dates");
    Engine::GameObject& overlay = screen.CreateChild("OverlayGroup");
    Stretch(overlay);
    HeaderText(overlay, Style::SCREEN_MARGIN, "Out of gems?", "Top up and carry on where you were");
    parts.BtnBack = &BuildBackButton(screen);
    BuildAchievementLink(screen, parts.ImgChallengeAlarm);
    parts.DefaultActiveGroup = &base;
    parts.OverlayActiveGroup = &overlay;
    parts.PlayerAvatar = &portrait;

    // The content, from the header down: the timed-reward banners' room, the offers, the packs, no adverts.
    Engine::GameObject& content = screen.CreateChild("ScrollContent");
    Ui::RectTransform& contentRect = content.AddComponent<Ui::RectTransform>();
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    // The distance from the content's top to the next free row. Each section is placed at the
    // current value and then adds its height and a gap, so inserting a section means adding one
    // such step, and all below it moves down.
    float y = 0.0f;
    Engine::GameObject& banners = content.CreateChild(STORE_BANNERS);
    Ui::RectTransform& bannersRect = SceneLayout::Strip(banners, 1.0f, Style::STORE_BANNERS_HEIGHT);
    bannersRect.SetSizeDelta({-2.0f * Style::SCREEN_MARGIN, Style::STORE_BANNERS_HEIGHT}); // the packs' margins
    bannersRect.SetAnchoredPosition({0.0f, 0.0f});
    y += Style::STORE_BANNERS_HEIGHT + Style::STORE_GAP;
    parts.OfferBanner =
        &BuildOfferBanner(content, "OfferBanner", "Special offer", products.SpecialOffer, {Style::SCREEN_MARGIN, y});
    parts.GoingProOffer = &BuildOfferBanner(content, "GoingProOffer", "Going pro", products.GoingPro,
                                            {Style::SCREEN_MARGIN + OFFER_WIDTH + Style::STORE_GAP, y});
    y += Style::STORE_OFFER_HEIGHT + Style::STORE_GAP;
    for (size_t i = 0; i < products.GemPacks.size(); ++i) {
        // Packs fill rows of four. Indexes 0 to 3 give columns 0 to 3 at one height; index 4 would
        // give column 0 again and first move y down by a pack and a gap. The test for i > 0 keeps
        // the first pack from opening a second row.
        const int column = static_cast<int>(i) % PACKS_PER_ROW;
        if (i > 0 && column == 0) {
            y += Style::STORE_PACK_HEIGHT + Style::STORE_GAP;
        }
        BuildPack(content, products.GemPacks[i], {Style::SCREEN_MARGIN + column * (PACK_WIDTH + Style::STORE_GAP), y});
    }
    // The loop moves down only between rows, so the last row's height is added here. This also
    // reserves one row when the list of packs is empty.
    y += Style::STORE_PACK_HEIGHT + Style::STORE_GAP;
    // The button is placed by its centre, hence the half height. Its caption stays in the
    // secondary style, unlike the primary one in the popup.
    BuildNoAdsButton(content, "BtnRemoveAds", products.NoAds, {CONTENT_WIDTH, Style::STORE_NO_ADS_HEIGHT},
                     y + Style::STORE_NO_ADS_HEIGHT * 0.5f, false);
    y += Style::STORE_NO_ADS_HEIGHT;
    // By now y is the full height of all sections, with no gap after the last. The width delta is
    // 0 because the anchors already span the screen.
    contentRect.SetSizeDelta({0.0f, y});
    contentRect.SetAnchoredPosition({0.0f, Screens::StoreScreen::SCROLL_CONTENT_Y});
    parts.ScrollContent = &contentRect;
    // Handed over only when all parts are filled, including the alarm dot that
    // BuildAchievementLink wrote through its reference.
    store->SetParts(parts);
}

// Works only after BuildStoreScreen has created the slot. The result is null without a Store
// screen, so the caller has to check it. The path's first part must match the name of the content
// object made there.
Engine::GameObject* StoreBannerSlot(const MainSceneScreens& screens) {
    const auto found = screens.ScreensById.find(GameScreenId::Store);
    return found == screens.ScreensById.end()
               ? nullptr
               : found->second->GetGameObject().Find(std::string("ScrollContent/") + STORE_BANNERS);
}

// Both popups go under the canvas's existing layer; without it, the error is logged and neither is
// made. The items are the store's own, so a popup and the matching store row show the same
// product.
void BuildStorePopups(Engine::GameObject& canvas, const StoreProducts& products,
                      std::shared_ptr<Npc::NpcData> selectedNpc) {
    Engine::GameObject* layer = canvas.Find("Popups");
    if (layer == nullptr) {
        Engine::Log::Error("The canvas has no \"Popups\" layer: the offer popups are not built");
        return;
    }
    BuildOfferPopup(*layer, products.SpecialOffer);
    BuildTiredOfAdsPopup(*layer, products.NoAds, std::move(selectedNpc));
}

namespace {

constexpr float DIALOG_WIDTH = 560.0f;
constexpr float DIALOG_HEIGHT = 420.0f;
constexpr float DIALOG_BUTTON_WIDTH = 150.0f;
constexpr float DIALOG_BUTTON_HEIGHT = 72.0f;

// The box has the same height for each role, based on the title font, so the lines keep their
// spacing when a role changes. The product and price lines start empty and are handed to the
// overlay as parts.
Ui::Text& DialogLine(Engine::GameObject& card, const char* name, Style::TextRole role, float fromTop,
                     const std::string& text) {
    Engine::GameObject& line = card.CreateChild(name);
    TopCentred(line, {DIALOG_WIDTH - 2.0f * Style::SPACE_L, Style::FONT_TITLE * 1.4f}, fromTop);
    Ui::Text& label = Label(line, role, text);
    label.SetRichText(false); // product ids and prices come from the settings, shown as they are
    return label;
}

// The horizontal position counts from the middle of the card's lower edge, which lets the three
// buttons be given as minus one step, zero and plus one step. No click listener is added here.
Ui::Button& DialogButton(Engine::GameObject& card, const char* name, const char* caption, float x, bool primary) {
    Engine::GameObject& object = card.CreateChild(name);
    Placed(object, {0.5f, 0.0f}, {DIALOG_BUTTON_WIDTH, DIALOG_BUTTON_HEIGHT}, {x, Style::SPACE_L});
    Ui::Image& image = object.AddComponent<Ui::Image>();
    primary ? Style::ApplyPrimaryButton(image) : Style::ApplySecondaryButton(image);
    image.SetCornerRadii(Style::Round(Style::SPACE_S));
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& text = object.CreateChild("Caption");
    Stretch(text);
    Label(text, Style::TextRole::Button, caption).SetColor(primary ? Style::TEXT_ON_PRIMARY : Style::TEXT);
    return button;
}

} // namespace

// The dialog has a canvas of its own, whose sorting order decides how it stacks against the other
// canvases. The service is passed on by address, so it must live for as long as the overlay uses
// it.
void BuildPurchaseDialog(Engine::Scene& scene, ::Services::PurchasingService& service) {
    Engine::GameObject& root = scene.CreateGameObject("PurchaseDialogCanvas");
    root.AddComponent<Ui::Canvas>().SetSortingOrder(PURCHASE_DIALOG_SORTING_ORDER);
    Engine::GameObject& view = root.CreateChild("PurchaseDialogView");
    Stretch(view);
    Style::ApplyOverlay(view.AddComponent<Ui::Image>());
    Engine::GameObject& card = view.CreateChild("PurchaseDialogCard");
    Centred(card, {DIALOG_WIDTH, DIALOG_HEIGHT});
    Style::ApplyPurchaseDialog(card.AddComponent<Ui::Image>());

    DialogLine(card, "TxtDialogTitle", Style::TextRole::Caption, Style::SPACE_L, "Test store: confirm the payment")
        .SetColor(Style::TEXT_MUTED);
    PurchaseDialogOverlay::Parts parts;
    parts.Service = &service;
    parts.View = &view;
    parts.Product = &DialogLine(card, "TxtProduct", Style::TextRole::Title, 120.0f, "");
    parts.Price = &DialogLine(card, "TxtPrice", Style::TextRole::Heading, 190.0f, "");
    // A button's width plus the gap, measured from centre to centre. With a gap of 16 the step is
    // 166, so the outer buttons reach 166 + 75 = 241 from the middle, inside the card's half width
    // of 280.
    const float step = DIALOG_BUTTON_WIDTH + Style::SPACE_M;
    parts.Fail = &DialogButton(card, "BtnDialogFail", "Fail", -step, false);
    parts.Cancel = &DialogButton(card, "BtnDialogCancel", "Cancel", 0.0f, false);
    parts.Buy = &DialogButton(card, "BtnDialogBuy", "Buy", step, true);
    // Only the view is hidden. The overlay component sits on the root, which stays active, so it
    // can still respond and show the view when a purchase begins.
    view.SetActive(false);
    root.AddComponent<PurchaseDialogOverlay>().SetParts(parts);
}

} // namespace Parlune::App

/*
 * Builds the chat-master popup as a tree of objects and components, then hands the popup component
 * pointers to the pieces it will drive. BuildChatMasterChallenge makes the shell and the sheet,
 * lets BuildBand fill in the text and close-button pointers, and collects one button per day from
 * BuildDay, which in turn gets its three looks from BuildLook. The shared Parts struct must be
 * complete before SetParts, and the UI root is switched off last, so the popup starts wired but
 * hidden.
 */
#include "app/scenes/MainSceneChatMaster.h"

#include "app/scenes/SceneLayout.h"
#include "app/scenes/SceneWidgets.h"
#include "economy/challenge/ChatMasterButton.h"
#include "economy/challenge/ChatMasterChallengePopup.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace Parlune::App {

namespace {

using Core::ChatMasterChallengePopup;
using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using SceneWidgets::Icon;
using SceneWidgets::Label;

using UI::Style;

constexpr const char* CLOSE_SPRITE = "ButtonClose";
constexpr const char* GEM_SPRITE = "Gem";
constexpr const char* LOCK_SPRITE = "Lock";
constexpr const char* TITLE = "Chat master";
constexpr const char* COLLECTED_MARK = "Collected";
constexpr const char* COLLECT_MARK = "Collect!";
constexpr int DAY_COUNT = 6;
// BuildDay centres the tiles with (column - 1), which puts the middle column at zero only while
// there are three columns. Six days then make two rows.
constexpr int DAY_COLUMNS = 3;

// The band at the sheet's top: the title, the header and the countdown, light on plum; the close cross in the
// sheet's corner above it.
void BuildBand(Engine::GameObject& content, ChatMasterChallengePopup::Parts& parts) {
    Engine::GameObject& band = content.CreateChild("Band");
    // The sheet's design width of 720 less a SPACE_M margin on either side.
    const float bandWidth = 720.0f - 2.0f * Style::SPACE_M;
    TopCentred(band, {bandWidth, Style::CHAT_MASTER_BAND_HEIGHT},
               Style::SPACE_M + Style::CHAT_MASTER_BAND_HEIGHT * 0.5f);
    Style::ApplyChatMasterBand(band.AddComponent<Ui::Image>());

    Engine::GameObject& title = band.CreateChild("TxtTitle");
    // The third argument of TopCentred is the distance from the parent's top to the child's
    // middle. Measured from SPACE_L, the title covers -30 to 30, the header 54 to 98 and the timer
    // 118 to 202, so the three lines don't touch.
    TopCentred(title, {bandWidth, 60.0f}, Style::SPACE_L);
    Label(title, Style::TextRole::Title, Style::Bold(TITLE)).SetColor(Style::GEM);

    Engine::GameObject& header = band.CreateChild("TxtHeader");
    TopCentred(header, {bandWidth, 44.0f}, Style::SPACE_L + 76.0f);
    parts.TxtHeader = &Label(header, Style::TextRole::Body, ChatMasterChallengePopup::COLLECT_YOUR_GEMS);
    parts.TxtHeader->SetColor(Style::TEXT_ON_PRIMARY);

    Engine::GameObject& timer = band.CreateChild("TxtTimer");
    TopCentred(timer, {bandWidth, 84.0f}, Style::SPACE_L + 160.0f);
    // The zeros only hold the place: the popup gets the pointer and can write the real countdown
    // through it.
    parts.TxtTimer = &Label(timer, Style::TextRole::Display, "00:00:00");
    parts.TxtTimer->SetColor(ChatMasterChallengePopup::TIMER_READY);

    // The cross on a white disc, so it reads on the plum band.
    Engine::GameObject& close = content.CreateChild("BtnClose");
    // Anchored to the sheet's top right corner, so negative offsets move it inwards: SPACE_M
    // reaches the band's edge and SPACE_S goes a little further in.
    Placed(close, {1.0f, 1.0f}, {Style::CLOSE_BUTTON_SIZE, Style::CLOSE_BUTTON_SIZE},
           {-Style::SPACE_M - Style::SPACE_S, -Style::SPACE_M - Style::SPACE_S});
    Style::ApplyAdvertCloseButton(close.AddComponent<Ui::Image>());
    Engine::GameObject& cross = close.CreateChild("Icon");
    SceneLayout::Centred(cross, {Style::CLOSE_BUTTON_SIZE * 0.6f, Style::CLOSE_BUTTON_SIZE * 0.6f});
    Ui::Image& crossImage = cross.AddComponent<Ui::Image>();
    crossImage.LoadSprite(CLOSE_SPRITE);
    Style::ApplyCloseIcon(crossImage);
    // The button sits on the disc's object, so the cross must not catch the tap meant for it.
    crossImage.SetRaycastTarget(false);
    parts.BtnClose = &close.AddComponent<Ui::Button>();
}

// One look of a day tile: its card, and what it adds (the lock, the call to collect, the collected line).
Engine::GameObject& BuildLook(Engine::GameObject& day, const char* name, int look) {
    // `look` is 0 for locked, 1 for ready to collect and 2 for collected. The same number picks
    // the card style, the extra child and the starting state, so the callers' numbers and names
    // have to agree.
    Engine::GameObject& object = day.CreateChild(name);
    Stretch(object);
    Style::ApplyChatMasterDay(object.AddComponent<Ui::Image>(), look);
    if (look == 0) {
        Engine::GameObject& lock = object.CreateChild("Lock");
        Placed(lock, {1.0f, 1.0f}, {Style::CHAT_MASTER_LOCK_SIZE, Style::CHAT_MASTER_LOCK_SIZE},
               {-Style::SPACE_S, -Style::SPACE_S});
        Icon(lock, LOCK_SPRITE).SetColor(Style::TEXT_MUTED);
    } else {
        Engine::GameObject& line = object.CreateChild("TxtLook");
        Placed(line, {0.5f, 0.0f}, {Style::CHAT_MASTER_DAY_WIDTH, 44.0f}, {0.0f, Style::SPACE_S});
        // This branch takes every look but 0, and anything other than 1 reads as collected.
        Label(line, Style::TextRole::Caption, Style::Bold(look == 1 ? COLLECT_MARK : COLLECTED_MARK))
            .SetColor(look == 1 ? Style::PRIMARY : Style::SUCCESS);
    }
    // The three looks lie stretched over the same tile, so just one may be on at a time; a new
    // tile starts locked.
    object.SetActive(look == 0);
    return object;
}

// Builds one day tile, with its place in the grid worked out from the zero-based `index`, and
// returns the button component that holds its parts. Index 4 becomes "Day5" in column 1, row 1:
// the middle of the second row.
UI::ChatMasterButton& BuildDay(Engine::GameObject& content, int index) {
    Engine::GameObject& day = content.CreateChild("Day" + std::to_string(index + 1));
    const int column = index % DAY_COLUMNS;
    const int row = index / DAY_COLUMNS;
    const float step = Style::CHAT_MASTER_DAY_WIDTH + Style::CHAT_MASTER_DAY_GAP;
    // Top edge of the first row: the margin above the band, the band itself and a gap below it.
    const float top = Style::SPACE_M + Style::CHAT_MASTER_BAND_HEIGHT + Style::SPACE_L;
    Ui::RectTransform& rect = TopCentred(day, {Style::CHAT_MASTER_DAY_WIDTH, Style::CHAT_MASTER_DAY_HEIGHT},
                                         top + Style::CHAT_MASTER_DAY_HEIGHT * 0.5f +
                                             row * (Style::CHAT_MASTER_DAY_HEIGHT + Style::CHAT_MASTER_DAY_GAP));
    // TopCentred has already set the height, so Y is read back and only X changes: one step left
    // for column 0, none for column 1, one step right for column 2.
    rect.SetAnchoredPosition({(column - 1) * step, rect.AnchoredPosition().Y});

    UI::ChatMasterButton::Parts looks;
    looks.Index = index;
    looks.Locked = &BuildLook(day, "Locked", 0);
    looks.Active = &BuildLook(day, "Active", 1);
    looks.Collected = &BuildLook(day, "Collected", 2);

    Engine::GameObject& label = day.CreateChild("TxtDay");
    TopCentred(label, {Style::CHAT_MASTER_DAY_WIDTH, 44.0f}, Style::SPACE_M + 22.0f);
    looks.TxtDay = &Label(label, Style::TextRole::Heading, "");
    looks.TxtDay->SetColor(Style::TEXT);

    Engine::GameObject& gem = day.CreateChild("Gem");
    Ui::RectTransform& gemRect =
        Placed(gem, {0.5f, 0.5f}, {Style::CHAT_MASTER_GEM_SIZE, Style::CHAT_MASTER_GEM_SIZE}, {-36.0f, 0.0f});
    // Lowers the gem by 4 to the same height as the count beside it.
    gemRect.SetAnchoredPosition({-36.0f, -4.0f});
    Icon(gem, GEM_SPRITE);
    Engine::GameObject& count = day.CreateChild("TxtGemCount");
    Placed(count, {0.5f, 0.5f}, {96.0f, 48.0f}, {30.0f, -4.0f});
    // Left-aligned, so the number starts at the same spot next to the gem however many digits it
    // has.
    looks.TxtGemCount = &Label(count, Style::TextRole::Heading, "0", Ui::TextAnchor::MiddleLeft);
    looks.TxtGemCount->SetColor(Style::TEXT);

    // The whole tile is the button; its looks and texts let the tap through.
    Ui::Image& hit = day.AddComponent<Ui::Image>();
    // The clear image draws nothing but gives the button an area as large as the tile to be
    // tapped.
    hit.SetColor(Ui::Color::Clear());
    looks.BtnCollect = &day.AddComponent<Ui::Button>();
    UI::ChatMasterButton& button = day.AddComponent<UI::ChatMasterButton>();
    // Handed over last, when the looks, both texts and the button are all in place.
    button.SetParts(looks);
    return button;
}

} // namespace

void BuildChatMasterChallenge(Engine::GameObject& canvas, const MainSceneScreens& screens,
                              std::shared_ptr<Store::GemData> wallet) {
    const SceneWidgets::PopupRoot shell = SceneWidgets::BuildPopupRoot(canvas, "ChatMasterChallengePopup");
    Engine::GameObject& object = *shell.Object;
    Engine::GameObject& root = *shell.Root;
    ChatMasterChallengePopup::Parts parts;
    // The veil starts clear and fades in as the sheet rises.
    Ui::Image& veil = *shell.Veil;
    // Keeps the overlay's colour and drops only its alpha, so fading in needs no change of hue.
    Ui::Color clear = Style::OVERLAY;
    clear.A = 0.0f;
    veil.SetColor(clear);
    parts.Background = &veil;

    Engine::GameObject& content = root.CreateChild("Content");
    Ui::RectTransform& contentRect = content.AddComponent<Ui::RectTransform>();
    // The anchors span the parent's bottom edge, so a width delta of 0 means full width while the
    // height delta is the sheet's real height. With the pivot on the bottom edge, the anchored Y
    // is where that edge stands.
    contentRect.SetAnchorMin({0.0f, 0.0f});
    contentRect.SetAnchorMax({1.0f, 0.0f});
    contentRect.SetPivot({0.5f, 0.0f});
    contentRect.SetSizeDelta({0.0f, Style::CHAT_MASTER_SHEET_HEIGHT});
    contentRect.SetAnchoredPosition({0.0f, ChatMasterChallengePopup::HIDDEN_CONTENT_Y});
    Style::ApplySheet(content.AddComponent<Ui::Image>());
    parts.Content = &contentRect;

    BuildBand(content, parts);
    for (int index = 0; index < DAY_COUNT; ++index) {
        // Pushed in day order, so the position in Buttons equals the tile's Index.
        parts.Buttons.push_back(&BuildDay(content, index));
    }
    parts.CollectPeriod = CHAT_MASTER_COLLECT_PERIOD;
    parts.Scheduler = screens.Scheduler;
    // `wallet` is empty after this move and must not be used further down.
    parts.GemData = std::move(wallet);

    // The component goes on the outer object, not on the root, so it stays active while the root
    // is switched off.
    ChatMasterChallengePopup& popup = object.AddComponent<ChatMasterChallengePopup>();
    popup.SetUiRoot(root);
    popup.SetParts(parts);
    root.SetActive(false);
}

} // namespace Parlune::App

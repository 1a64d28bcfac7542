/*
 * Sets up the achievement rules on one object, then fills the Achievement screen that the screens
 * step has already built. The rules object holds the list of achievements, the manager that pays
 * into the wallet, and the listener that reports game events. The manager is the link between the
 * two halves: it is returned from the first and handed to the screen in the second. Rows are not
 * built directly; the recycling list gets BuildRow as its cell template. References are set before
 * the rules object is activated, and the screen gets its view only once the list is complete.
 */
#include "app/scenes/MainSceneAchievements.h"

#include "app/scenes/SceneLayout.h"
#include "economy/achievements/Achievement.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementProvider.h"
#include "economy/achievements/AchievementScreen.h"
#include "economy/achievements/AchievementScrollView.h"
#include "economy/achievements/AchievementStatsHelper.h"
#include "economy/achievements/AchievementsEventListener.h"
#include "economy/achievements/AchievenemtUICellView.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace Parlune::App {

namespace {

using AchievementSystem::Achievement;
using AchievementSystem::AchievementLevel;
using AchievementSystem::AchievementType;
using SceneLayout::Placed;
using SceneLayout::Stretch;
using Screens::GameScreenId;

using UI::Style;

constexpr const char* BACK_SPRITE = "ButtonBack";
constexpr const char* TROPHY_SPRITE = "Trophy";
constexpr const char* ROW_KEY = "AchievementRow";
constexpr const char* TITLE = "Achievements";

// One of each type, the thresholds and rewards rising level by level.
std::vector<Achievement> SceneAchievements() {
    // In each pair the threshold comes first and the reward second: {{1, 5}, {5, 15}, {15, 40}}
    // pays 5 at the first match, 15 at the fifth and 40 at the fifteenth. The last entry begins at
    // 2 because a single date with a match is not yet a repeat.
    return {
        Achievement(AchievementType::GetMactches, "Matches made: #", {{1, 5}, {5, 15}, {15, 40}}),
        Achievement(AchievementType::CompleteFirstChapters, "First chapters finished: #", {{1, 10}, {3, 25}, {5, 50}}),
        Achievement(AchievementType::FillLoveScales, "Hearts filled: #", {{1, 10}, {5, 25}, {15, 60}}),
        Achievement(AchievementType::OpenFreePhotos, "Free photos opened: #", {{1, 5}, {5, 15}, {15, 40}}),
        Achievement(AchievementType::BuyPhotos, "Photos bought: #", {{1, 10}, {5, 30}, {15, 80}}),
        Achievement(AchievementType::SelectPremiumOptions, "Paid answers picked: #", {{1, 10}, {5, 30}, {20, 80}}),
        Achievement(AchievementType::CompleteDate, "Dates finished: #", {{1, 10}, {3, 25}, {10, 60}}),
        Achievement(AchievementType::AttendDates, "Dates gone on: #", {{2, 15}, {5, 30}, {15, 80}}),
        Achievement(AchievementType::CompleteTwoDatesWithOneNpc, "Dates with one match: #",
                    {{2, 20}, {3, 40}, {5, 80}}),
    };
}

// Taps pass through the text, so a label stretched over a button does not swallow the press meant
// for it. Set a colour on the returned label, after the role's style has been applied, as the
// callers here do.
Ui::Text& Label(Engine::GameObject& object, Style::TextRole role, Ui::TextAnchor anchor) {
    Ui::Text& label = object.AddComponent<Ui::Text>();
    Style::ApplyText(label, role);
    label.SetAlignment(anchor);
    label.SetRaycastTarget(false);
    return label;
}

// A rectangle in the row's card: `left` from its left edge (or, with `fromRight`, its right edge), centred
// vertically with a `y` offset.
Ui::RectTransform& InRow(Engine::GameObject& object, Ui::Vector2 size, float x, float y, bool fromRight) {
    // The sign flips for the right edge, so a positive x moves inward from either side: 12 stays
    // 12 from the left and becomes -12 from the right.
    return Placed(object, {fromRight ? 1.0f : 0.0f, 0.5f}, size, {fromRight ? -x : x, y});
}

// Builds the widgets of one row without any achievement's data. Pointers to the pieces that change
// are gathered in `parts` for the cell view; they point at children of `cell`, so they are good
// only while the cell lives.
void BuildRow(Engine::GameObject& cell) {
    Engine::GameObject& card = cell.CreateChild("Card");
    Ui::RectTransform& cardRect = Stretch(card);
    // Half the inset is taken off the top and half off the bottom, so the cards of two touching
    // cells stand one full inset apart: with an inset of 8, each card gives up 4 on each side.
    cardRect.SetOffsetMin({0.0f, Style::ACHIEVEMENT_ROW_INSET * 0.5f});
    cardRect.SetOffsetMax({0.0f, -Style::ACHIEVEMENT_ROW_INSET * 0.5f});
    Style::ApplyCard(card.AddComponent<Ui::Image>());

    UI::AchievenemtUICellView::Parts parts;
    Engine::GameObject& trophy = card.CreateChild("ImgChallenge");
    InRow(trophy, {Style::ACHIEVEMENT_ICON_SIZE, Style::ACHIEVEMENT_ICON_SIZE}, Style::SPACE_S, 0.0f, false);
    Ui::Image& trophyImage = trophy.AddComponent<Ui::Image>();
    trophyImage.LoadSprite(TROPHY_SPRITE);
    trophyImage.SetRaycastTarget(false);
    parts.ImgChallenge = &trophy;

    // The text gets what the row has left after the list's two side margins, the icon with its
    // gaps, and the button with a gap on both sides. Say SPACE_S is 10, SPACE_M 20, the icon 60
    // and the button 140: textLeft is 80 and textWidth is 720 - 40 - 80 - 140 - 20 = 440. The
    // SPACE_M term must match the side offsets of "AchievementList" below.
    const float textLeft = Style::SPACE_S * 2.0f + Style::ACHIEVEMENT_ICON_SIZE;
    const float textWidth =
        720.0f - 2.0f * Style::SPACE_M - textLeft - Style::ACHIEVEMENT_BUTTON_WIDTH - 2.0f * Style::SPACE_S;
    // The two lines meet without overlapping: the caption, 40 high and centred at 16, spans -4 to
    // 36, and the counter, 32 high and centred at -20, spans -36 to -4. Together they are centred
    // on the row, so changing one height or offset means changing the other.
    Engine::GameObject& caption = card.CreateChild("TxtCaption");
    InRow(caption, {textWidth, 40.0f}, textLeft, 16.0f, false);
    parts.TxtCaption = &Label(caption, Style::TextRole::Body, Ui::TextAnchor::MiddleLeft);
    parts.TxtCaption->SetColor(Style::TEXT);
    Engine::GameObject& counter = card.CreateChild("TxtCounter");
    InRow(counter, {textWidth, 32.0f}, textLeft, -20.0f, false);
    parts.TxtCounter = &Label(counter, Style::TextRole::Caption, Ui::TextAnchor::MiddleLeft);
    parts.TxtCounter->SetColor(Style::TEXT_MUTED);

    // One size and one position serve both forms of the reward button, so swapping them does not
    // shift the row.
    const Ui::Vector2 pill{Style::ACHIEVEMENT_BUTTON_WIDTH, Style::ACHIEVEMENT_BUTTON_HEIGHT};
    Engine::GameObject& blocked = card.CreateChild("BlockedReward");
    InRow(blocked, pill, Style::SPACE_S, 0.0f, true);
    Style::ApplyAchievementBlockedButton(blocked.AddComponent<Ui::Image>());
    Engine::GameObject& blockedText = blocked.CreateChild("TxtBlockedCollectReward");
    Stretch(blockedText);
    parts.TxtBlockedCollectReward = &Label(blockedText, Style::TextRole::Caption, Ui::TextAnchor::MiddleCenter);
    parts.TxtBlockedCollectReward->SetColor(Style::TEXT_MUTED);

    // Created after the blocked form, so it draws on top of it and hides it when active.
    Engine::GameObject& button = card.CreateChild("BtnGetReward");
    InRow(button, pill, Style::SPACE_S, 0.0f, true);
    Style::ApplyPrimaryButton(button.AddComponent<Ui::Image>());
    parts.BtnGetReward = &button.AddComponent<Ui::Button>();
    Engine::GameObject& collect = button.CreateChild("TxtCollectReward");
    Stretch(collect);
    parts.TxtCollectReward = &Label(collect, Style::TextRole::Caption, Ui::TextAnchor::MiddleCenter);
    parts.TxtCollectReward->SetColor(Style::TEXT_ON_PRIMARY);
    // A new row starts in its blocked form; nothing can be collected until the button is
    // activated.
    button.SetActive(false);

    cell.AddComponent<UI::AchievenemtUICellView>().SetParts(parts);
}

AchievementSystem::AchievementManager& BuildAchievementObject(Engine::Scene& scene,
                                                              std::shared_ptr<Store::GemData> wallet) {
    // The manager finds the provider, and the listener the manager and the helper, on this object when they
    // wake: the provider is filled first and the listener comes last.
    Engine::GameObject& object = scene.CreateGameObject("Achievements");
    // While the object is inactive its components do not wake, which leaves time to give the
    // provider its achievements and the manager its wallet. SetActive(true) must stay after the
    // last AddComponent.
    object.SetActive(false);
    object.AddComponent<AchievementSystem::AchievementProvider>().SetAchievements(SceneAchievements());
    auto& manager = object.AddComponent<AchievementSystem::AchievementManager>();
    manager.SetGemData(std::move(wallet));
    object.AddComponent<AchievementSystem::AchievementStatsHelper>();
    object.AddComponent<AchievementSystem::AchievementsEventListener>();
    object.SetActive(true);
    return manager;
}

} // namespace

void BuildMainSceneAchievements(Engine::Scene& scene, const MainSceneScreens& screens,
                                std::shared_ptr<Store::GemData> wallet) {
    // Built before the screen is looked up, so achievements still count and listen for events when
    // there is no Achievement screen to show them.
    AchievementSystem::AchievementManager& manager = BuildAchievementObject(scene, std::move(wallet));
    const auto found = screens.ScreensById.find(GameScreenId::Achievement);
    // A missing id and a screen of another type both end as null, and then only the screen's
    // contents are skipped.
    auto* screen =
        found != screens.ScreensById.end() ? dynamic_cast<Screens::AchievementScreen*>(found->second) : nullptr;
    if (screen == nullptr) {
        return;
    }
    Engine::GameObject& object = screen->GetGameObject();

    Engine::GameObject& title = object.CreateChild("TxtTitle");
    Ui::RectTransform& titleRect = title.AddComponent<Ui::RectTransform>();
    titleRect.SetAnchorMin({0.0f, 1.0f});
    titleRect.SetAnchorMax({1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    // The title starts after the back button with a margin on both sides of it, and hangs from the
    // top edge to the full header height.
    titleRect.SetOffsetMin({Style::SCREEN_MARGIN * 2.0f + Style::BACK_BUTTON_SIZE, -Style::ACHIEVEMENT_HEADER_HEIGHT});
    titleRect.SetOffsetMax({-Style::SCREEN_MARGIN, 0.0f});
    Label(title, Style::TextRole::Title, Ui::TextAnchor::MiddleLeft).SetText(Style::Bold(TITLE));

    Engine::GameObject& back = object.CreateChild("BtnBack");
    // The y offset centres the button in the header: a header of 96 and a button of 48 leave 24
    // above and 24 below.
    Placed(back, {0.0f, 1.0f}, {Style::BACK_BUTTON_SIZE, Style::BACK_BUTTON_SIZE},
           {Style::SCREEN_MARGIN, -(Style::ACHIEVEMENT_HEADER_HEIGHT - Style::BACK_BUTTON_SIZE) * 0.5f});
    Ui::Image& arrow = back.AddComponent<Ui::Image>();
    arrow.LoadSprite(BACK_SPRITE);
    Style::ApplyBackIcon(arrow);
    Ui::Button& backButton = back.AddComponent<Ui::Button>();
    auto& toStore = back.AddComponent<Screens::LinkToScreen>(GameScreenId::Store);
    // The link sits on the same object as the button, so the reference the handler captures lives
    // as long as the button does.
    backButton.OnClick().AddListener(toStore, [&toStore] { toStore.GoToScreen(); });

    Engine::GameObject& list = object.CreateChild("AchievementList");
    Ui::RectTransform& listRect = Stretch(list);
    // Keeps the rows clear of the bottom bar and of the header above.
    listRect.SetOffsetMin({Style::SPACE_M, Style::BOTTOM_BAR_HEIGHT});
    listRect.SetOffsetMax({-Style::SPACE_M, -Style::ACHIEVEMENT_HEADER_HEIGHT});
    Lists::RecyclingList& recycler = list.AddComponent<Lists::RecyclingList>();
    UI::AchievementScrollView& view = list.AddComponent<UI::AchievementScrollView>();
    view.SetParts(recycler, Lists::CellTemplate{ROW_KEY, BuildRow});
    screen->SetParts(view, manager);
}

} // namespace Parlune::App

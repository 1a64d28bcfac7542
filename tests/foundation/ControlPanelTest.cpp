/*
 * Checks the button bar over the game's screens: when it shows, which icon is lit, where its
 * buttons lead and what its badges say. Tests act through the screen manager, the event bus or
 * taps, and read the result from scene objects found by path. Each test starts on the Select
 * screen with nothing lying over it. Two ideas run through them: the base screen decides whether
 * the bar is shown, while the screen shown last, overlay or not, decides the lit icon.
 */
#include "ScreenTestScene.h"
#include "characters/matches/MatchScreen.h"
#include "foundation/stats/ApplicationStatsData.h"
#include "foundation/types/IAfterAppStatsChangedListener.h"
#include "foundation/types/INewProfileAvailableListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "tests/common/ExpectedErrors.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ScreenTesting;
using Parlune::Core::Events::EventBus;
using Strings = std::vector<std::string>;

class ControlPanelTest : public ScreenScene {
protected:
    // The base class builds the scene before Load can start the screens in it.
    void SetUp() override {
        ScreenScene::SetUp();
        Load({});
    }
    static void NewProfileAvailable() {
        EventBus::RaiseEvent<Parlune::Types::INewProfileAvailableListener>(
            [](auto& listener) { listener.OnNewProfileAvailable(); });
    }
    // Sends data of its own over the bus and leaves the game's statistics as they are. The store
    // badge test depends on that difference.
    static void AchievementRewardWaits(bool waits) {
        Parlune::Types::ApplicationStatsData data;
        data.SetHasUncollectedAchievementRewards(waits);
        EventBus::RaiseEvent<Parlune::Types::IAfterAppStatsChangedListener>(
            [&](auto& listener) { listener.OnAfterAppStatsChanged(data); });
    }
};

TEST_F(ControlPanelTest, TheBarIsShownOnlyOverItsFiveBaseScreensOverlayOrNot) {
    for (GameScreenId id : Parlune::Screens::ALL_GAME_SCREEN_IDS) {
        // These screens are built without the character set: the match screen finds no match and says so.
        std::optional<Testing::ExpectedErrors> noMatch;
        // The error is expected for this one screen; the optional ends with the pass, so the same
        // error on another screen is not covered.
        if (id == GameScreenId::Match) {
            noMatch.emplace(std::vector<std::string>{Parlune::Screens::MatchScreen::NO_MATCH_ERROR});
        }
        Manager().ShowScreen(id);
        const bool expected = id == GameScreenId::Select || id == GameScreenId::MatchList ||
                              id == GameScreenId::Store || id == GameScreenId::Profile ||
                              id == GameScreenId::Achievement;
        EXPECT_EQ(BarShown(), expected) << ToString(id);
        // Being invisible is not enough: a hidden bar must also refuse input.
        EXPECT_EQ(BarGroup().Interactable(), expected) << ToString(id);
    }
    Manager().ShowScreen(GameScreenId::Chat);
    // The same overlay is used over two bases: over Chat the bar stays hidden, over MatchList it
    // stays shown, so the overlay itself has no say.
    Manager().ShowOverlayScreen(GameScreenId::NpcPhoto);
    EXPECT_FALSE(BarShown()) << "an overlay over Chat";
    Manager().HideOverlayScreen();
    Manager().ShowScreen(GameScreenId::MatchList);
    Manager().ShowOverlayScreen(GameScreenId::NpcPhoto);
    EXPECT_TRUE(BarShown()) << "an overlay over MatchList";
}

TEST_F(ControlPanelTest, TheHighlightedIconFollowsTheScreenJustShown) {
    // Returns the buttons whose active icon is on. On the way it checks that each button shows
    // exactly one of its two icons, so they are neither both on nor both off.
    const auto highlighted = [this] {
        Strings lit;
        for (const char* button : {"BtnStore", "BtnSelect", "BtnChat"}) {
            const std::string path = std::string("Canvas/ControlPanel/") + button;
            EXPECT_NE(Active(path + "/Icon"), Active(path + "/IconActive")) << button;
            if (Active(path + "/IconActive")) {
                lit.push_back(button);
            }
        }
        return lit;
    };
    EXPECT_EQ(highlighted(), Strings{"BtnSelect"});
    Manager().ShowScreen(GameScreenId::MatchList);
    EXPECT_EQ(highlighted(), Strings{"BtnChat"});
    Manager().ShowOverlayScreen(GameScreenId::Store);
    EXPECT_EQ(highlighted(), Strings{"BtnStore"}) << "an overlay counts as the screen shown";
    Manager().ShowScreen(GameScreenId::Profile);
    // Profile belongs to none of the three buttons, so the last highlight has to go out.
    EXPECT_TRUE(highlighted().empty());
}

TEST_F(ControlPanelTest, TheButtonsNavigateAndPopOneOverlay) {
    Manager().ShowScreen(GameScreenId::MatchList);
    Manager().ShowOverlayScreen(GameScreenId::NpcPhoto);
    Manager().ShowOverlayScreen(GameScreenId::Dating);
    // MatchList is already the base, so the tap changes no screen and just takes Dating off the
    // top.
    ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnChat"));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::MatchList);
    EXPECT_FALSE(Manager().IsScreenOverlay(GameScreenId::Dating));
    EXPECT_TRUE(Manager().IsScreenOverlay(GameScreenId::NpcPhoto)) << "only the top overlay is popped";

    // The store button shows the store first and pops afterwards: its event comes with the overlay still open.
    std::vector<bool> overlayOpenOnShow;
    // Notes at each show event whether an overlay is still open. The callback writes to a local
    // variable, so it has to be removed before the test ends.
    const auto token = ScreenManager::OnShowScreen().AddListener(
        [&](GameScreenId, bool) { overlayOpenOnShow.push_back(Manager().HasOverlayScreen()); });
    ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnStore"));
    ScreenManager::OnShowScreen().RemoveListener(token);
    // A single entry also means that popping the overlay raised no show event of its own.
    EXPECT_EQ(overlayOpenOnShow, std::vector<bool>{true});
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Store);
    EXPECT_FALSE(Manager().HasOverlayScreen());

    ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnSelect"));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Select);
    // The tap on the store button made Store the base, so it is the previous screen now.
    EXPECT_EQ(Manager().PreviousScreenId(), GameScreenId::Store);
}

TEST_F(ControlPanelTest, TheStoreButtonUnderTheStoreOverlayLeavesTheStoreShownAsTheBase) {
    Manager().ShowScreen(GameScreenId::MatchList);
    // Running out of gems opens the store as an overlay and leaves MatchList as the base.
    EventBus::RaiseEvent<Parlune::Types::IOutOfGemsListener>([](auto& listener) { listener.OnOutOfGems(12); });
    ASSERT_TRUE(Manager().IsScreenOverlay(GameScreenId::Store));
    // Store is the overlay and becomes the base with the same tap. Popping the overlay afterwards
    // must not hide the screen that has just been made the base, as both are one screen.
    ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnStore"));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Store);
    EXPECT_FALSE(Manager().HasOverlayScreen());
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::Store)));
    EXPECT_TRUE(Hidden(ScreenOf(GameScreenId::MatchList)));
    EXPECT_TRUE(BarShown());
}

TEST_F(ControlPanelTest, TheChatBadgeShowsTheUnreadCountAboveZero) {
    const std::string badge = "Canvas/ControlPanel/BtnChat/NotifyChat";
    // Reads the number whether or not the badge is visible, which the last check needs.
    const auto count = [this, &badge] {
        return Find(badge + "/TxtNotifyChatCount").GetComponent<Ui::Text>()->GetText();
    };
    EXPECT_FALSE(Active(badge));
    Notifications().SetMessageCount(3);
    EXPECT_TRUE(Active(badge));
    EXPECT_EQ(count(), "3");
    Notifications().SetMessageCount(12);
    EXPECT_EQ(count(), "12");
    Notifications().SetMessageCount(0);
    EXPECT_FALSE(Active(badge));
    // The number is updated even as the badge goes away, so no old 12 is left in it.
    EXPECT_EQ(count(), "0");
}

TEST_F(ControlPanelTest, TheDeckBadgeWaitsForTheDeckButtonUnlessTheDeckIsShown) {
    const std::string badge = "Canvas/ControlPanel/BtnSelect/NotifyProfile";
    // A new profile announced while Select is shown is dropped, not kept for later.
    NewProfileAvailable();
    EXPECT_FALSE(Active(badge)) << "on Select there is nothing to point at";

    Manager().ShowScreen(GameScreenId::MatchList);
    NewProfileAvailable();
    EXPECT_TRUE(Active(badge));
    // Reaching Select by any way other than the button keeps the badge lit.
    Manager().ShowScreen(GameScreenId::Select);
    EXPECT_TRUE(Active(badge)) << "only the deck button clears it";
    ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnSelect"));
    EXPECT_TRUE(Active(badge)) << "the button does nothing while on Select";

    // Leaving Select makes the button work again, and this tap both navigates and clears the
    // badge.
    Manager().ShowScreen(GameScreenId::Store);
    ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnSelect"));
    EXPECT_FALSE(Active(badge));
}

TEST_F(ControlPanelTest, TheStoreBadgeShowsAWaitingAchievementReward) {
    const std::string badge = "Canvas/ControlPanel/BtnStore/NotifyStore";
    EXPECT_FALSE(Active(badge));
    // The event alone lights the badge, though the statistics know of no reward.
    AchievementRewardWaits(true);
    EXPECT_TRUE(Active(badge)) << "set at once from the event";
    // Each time the bar is shown the badge is read again from the statistics, which hold no reward yet.
    Manager().ShowScreen(GameScreenId::MatchList);
    EXPECT_FALSE(Active(badge));
}

TEST_F(ControlPanelTest, AHiddenBarLetsNoTapThrough) {
    Manager().ShowScreen(GameScreenId::Chat);
    // The tap is sent straight to the button's object, and the unchanged screen is the proof: had
    // it got through, Store would be the current one.
    Ui::EventSystem::Tap(Find("Canvas/ControlPanel/BtnStore"));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Chat);
}

} // namespace

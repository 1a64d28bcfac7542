/*
 * Checks the panel that swallows taps from the moment an input-block event is raised until the
 * match screen is shown or the event releases it. The tests raise the event over the bus, look at
 * the panel and tap a button of the control panel to see whether the current screen changes.
 */
#include "ScreenTestScene.h"
#include "characters/matches/MatchScreen.h"
#include "foundation/types/IInputBlockListener.h"
#include "tests/common/ExpectedErrors.h"

namespace {

using namespace ScreenTesting;
using Parlune::Core::Events::EventBus;

class InputBlockerTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        Load({});
    }
    static void Block(bool block) {
        EventBus::RaiseEvent<Parlune::Types::IInputBlockListener>([block](auto& l) { l.OnInputBlock(block); });
    }
    bool Blocked() const { return Active("Canvas/InputBlocker/BlockPanel"); }
};

TEST_F(InputBlockerTest, AMatchBlocksTouchesUntilTheMatchScreenIsShownAsBaseOrOverlay) {
    for (bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "overlay" : "base");
        Manager().ShowScreen(GameScreenId::Select);
        Block(true);
        EXPECT_TRUE(Blocked());
        // Tap returns true even with the panel up, so only the unchanged screen proves that the
        // button did not react.
        ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnChat"));
        EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Select) << "the tap was swallowed";

        Manager().ShowOverlayScreen(GameScreenId::NpcPhoto);
        EXPECT_TRUE(Blocked()) << "other screens leave the panel as it is";
        Manager().HideOverlayScreen();

        {
            // These screens are built without the character set: the match screen finds no match and says so.
            Testing::ExpectedErrors noMatch({Parlune::Screens::MatchScreen::NO_MATCH_ERROR});
            overlay ? Manager().ShowOverlayScreen(GameScreenId::Match) : Manager().ShowScreen(GameScreenId::Match);
        }
        EXPECT_FALSE(Blocked());
        Manager().HideOverlayScreen();
    }
}

TEST_F(InputBlockerTest, TheBlockCanBeReleasedByTheEvent) {
    Block(true);
    Block(false);
    EXPECT_FALSE(Blocked());
    // The same tap now gets through, which shows that it was the panel that held it back in the
    // other test.
    ASSERT_TRUE(Tap("Canvas/ControlPanel/BtnChat"));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::MatchList);
}

} // namespace

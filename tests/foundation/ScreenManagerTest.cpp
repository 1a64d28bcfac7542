/*
 * Runs the screen manager through its navigation rules: one base screen at a time, a stack of
 * overlays above it, and the ids of the current and previous base. A typical test calls Load,
 * which builds the scene and runs one frame so that the first screen is already chosen, then
 * attaches a recorder and navigates by direct calls or bus events. Results are read from the
 * recorded events, the manager's ids and stack, and the screens' canvas groups. The default layout
 * has a player name, so such tests start on Select.
 */
#include "ScreenTestScene.h"
#include "characters/NpcModel.h"
#include "characters/matches/MatchScreen.h"
#include "foundation/types/DateState.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/INpcMatchListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "tests/common/ExpectedErrors.h"

namespace {

using namespace ScreenTesting;
using Engine::LogLevel;
using Parlune::Core::Events::EventBus;
using Parlune::Types::DateState;
using Parlune::Types::IDateStateListener;
using Parlune::Types::IOutOfGemsListener;
using Strings = std::vector<std::string>;

class ScreenManagerTest : public ScreenScene {};

TEST_F(ScreenManagerTest, WithoutAPlayerNameTheGameStartsOnTheOnboardingWithEveryOtherScreenHidden) {
    NavigationRecorder recorder; // the events are static: attached before the manager exists
    Layout layout;
    layout.PlayerName = "";
    Load(layout);

    EXPECT_EQ(recorder.Events, (Strings{"before OnBoarding", "show OnBoarding"}));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::OnBoarding);
    // The very first screen counts as its own predecessor, so the previous id is OnBoarding here
    // and not Undefined.
    EXPECT_EQ(Manager().PreviousScreenId(), GameScreenId::OnBoarding);
    EXPECT_FALSE(Manager().HasOverlayScreen());
    for (GameScreenId id : Parlune::Screens::ALL_GAME_SCREEN_IDS) {
        if (id == GameScreenId::OnBoarding) {
            EXPECT_TRUE(Shown(ScreenOf(id)));
        } else {
            EXPECT_TRUE(Hidden(ScreenOf(id))) << ToString(id);
            EXPECT_TRUE(ScreenOf(id).GetGameObject().ActiveSelf()) << "screens hide by their canvas group only";
        }
    }
    EXPECT_FALSE(BarShown());
}

TEST_F(ScreenManagerTest, TheFirstScreenFollowsTheNameSavedInTheProfile) {
    // The profile service stands after the manager in the scene, so without this order the manager
    // would pick its first screen before the saved name is loaded.
    Parlune::Services::PlayerInfoService::RegisterExecutionOrder();
    ScreenManager::RegisterExecutionOrder(typeid(Parlune::Services::PlayerInfoService));
    // The empty case has to come first: it saves nothing, and the name written by the second pass
    // would still be in the save data if the order were reversed.
    for (const char* saved : {"", "Odalie"}) {
        SCOPED_TRACE(saved);
        if (*saved != '\0') {
            Parlune::Core::SaveManager::Save("PlayerName", std::string(saved), "PlayerData.sav");
        }
        Layout layout;
        layout.SavedProfile = true;
        Load(layout);
        const GameScreenId expected = *saved != '\0' ? GameScreenId::Select : GameScreenId::OnBoarding;
        EXPECT_EQ(Manager().CurrentScreenId(), expected);
        EXPECT_EQ(BarShown(), expected == GameScreenId::Select);
    }
}

TEST_F(ScreenManagerTest, BaseScreensReplaceEachOtherWhileOverlaysStackAboveThem) {
    Load({});
    // Attached after Load, so the events of the opening Select screen are not in the list.
    NavigationRecorder recorder;
    Manager().ShowScreen(GameScreenId::MatchList);
    Manager().ShowScreen(GameScreenId::Chat);
    Manager().ShowOverlayScreen(GameScreenId::Dating);

    // Hiding a screen raises no event of its own: when Chat replaces MatchList, only the two
    // entries for Chat appear.
    EXPECT_EQ(recorder.Events, (Strings{"before MatchList", "show MatchList", "before Chat", "show Chat",
                                        "before Dating", "show Dating overlay"}));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Chat);
    EXPECT_EQ(Manager().PreviousScreenId(), GameScreenId::MatchList);
    EXPECT_TRUE(Manager().IsScreenOverlay(GameScreenId::Dating));
    EXPECT_FALSE(Manager().IsScreenOverlay(GameScreenId::Chat));
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::Chat))) << "the base screen stays shown beneath";
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::Dating)));
    EXPECT_TRUE(Hidden(ScreenOf(GameScreenId::MatchList)));
    EXPECT_FALSE(BarShown()) << "hidden on Chat, and it stays hidden for the overlay";

    // A base-screen change under the overlay keeps the overlay on top.
    Manager().ShowScreen(GameScreenId::NpcProfile);
    EXPECT_TRUE(Manager().IsScreenOverlay(GameScreenId::Dating));
    Manager().ShowScreen(GameScreenId::Chat);

    // Drops the entries of the two base switches above, so that whatever is left afterwards comes
    // from the pop alone.
    recorder.Events.clear();
    EventBus::RaiseEvent<IDateStateListener>([](IDateStateListener& l) { l.OnDateStateChanged(DateState::End); });
    EXPECT_FALSE(Manager().HasOverlayScreen());
    EXPECT_TRUE(Hidden(ScreenOf(GameScreenId::Dating)));
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::Chat)));
    EXPECT_TRUE(recorder.Events.empty()) << "popping raises nothing";

    Manager().HideOverlayScreen(); // an empty stack: nothing happens
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Chat);
}

TEST_F(ScreenManagerTest, TheDateStatesOpenAndCloseTheDateOverlay) {
    Load({});
    Manager().ShowScreen(GameScreenId::Chat);
    const auto raise = [](DateState state) {
        EventBus::RaiseEvent<IDateStateListener>([state](IDateStateListener& l) { l.OnDateStateChanged(state); });
    };
    raise(DateState::DateRequest);
    EXPECT_TRUE(Manager().IsScreenOverlay(GameScreenId::Dating));
    raise(DateState::Start);
    // Neither state touches the stack: the overlay opened by DateRequest stays until End arrives.
    raise(DateState::LoadFailed);
    EXPECT_TRUE(Manager().IsScreenOverlay(GameScreenId::Dating)) << "the failure popup closes it, not the manager";
    raise(DateState::End);
    EXPECT_FALSE(Manager().HasOverlayScreen());
}

TEST_F(ScreenManagerTest, AnOverlayAlreadyOnTheStackIsNotPushedTwice) {
    const Testing::ExpectedErrors expectedErrors;
    Load({});
    Manager().ShowScreen(GameScreenId::Chat);
    NavigationRecorder recorder;
    Engine::LogCapture log;
    Manager().ShowOverlayScreen(GameScreenId::Store);
    Manager().ShowOverlayScreen(GameScreenId::Store);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "OverlayScreens already contains screen with id Store"));
    // The second call still raises its "before" event and is refused only after that, so a
    // listener can hear "before Store" with no "show" following it.
    EXPECT_EQ(recorder.Events, (Strings{"before Store", "show Store overlay", "before Store"}));
    // A single pop must empty the stack; a second Store entry would make the next check fail.
    Manager().HideOverlayScreen();
    EXPECT_FALSE(Manager().HasOverlayScreen()) << "one Store on the stack";
}

TEST_F(ScreenManagerTest, ShowingTheCurrentScreenAgainHidesAndShowsIt) {
    Load({});
    NavigationRecorder recorder;
    Manager().ShowScreen(GameScreenId::MatchList);
    Manager().ShowScreen(GameScreenId::MatchList);
    EXPECT_EQ(recorder.Events, (Strings{"before MatchList", "show MatchList", "before MatchList", "show MatchList"}));
    // The first call left Select as the previous screen. The second one treats the outgoing
    // MatchList like any other base, so current and previous end up equal.
    EXPECT_EQ(Manager().PreviousScreenId(), GameScreenId::MatchList);
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::MatchList)));
}

TEST_F(ScreenManagerTest, AnOverlayShownAsTheBaseLeavesTheStackAndTheOthersStayOnTop) {
    Load({});
    Manager().ShowScreen(GameScreenId::MatchList);
    Manager().ShowOverlayScreen(GameScreenId::NpcPhoto);
    Manager().ShowOverlayScreen(GameScreenId::Dating);
    NavigationRecorder recorder;
    // NpcPhoto lies beneath Dating on the stack, so it has to be taken out from under the top
    // entry; popping the top would remove the wrong overlay.
    Manager().ShowScreen(GameScreenId::NpcPhoto);

    EXPECT_EQ(recorder.Events, (Strings{"before NpcPhoto", "show NpcPhoto"}));
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::NpcPhoto);
    EXPECT_EQ(Manager().PreviousScreenId(), GameScreenId::MatchList);
    EXPECT_FALSE(Manager().IsScreenOverlay(GameScreenId::NpcPhoto));
    EXPECT_TRUE(Manager().IsScreenOverlay(GameScreenId::Dating));
    Manager().HideOverlayScreen();
    EXPECT_FALSE(Manager().HasOverlayScreen()) << "only Dating was left on the stack";
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::NpcPhoto)));
    EXPECT_TRUE(Hidden(ScreenOf(GameScreenId::MatchList)));
}

TEST_F(ScreenManagerTest, RunningOutOfGemsOpensTheStoreAsBaseOnTheDeckAndAsOverlayElsewhere) {
    struct Case {
        GameScreenId From;
        GameScreenId Current;
        GameScreenId Previous;
        bool Overlay;
    };
    // From Select the store replaces the base, so the ids move on to Store and Select. From Chat
    // it is stacked above, so the ids stay at Chat and Select as the switch to Chat left them.
    for (const Case& c : {Case{GameScreenId::Select, GameScreenId::Store, GameScreenId::Select, false},
                          Case{GameScreenId::Chat, GameScreenId::Chat, GameScreenId::Select, true}}) {
        SCOPED_TRACE(ToString(c.From));
        // Each case gets a newly built scene whose manager opens on Select, which is why Select is
        // the previous screen in the Chat case too.
        Load({});
        Manager().ShowScreen(c.From);
        EventBus::RaiseEvent<IOutOfGemsListener>([](IOutOfGemsListener& l) { l.OnOutOfGems(12); });
        EXPECT_EQ(Manager().CurrentScreenId(), c.Current);
        EXPECT_EQ(Manager().PreviousScreenId(), c.Previous);
        EXPECT_EQ(Manager().IsScreenOverlay(GameScreenId::Store), c.Overlay);
        EXPECT_TRUE(Shown(ScreenOf(GameScreenId::Store)));
    }
}

TEST_F(ScreenManagerTest, AMatchShowsTheMatchScreenOnceTheDelayHasPassed) {
    Load({});
    Parlune::Npc::NpcModel npc;
    EventBus::RaiseEvent<Parlune::Types::INpcMatchListener>([&](auto& l) { l.OnNpcMatch(npc); });
    // Stops 0.1 short of the delay, so the base must still be Select; the 0.2 step below then ends
    // 0.1 past it.
    Engine::FrameLoop::Step(Parlune::App::MATCH_SCREEN_DELAY - 0.1);
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Select);
    {
        // These screens are built without the character set: the match screen finds no match and says so.
        Testing::ExpectedErrors noMatch({Parlune::Screens::MatchScreen::NO_MATCH_ERROR});
        Engine::FrameLoop::Step(0.2);
    }
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Match);
    EXPECT_EQ(Manager().PreviousScreenId(), GameScreenId::Select);
}

TEST_F(ScreenManagerTest, TheConnectionScreenFollowsEachConnectivityAnswer) {
    Load({});
    EXPECT_FALSE(Active("Canvas/ConnectionScreen"));
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Parlune::Tools::InternetConnection::CheckConnection();
    EXPECT_TRUE(Active("Canvas/ConnectionScreen"));
    // Carrier data counts as being connected, so this answer closes the screen again.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Parlune::Tools::InternetConnection::CheckConnection();
    EXPECT_FALSE(Active("Canvas/ConnectionScreen"));
}

TEST_F(ScreenManagerTest, AScreenIdThatIsAlreadyRegisteredKeepsItsFirstScreen) {
    const Testing::ExpectedErrors expectedErrors;
    Layout layout;
    layout.Screens = {GameScreenId::OnBoarding, GameScreenId::Select, GameScreenId::Select};
    // Capturing starts before Load because the duplicate is reported while the scene is being
    // loaded.
    Engine::LogCapture log;
    Load(layout);
    // Two screens share the id but just one error is logged: the first is accepted and the second
    // is refused.
    EXPECT_EQ(log.Count(LogLevel::Error, "Select is already exists in GameScreens"), 1u);
    GameScreen& first = *ScreensOf(GameScreenId::Select)[0];
    GameScreen& second = *ScreensOf(GameScreenId::Select)[1];
    EXPECT_TRUE(Shown(first));
    // A refused screen is outside the manager's care, so it is neither activated nor hidden. Its
    // alpha stays at 1, whereas a registered screen that is not showing is set to 0.
    EXPECT_FALSE(second.IsScreenActive()) << "left as the scene made it";
    EXPECT_EQ(second.CanvasGroup()->Alpha(), 1.0f);
}

TEST_F(ScreenManagerTest, AnIdWithoutAScreenChangesNothing) {
    const Testing::ExpectedErrors expectedErrors;
    Layout layout;
    layout.Screens = {GameScreenId::OnBoarding, GameScreenId::Select, GameScreenId::Chat};
    Load(layout);
    NavigationRecorder recorder;
    Engine::LogCapture log;
    Manager().ShowScreen(GameScreenId::Store);
    Manager().ShowOverlayScreen(GameScreenId::Dating);

    // One error comes from the base call and one from the overlay call.
    EXPECT_EQ(log.Count(LogLevel::Error, "no screen with that id is registered"), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShowScreen(Store)"));
    // Unlike a repeated overlay, an unknown id is refused before the "before" event, so listeners
    // hear nothing at all.
    EXPECT_TRUE(recorder.Events.empty());
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Select);
    EXPECT_TRUE(Shown(ScreenOf(GameScreenId::Select))) << "the current screen is not hidden";
    EXPECT_FALSE(Manager().HasOverlayScreen());
    EXPECT_FALSE(Manager().IsScreenOverlay(GameScreenId::Dating));
}

TEST_F(ScreenManagerTest, WithNeitherFirstScreenRegisteredNothingIsShown) {
    const Testing::ExpectedErrors expectedErrors;
    Layout layout;
    // A list that is not empty gives a bare manager with only these screens. The default player
    // name makes it try Select, which is not among them.
    layout.Screens = {GameScreenId::Chat};
    Engine::LogCapture log;
    Load(layout);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShowScreen(Select)"));
    // No base was ever set, so both ids keep their Undefined value.
    EXPECT_EQ(Manager().CurrentScreenId(), GameScreenId::Undefined);
    EXPECT_EQ(Manager().PreviousScreenId(), GameScreenId::Undefined);
    // Registered screens are hidden at startup even when no first screen can be shown.
    EXPECT_TRUE(Hidden(ScreenOf(GameScreenId::Chat)));
}

} // namespace

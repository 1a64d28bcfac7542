/*
 * Plays the onboarding scene frame by frame, from the opening fade to the login screen. SetUp
 * builds the screens and the view, and a script supplies the lines. Taps, finished actions and
 * passing time make the view ask for the next line over the channel, and those requests are
 * recorded along with the onboarding states raised on the event bus. Time moves only when a test
 * runs it, so expectations can sit a few frames before or after the end of a fade. Table tests
 * call Restart for each case.
 */
#include "DateStageTesting.h"
#include "conversations/DatingData.h"
#include "conversations/onboarding/OnBoardingScreen.h"
#include "conversations/onboarding/OnBoardingView.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IOnboardingStateListener.h"
#include "foundation/ui/LoginScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/FakePlayerInfo.h"

#include <gtest/gtest.h>

namespace {

using Parlune::Chat::DatingController;
using Parlune::Chat::DatingData;
using Parlune::Chat::SpriteRef;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Types::OnboardingState;
using Parlune::UI::GradientDatingMessage;
using Parlune::UI::OnBoardingView;

using DateStageTesting::FRAME;
using DateStageTesting::SpriteNamed;

// Collects the onboarding states in the order they are raised. The bus is given this object's
// address, so copying is disabled: a copy would not be subscribed, and its destructor would still
// unsubscribe.
class StateRecorder : public Parlune::Types::IOnboardingStateListener {
public:
    StateRecorder() { Parlune::Core::Events::EventBus::Subscribe(this); }
    ~StateRecorder() override { Parlune::Core::Events::EventBus::Unsubscribe(this); }
    StateRecorder(const StateRecorder&) = delete;
    StateRecorder& operator=(const StateRecorder&) = delete;
    void OnOnboardingStateChanged(OnboardingState state) override { States.push_back(state); }
    std::vector<OnboardingState> States;
};

// The onboarding scene on the onboarding and login screens of a screen manager for a new player, over a scripted
// story.
class OnBoardingSceneTest : public DateStageTesting::DateStageTest {
protected:
    void SetUp() override {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("OnBoarding");
        scene.CreateGameObject("Player").AddComponent<Testing::FakePlayerInfo>(); // a new player: no name
        // Has to exist before the AddScreen calls below, which reach the manager through
        // ScreenManager::Instance().
        scene.CreateGameObject("ScreenManager").AddComponent<ScreenManager>();
        // The login screen is needed although no test starts there, because it is where an ended
        // onboarding leads.
        Engine::GameObject& login = scene.CreateGameObject("LoginScreen");
        login.AddComponent<Ui::RectTransform>();
        auto& loginScreen = login.AddComponent<Parlune::Screens::LoginScreen>();
        loginScreen.SetCanvasGroup(login.AddComponent<Ui::CanvasGroup>());
        root = &scene.CreateGameObject("OnBoardingScreen");
        root->AddComponent<Ui::RectTransform>();
        auto& screen = root->AddComponent<Parlune::Screens::OnBoardingScreen>();
        screen.SetCanvasGroup(root->AddComponent<Ui::CanvasGroup>());
        ScreenManager::Instance()->AddScreen(loginScreen);
        ScreenManager::Instance()->AddScreen(screen);

        OnBoardingView::Parts parts;
        // Fills in the stage parts, among them the message faces recoloured below, so it has to
        // run before that loop.
        BuildStage(parts, false);
        parts.BtnSkip = &ButtonOf("BtnSkip");
        parts.ImgClickHand = &ImageOf("ImgClickHand").GetGameObject();
        // The story is null because the lines come from the script. The two lists hold the sprites
        // that &SetLocation and &SetNpcSprite can name.
        parts.DatingData = std::make_shared<DatingData>(nullptr, city, velnaWave, false, std::vector{city, cafe},
                                                        std::vector{velnaWave, torvoWave, happyVelna, happyTorvo});
        // The faces start with colours other than the view's fixed ones, so finding the fixed
        // colours later proves that the view set them.
        for (GradientDatingMessage* face : {parts.PlayerMessage, parts.BtnFirstChoice, parts.BtnSecondChoice}) {
            face->ColorGradient().SetColors(Ui::Color::White(), Ui::Color::Black()); // a character's colours
        }
        view = &root->AddComponent<OnBoardingView>(channel);
        view->SetParts(parts);
        screen.SetOnBoardingView(*view);
        ScriptTheStory();
    }
    // A new scene and story for the next case of a table.
    void Restart() {
        Engine::ProcessState::ResetAll();
        recorder.States.clear();
        // The recorder lives as long as the test, but the process reset takes it off the bus, so
        // it has to be subscribed again before the new scene raises Start.
        Parlune::Core::Events::EventBus::Subscribe(&recorder);
        // SetUp passes the channel to the new view, so the fresh one has to be in place before
        // SetUp runs.
        channel = std::make_shared<DatingController>();
        Script.clear();
        // The script position, the requests and the clock belong to the test object and survive
        // the process reset. Left as they were, the next case would begin in the middle of its
        // script and count the requests of the case before.
        next = 0;
        Requests.clear();
        clock = 0.0f;
        SetUp();
    }

    // Starts the scene (the screen manager shows the onboarding: a new player has no name) with the script.
    void Begin(std::vector<std::vector<std::string>> script) {
        // The script has to be in place before the first frame runs.
        AddScript(std::move(script));
        Engine::FrameLoop::Step(FRAME);
    }
    // Begins and plays the opening fade, after which the view asks for the first line itself.
    void Open(std::vector<std::vector<std::string>> script) {
        Begin(std::move(script));
        // The two extra frames carry the run past the end of the fade, so the first request has
        // been made when this returns.
        Run(OnBoardingView::OPENING_FADE_SECONDS + 2 * FRAME);
    }
    std::string TextOf(const char* name) const { return Face(name).Text().GetText(); }
    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }

    // As a member it is on the bus before SetUp builds the scene, so it also catches the first
    // state, Start.
    StateRecorder recorder;
    // Story commands find these by name: "&SetNpcSprite-HappyVelna" picks happyVelna.
    SpriteRef city = SpriteNamed("CityDusk"), cafe = SpriteNamed("CafeWindow"), velnaWave = SpriteNamed("VelnaWave"),
              torvoWave = SpriteNamed("TorvoWave"), happyVelna = SpriteNamed("HappyVelna"),
              happyTorvo = SpriteNamed("HappyTorvo");
    OnBoardingView* view = nullptr;
};

TEST_F(OnBoardingSceneTest, TheTapHintShowsOnEveryLineUntilTheFirstFurther) {
    Open({{"Action: &ShowNpc"}, {"Narrator: A phone lights up."}, {"Velna: Hello!"}, {"Velna: I'm Velna."}});
    EXPECT_EQ(Current(), GameScreenId::OnBoarding);
    EXPECT_EQ(OnboardingState::Start, recorder.States.at(0));
    EXPECT_TRUE(Active("ImgClickHand")) << "an action line";
    // Long enough for the ShowNpc action to finish and the narrator's line to follow without a
    // tap.
    Run(1.1f);
    ASSERT_TRUE(Active("NarratorMessage"));
    EXPECT_TRUE(Active("ImgClickHand")) << "the first bubble";
    Tap("BtnFuther");
    ASSERT_TRUE(Active("NpcMessage"));
    EXPECT_FALSE(Active("ImgClickHand")) << "after the first Further";
    // The second tap shows that the hint stays away for good and does not come back with the next
    // line.
    Tap("BtnFuther");
    EXPECT_EQ(TextOf("NpcMessage"), "I'm Velna.");
    EXPECT_FALSE(Active("ImgClickHand"));
}

TEST_F(OnBoardingSceneTest, OnlyTheFirstCompanionPickRaisesAndTheSpriteChangesAtOnce) {
    struct Case {
        std::vector<std::vector<std::string>> Script;
        std::vector<OnboardingState> States;
        const char* Shown;
    };
    // The first two cases each send two companion sprites: the first decides the raised state,
    // while the second still changes the picture. Names match in any letter case, as "happytorvo"
    // shows. "TorvoWave" is an ordinary sprite and no pick, so only Start is recorded.
    const Case cases[] = {
        {{{"Action: &SetNpcSprite-HappyTorvo"}, {"Action: &SetNpcSprite-HappyVelna"}, {"Velna: Hi."}},
         {OnboardingState::Start, OnboardingState::PickMan},
         "HappyVelna"},
        {{{"Action: &SetNpcSprite-HappyVelna"}, {"Action: &SetNpcSprite-happytorvo"}, {"Torvo: Hi."}},
         {OnboardingState::Start, OnboardingState::PickWoman},
         "HappyTorvo"},
        {{{"Action: &SetNpcSprite-TorvoWave"}, {"Torvo: Hi."}}, {OnboardingState::Start}, "TorvoWave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        Restart();
        // Nothing is tapped here: sprite lines move on by themselves, so the spoken line is
        // already on screen when Open returns.
        Open(c.Script);
        EXPECT_EQ(recorder.States, c.States);
        // Start is in every list, so more than one state means that a pick was raised.
        EXPECT_EQ(view->CompanionWasPicked(), c.States.size() > 1);
        EXPECT_EQ(Find("NpcSprite").GetComponent<Ui::Image>()->Sprite()->Name, c.Shown);
        EXPECT_TRUE(Active("NpcMessage")) << "every sprite change asked for the next line at once";
    }
}

TEST_F(OnBoardingSceneTest, TheOnboardingEndsOnceWhicheverEndComesFirst) {
    struct Case {
        const char* Name;
        float SkipAt;      // seconds after the scene starts
        float SecondAt;    // a second ending this long after the skip; negative: none
        bool SecondIsSkip; // else the story's end
        int Lines;         // lines asked for in all
    };
    // At 1.0 seconds the opening fade still runs and no line has been requested, hence 0 lines. At
    // 2.5 seconds the first line is there, and as nobody taps Further the count stays at 1.
    const Case cases[] = {
        {"a skip during the opening fade", 1.0f, -1.0f, true, 0},
        {"a skip before any pick", 2.5f, -1.0f, true, 1},
        {"two skips", 2.5f, 0.1f, true, 1},
        {"a skip during the closing fade, then the story's end", 2.5f, 0.2f, false, 1},
        {"the story's end after the closing fade", 2.5f, 1.0f, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        int ends = 0;
        view->OnOnBoardingEnd.AddListener([&ends] { ++ends; });
        Begin({{"Velna: Hello!"}, {"Velna: Bye."}});
        Run(c.SkipAt);
        Tap("BtnSkip");
        // Stops two frames short of a full cover: the screen change and the end event must wait
        // until the cover is black.
        Run(OnBoardingView::COVER_FADE_SECONDS - 2 * FRAME);
        EXPECT_EQ(Current(), GameScreenId::OnBoarding) << "the cover is still going black";
        EXPECT_EQ(ends, 0);
        if (c.SecondAt >= 0.0f) {
            Run(c.SecondAt);
            if (c.SecondIsSkip) {
                Tap("BtnSkip");
            } else {
                // The script still has a line left, so the end of the story is signalled on the
                // channel by hand.
                channel->OnNoNextMessage.Invoke();
            }
        }
        // Runs well past the closing fade and for the length of an opening fade, so that a second
        // ending or a late request for the first line would show up in the checks below.
        Run(OnBoardingView::OPENING_FADE_SECONDS + 4 * FRAME);
        EXPECT_EQ(Current(), GameScreenId::Login);
        EXPECT_EQ(ends, 1);
        // The first ending wins: a story end that follows a skip adds no End state, and a second
        // skip adds no second Skip.
        EXPECT_EQ(recorder.States, (std::vector{OnboardingState::Start, OnboardingState::Skip}));
        EXPECT_EQ(static_cast<int>(Requests.size()), c.Lines);
        Tap("BtnFuther");
        EXPECT_EQ(static_cast<int>(Requests.size()), c.Lines) << "an ended onboarding asks for no line";
    }
}

TEST_F(OnBoardingSceneTest, TheStorysEndShowsTheLoginAfterTheClosingFade) {
    Open({{"Velna: Bye."}});
    // The tap asks for a line the script does not have, which ends the story. End is raised at
    // once, while the login screen appears only after the closing fade.
    Tap("BtnFuther");
    EXPECT_EQ(recorder.States, (std::vector{OnboardingState::Start, OnboardingState::End}));
    EXPECT_FALSE(Active("BtnFuther"));
    Run(OnBoardingView::COVER_FADE_SECONDS - 2 * FRAME);
    EXPECT_EQ(Current(), GameScreenId::OnBoarding);
    // Two frames were left before the cover is full, so four carry the run past it.
    Run(4 * FRAME);
    EXPECT_EQ(Current(), GameScreenId::Login);
}

TEST_F(OnBoardingSceneTest, AChoiceTapAdvancesAtOnceUnechoedInTheFixedColours) {
    Open({{"Velna: Whom would you like to meet?"},
          {"Player: I'd like to meet men.", "Player: I'd like to meet women."},
          {"Velna: Wonderful!"}});
    Tap("BtnFuther");
    ASSERT_TRUE(Active("BtnFirstChoice"));
    ASSERT_TRUE(Active("BtnSecondChoice"));
    EXPECT_EQ(TextOf("BtnSecondChoice"), "I'd like to meet women.");
    // At a choice point only the choice buttons may move the story on.
    EXPECT_FALSE(Active("BtnFuther"));
    for (const char* face : {"PlayerMessage", "BtnFirstChoice", "BtnSecondChoice"}) {
        const Ui::Gradient& gradient = *Find(face).GetComponent<Ui::Gradient>();
        EXPECT_EQ(gradient.Color1(), OnBoardingView::PLAYER_MESSAGE_COLOR_A) << face;
        EXPECT_EQ(gradient.Color2(), OnBoardingView::PLAYER_MESSAGE_COLOR_B) << face;
    }
    // The clock does not move during a tap, so a request stamped with this time was made by the
    // tap itself and not after a delay.
    const float tappedAt = clock;
    Tap("BtnSecondChoice");
    // The opening, the Further tap and the choice made one request each. The second button sends
    // index 1.
    ASSERT_EQ(Requests.size(), 3u);
    EXPECT_EQ(Requests.back().Choice, 1);
    EXPECT_EQ(Requests.back().At, tappedAt);
    EXPECT_FALSE(Active("PlayerMessage")) << "no echo";
    EXPECT_EQ(TextOf("NpcMessage"), "Wonderful!");
}

TEST_F(OnBoardingSceneTest, ActionLinesRunAsInADate) {
    // No sprite is called "Nobody", and this test expects the error that the command logs.
    Testing::ExpectedErrors expected({"Sprite not found for Action: &SetNpcSprite-Nobody"});
    Open({{"Action: &Dance"},
          {"Action: &HideNpc &SetLocation-CafeWindow"},
          {"Action: &SetNpcSprite-Nobody"},
          {"Velna: Here we are."}});
    // The first request came from the opening and the second from the unknown &Dance, which has
    // nothing to wait for.
    ASSERT_EQ(Requests.size(), 2u) << "an unknown command asks for the next line at once";
    Run(1.5f);
    EXPECT_EQ(Requests.size(), 2u) << "two commands: the next line when the location change has ended";
    Run(0.5f);
    // Once the location change ends, the third line is requested. Its sprite is missing, so it
    // moves on at once to the fourth, and the count goes from 2 to 4 in one run.
    ASSERT_EQ(Requests.size(), 4u);
    EXPECT_EQ(Find("Background").GetComponent<Ui::Image>()->Sprite()->Name, "CafeWindow");
    EXPECT_EQ(TextOf("NpcMessage"), "Here we are.");
}

} // namespace

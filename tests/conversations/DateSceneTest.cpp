/*
 * Plays dates on a DatingView and checks when it asks for lines, what it shows and what it
 * charges. SetUp joins the view, the scripted story, the date's container and the wallet; OpenDate
 * then queues lines, fills the container and plays the opening. After that a test moves time with
 * Run or taps objects found by name, and each request on the channel is recorded with the clock
 * and answered at once from the script. The last test leaves out the script and fills the
 * container itself, to time a DatingScreen around the same view.
 */
#include "DateStageTesting.h"
#include "characters/NpcData.h"
#include "conversations/DatingContainer.h"
#include "conversations/dating/DatingScreen.h"
#include "conversations/dating/DatingView.h"
#include "economy/gems/GemData.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/FakeRemoteConfig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Parlune::Chat::DatingContainer;
using Parlune::Chat::DatingData;
using Parlune::Chat::DatingView;
using Parlune::Chat::SpriteRef;
using Parlune::Types::DateState;
using Parlune::UI::GradientDatingMessage;

using DateStageTesting::FRAME;
using DateStageTesting::SpriteNamed;
// Shared by the remote config, the expected badge text and the wallet sums, so the tests hold for
// another positive price too.
constexpr int PRICE = 7;

// Counts the out-of-gems events sent while it lives. It registers its own address, so it is not
// copyable: a copy would never have subscribed, yet its destructor would unsubscribe.
class OutOfGems : public Parlune::Types::IOutOfGemsListener {
public:
    OutOfGems() { Parlune::Core::Events::EventBus::Subscribe(this); }
    ~OutOfGems() override { Parlune::Core::Events::EventBus::Unsubscribe(this); }
    OutOfGems(const OutOfGems&) = delete;
    OutOfGems& operator=(const OutOfGems&) = delete;
    void OnOutOfGems(int) override { ++Count; }
    int Count = 0;
};

// The date scene over a scripted story, with a wallet, the date's container and a selected character.
class DateSceneTest : public DateStageTesting::DateStageTest {
protected:
    void SetUp() override {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Date");
        scene.CreateGameObject("Remote").AddComponent<Testing::FakeRemoteConfig>().Data.SetDatingAnswerPrice(PRICE);
        // Must be set before BuildStage, which creates every stage object as a child of root.
        root = &scene.CreateGameObject("DatingView");
        root->AddComponent<Ui::RectTransform>();
        DatingView::Parts parts;
        BuildStage(parts, true);
        parts.NextNpcSprite = &ImageOf("NextNpcSprite");
        parts.GemData = wallet;
        parts.DatingContainer = container;
        parts.SelectedNpc = std::make_shared<Parlune::Npc::NpcData>();
        view = &root->AddComponent<DatingView>(channel);
        view->SetParts(parts);
        // The script is still empty here, so a request made before OpenDate would be answered with
        // the end of the story.
        ScriptTheStory();
        // Steps the loop directly instead of through Run, so the clock still reads 0 when the test
        // body starts.
        Engine::FrameLoop::Step(FRAME);
    }

    // Loads a date that opens on the café with Anna smiling and plays the opening fade, after which the view
    // asks for the first line itself.
    void OpenDate(std::vector<std::vector<std::string>> script) {
        // Queued before the container is filled, so that the view's first request finds a line and
        // not the end of the story.
        AddScript(std::move(script));
        container->FillContainer(DatingData(nullptr, cafe, smile, true, {cafe, park}, {smile, sad}));
        // Makes Requests[0] the request that follows the opening fade; the timing tests index from
        // it.
        Requests.clear();
        Run(DatingView::OPENING_FADE_SECONDS + 2 * FRAME);
    }

    std::shared_ptr<DatingContainer> container = std::make_shared<DatingContainer>();
    std::shared_ptr<Parlune::Store::GemData> wallet = std::make_shared<Parlune::Store::GemData>();
    // Commands look pictures up by these names. "Anna-Smile" has a dash of its own, so the name in
    // &SetNpcSprite-Anna-Smile is everything after the first dash.
    SpriteRef cafe = SpriteNamed("Cafe"), park = SpriteNamed("Park"), smile = SpriteNamed("Anna-Smile"),
              sad = SpriteNamed("Anna-Sad");
    DatingView* view = nullptr;
};

// The cases run as one story and depend on their order: the second Anna-Smile swap takes no time
// because the move to the park before it left the character hidden.
TEST_F(DateSceneTest, EachStageCommandAsksForTheNextLineAfterItsTransition) {
    struct Case {
        const char* Line;
        float Seconds;
    };
    const Case cases[] = {
        {"Action: &HideNpc", 0.1f},
        {"Action: &ShowNpc", 1.0f},
        {"Action: &SetLocation-Cafe", 0.0f},        // already shown
        {"Action: &SetNpcSprite-Anna-Smile", 0.0f}, // already shown
        {"Action: &SetNpcSprite-Anna-Sad", 0.25f},  // cross-fade
        {"Action: &SetLocation-Park", 1.76f},       // through black; the character stays hidden after it
        {"Action: &SetNpcSprite-Anna-Smile", 0.0f}, // hidden: swapped at once
        {"Action: &ShowNpc", 1.0f},
    };
    std::vector<std::vector<std::string>> script;
    for (const Case& c : cases) {
        script.push_back({c.Line});
    }
    script.push_back({"Anna: Here we are."});
    OpenDate(script);
    // The transitions add up to about 4.1 s, so 6 s plays them all; the closing character line
    // then waits for a tap and adds no request.
    Run(6.0f);
    ASSERT_EQ(Requests.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Request i hands out command i and request i + 1 comes when it has finished, so the gap
        // is that command's duration. Eight commands therefore give nine requests. The tolerance
        // of 0.035 s is three and a half frames.
        const float took = Requests[i + 1].At - Requests[i].At;
        EXPECT_NEAR(took, cases[i].Seconds, 0.035f) << cases[i].Line;
    }
    EXPECT_EQ(Find("Background").GetComponent<Ui::Image>()->Sprite(), park);
    EXPECT_EQ(Find("NpcSprite").GetComponent<Ui::Image>()->Sprite(), smile);
    EXPECT_TRUE(Active("NpcMessage"));
}

TEST_F(DateSceneTest, MissingPicturesAreLoggedAndTheDateGoesOn) {
    OpenDate({{"Action: &SetLocation-Moon"},
              {"Action: &SetNpcSprite-Ghost"},
              {"Action: &Dance"},
              {"Action: &HideNpc &SetLocation-Park"},
              {"Narrator: Later."}});
    {
        Testing::ExpectedErrors errors({"Sprite not found for command: Action: &SetLocation-Moon",
                                        "Sprite not found for Action: &SetNpcSprite-Ghost"});
        Run(6.0f);
    }
    ASSERT_EQ(Requests.size(), 5u) << "two commands on a line ask once, the unknown one at once";
    EXPECT_NEAR(Requests[1].At - Requests[0].At, 1.76f, 0.035f) << "an unknown background still fades";
    // Exact equality works on these floats because two requests made with no frame between them
    // store the same clock value.
    EXPECT_EQ(Requests[2].At, Requests[1].At) << "an unknown sprite advances at once";
    EXPECT_EQ(Requests[3].At, Requests[2].At) << "an unknown command advances at once";
    // Hiding alone takes 0.1 s, so 1.76 s shows that the line waits for its background change as
    // well.
    EXPECT_NEAR(Requests[4].At - Requests[3].At, 1.76f, 0.035f);
    EXPECT_EQ(Find("Background").GetComponent<Ui::Image>()->Sprite(), park);
    EXPECT_TRUE(Active("NarratorMessage"));
}

TEST_F(DateSceneTest, TheCharactersLineStaysWhileThePlayerAnswersIt) {
    // Opening the date uses up the first line, and each tap on BtnFuther brings the next one, so
    // the fourth tap reaches the pair of choices.
    OpenDate({{"Anna: Coffee?"},
              {"Player: Yes, please."},
              {"Player: Two sugars."},
              {"Anna: Sure."},
              {"Player: Hi: there &Paid", "Player: Hello"}});
    EXPECT_TRUE(Active("NpcMessage"));
    Tap("BtnFuther");
    EXPECT_TRUE(Active("NpcMessage")) << "a player line after a character line";
    EXPECT_TRUE(Active("PlayerMessage"));
    Tap("BtnFuther");
    EXPECT_FALSE(Active("NpcMessage")) << "a second player line in a row";
    Tap("BtnFuther");
    Tap("BtnFuther");
    EXPECT_TRUE(Active("NpcMessage")) << "a choice after a character line";
    EXPECT_FALSE(Active("BtnFuther"));

    auto& paid = *Find("BtnFirstChoice").GetComponent<GradientDatingMessage>();
    auto& free = *Find("BtnSecondChoice").GetComponent<GradientDatingMessage>();
    EXPECT_TRUE(paid.IsPayed());
    EXPECT_TRUE(Find("BtnFirstChoice").Find("PayedRoot")->ActiveSelf());
    EXPECT_FALSE(Find("BtnSecondChoice").Find("PayedRoot")->ActiveSelf());
    // The paid choice's label is narrower than the free one's, 398 against 520, at the same
    // height.
    EXPECT_EQ(paid.Text().GetGameObject().GetComponent<Ui::RectTransform>()->SizeDelta(), (Ui::Vector2{398, 90}));
    EXPECT_EQ(free.Text().GetGameObject().GetComponent<Ui::RectTransform>()->SizeDelta(), (Ui::Vector2{520, 90}));
    EXPECT_EQ(Find("BtnFirstChoice").Find("PayedRoot")->Find("TxtPrice")->GetComponent<Ui::Text>()->GetText(),
              std::to_string(PRICE));

    // The wallet has had nothing added yet, so this first tap cannot pay and must leave both
    // choices open.
    OutOfGems outOfGems;
    Tap("BtnFirstChoice");
    EXPECT_EQ(outOfGems.Count, 1) << "too few gems open the store";
    EXPECT_TRUE(Active("BtnFirstChoice"));
    EXPECT_TRUE(Active("BtnSecondChoice"));

    // With a price of 7 this adds 8, and the paid tap leaves 1.
    wallet->Add(PRICE + 1);
    const std::string label = paid.Text().GetText();
    Tap("BtnFirstChoice");
    EXPECT_EQ(wallet->Count(), 1);
    EXPECT_FALSE(Active("BtnFirstChoice"));
    EXPECT_FALSE(Active("BtnSecondChoice"));
    EXPECT_EQ(Face("PlayerMessage").Text().GetText(), label) << "echoed as the button shows it";
    // Only the first colon ends the speaker's name; the one inside the answer stays in the text.
    EXPECT_NE(label.find("Hi: there"), std::string::npos) << label;
    Tap("BtnFuther");
    // The script has run out by now, so the request carrying choice 0 is answered with the end of
    // the story.
    EXPECT_EQ(Requests.back().Choice, 0);
}

TEST_F(DateSceneTest, TheCoverIsOpaqueBeforeTheEnd) {
    // Listens from before the opening, so the empty check below also covers any state sent while
    // the date opened.
    StoryTesting::BusRecorder bus;
    OpenDate({{"Anna: Bye!"}});
    Tap("BtnFuther");
    EXPECT_FALSE(Active("BtnFuther"));
    Ui::Image& cover = *Find("FadeImage").GetComponent<Ui::Image>();
    // The two runs bracket the end of the date: not yet at 0.30 s after the tap, but sent by 0.36
    // s with the cover at full alpha.
    Run(0.3f);
    EXPECT_TRUE(bus.DateStates.empty());
    EXPECT_LT(cover.GetColor().A, 1.0f);
    Run(0.06f);
    EXPECT_EQ(bus.DateStates, std::vector<DateState>{DateState::End});
    EXPECT_EQ(cover.GetColor().A, 1.0f);
}

TEST_F(DateSceneTest, TheLoadingIndicatorShowsAfterTwoSecondsUnlessTheDateIsReady) {
    Engine::GameObject& object = root->CreateChild("DatingScreen");
    Engine::GameObject& loading = object.CreateChild("Loading");
    loading.SetActive(false);
    // Kept inactive while it is assembled, so the screen first becomes active with its canvas
    // group and parts in place.
    object.SetActive(false);
    auto& screen = object.AddComponent<Parlune::Screens::DatingScreen>();
    screen.SetCanvasGroup(object.AddComponent<Ui::CanvasGroup>());
    screen.SetParts({view, &loading});
    object.SetActive(true);

    screen.Show();
    Run(1.9f);
    EXPECT_FALSE(loading.ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(loading.ActiveSelf());
    screen.Hide();
    EXPECT_FALSE(loading.ActiveSelf());

    screen.Show();
    Run(1.0f);
    container->FillContainer(DatingData(nullptr, cafe, smile, true, {}, {}));
    // Brings the time since Show to 2.5 s, past the point where the first half of the test saw the
    // indicator appear.
    Run(1.5f);
    EXPECT_FALSE(loading.ActiveSelf()) << "a date ready within 2 s never shows it";
}

} // namespace

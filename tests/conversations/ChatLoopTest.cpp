/*
 * Plays the chat screen step by step and checks what the player sees, pays and sets off. The
 * fixture builds the history, view and controller over fake services and a fixed clock. A test
 * then hands the controller a message, taps an answer and steps the frame loop by hand, because
 * typing and sending both wait for time to pass. Results are read from the history rows, the
 * buttons, the wallet, the recorded choice numbers and the events that Recorder collects. One test
 * loads a chapter into the model, so there the requests are answered by the story instead of by
 * the test.
 */
#include "StoryTesting.h"
#include "app/scenes/MainSceneChat.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "conversations/InkStoryController.h"
#include "conversations/InkStoryModel.h"
#include "conversations/chat/ChatButton.h"
#include "conversations/chat/ChatOfflineClock.h"
#include "conversations/chat/InkStoryView.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/ads/AdsBonus.h"
#include "economy/ads/IAdsService.h"
#include "economy/gems/GemData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/IOfflineTimeDecreaseListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/IUnmatchRequestListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/characters/FakePhotos.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/FakeRemoteConfig.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Parlune::Chat::InkStoryView;
using Parlune::Chat::Message;
using Parlune::Types::DateState;
using Strings = std::vector<std::string>;

constexpr const char* MIRA = "Mira Sollen";
const Engine::DateTime NOW = Engine::DateTime::FromUnixMilliseconds(1'800'000'000'000);

// An advert service whose rewarded advert is always ready and rewards at once.
class FakeAds : public Engine::Component, public Parlune::Advertisement::IAdsService {
public:
    // Not owned. GetAdsBonus dereferences it without a check, so Build sets it straight after
    // adding this component and before the chat is built.
    Parlune::Advertisement::AdsBonus* Bonus = nullptr;
    Parlune::Advertisement::AdsRewardPlace Place = Parlune::Advertisement::AdsRewardPlace::Store;
    std::vector<Handler> Rewards;

    void Awake() override { Parlune::Core::ServiceLocator::AddService<IAdsService>(this); }
    void OnDestroy() override { Parlune::Core::ServiceLocator::RemoveService<IAdsService>(); }
    void RegisterService() override {}
    void UnregisterService() override {}
    Parlune::Advertisement::AdsBonus& GetAdsBonus() override { return *Bonus; }
    bool IsInitialized() const override { return true; }
    Parlune::Advertisement::AdsRewardPlace AdsRewardPlace() const override { return Place; }
    bool IsInterstitialAllowed() const override { return true; }
    void ShowInterstitial() override {}
    void ShowRewarded(Parlune::Advertisement::AdsRewardPlace place) override {
        // Set before the handlers run, so one that asks AdsRewardPlace() learns which advert it is
        // rewarded for. The handlers run inside this call, which lets a test check the reward
        // right after the tap, without a frame step.
        Place = place;
        for (const auto& reward : Rewards) {
            if (reward) {
                reward();
            }
        }
    }
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedReady() const override { return true; }
    SubscriptionId SubscribeOnRewardReceived(Handler handler) override {
        Rewards.push_back(std::move(handler));
        // The id is the slot's index plus one: the first handler sits in slot 0 and gets id 1.
        return Rewards.size();
    }
    // The slot is emptied, not erased, so the ids given out earlier still point at their own
    // handlers; ShowRewarded skips empty slots.
    void UnsubscribeOnRewardReceived(SubscriptionId id) override { Rewards[id - 1] = nullptr; }
    SubscriptionId SubscribeOnRewardDismissed(Handler) override { return 0; }
    void UnsubscribeOnRewardDismissed(SubscriptionId) override {}
    void SetConsent(bool) override {}
};

// Collects what the chat raises on the event bus, in the order it is raised. It listens from
// construction to destruction, so a test clears a list itself when it wants to count from a
// certain point. The NPC pointers are kept only to compare identities and are not owned.
class Recorder : public Parlune::Types::IRelationChangedListener,
                 public Parlune::Types::IOutOfGemsListener,
                 public Parlune::Types::IOfflineTimeDecreaseListener,
                 public Parlune::Types::IUnmatchRequestListener {
public:
    Recorder() { Parlune::Core::Events::EventBus::Subscribe(this); }
    ~Recorder() override { Parlune::Core::Events::EventBus::Unsubscribe(this); }
    std::vector<int> Relations;
    int OutOfGems = 0;
    std::vector<int> Decreases;
    void OnRelationChanged(int value) override { Relations.push_back(value); }
    void OnOutOfGems(int) override { ++OutOfGems; }
    void OnOfflineTimeDecrease(int value) override { Decreases.push_back(value); }
    void OnUnmatchRequest(Parlune::Types::INpcModel& npc) override { Unmatched.push_back(&npc); }
    std::vector<Parlune::Types::INpcModel*> Unmatched;
};

// The chat screen's loop as the scene builds it (history, header, answers, view), for Mira, with a story that the
// test plays by hand: it shows each step and records the view's requests.
class ChatLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Build(30.0f); }
    void TearDown() override {
        // The clock and the engine state are reached through static calls and outlive the fixture
        // object, so both are reset here for the next test.
        Parlune::Timers::TimeManager::SetDeviceClockForTests(nullptr);
        Engine::ProcessState::ResetAll();
    }

    // Builds everything in the order the parts depend on each other: clock and NPC, then the
    // services, then the history, and last the view, which takes the history adapter as an
    // argument. It ends after the view's opening request, so each test starts with one -1 already
    // in requests.
    void Build(float symbolsPerSecond) {
        Ui::Screen::SetResolution(720, 1280);
        // A failure here leaves Build at once with the later pointers still null. As it is a fatal
        // failure during SetUp, GoogleTest does not run the test body.
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
        Parlune::Timers::TimeManager::SetDeviceClockForTests([] { return NOW; });
        mira = std::make_shared<Parlune::Npc::NpcModel>();
        mira->SetNpcName(MIRA);
        mira->SetIsOnline(true);
        mira->SetChapters({StoryTesting::Fixture("chat")});
        selected->FillData(mira);
        wallet->Enable();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Chat");
        Engine::GameObject& services = scene.CreateGameObject("Services");
        services.AddComponent<Testing::FakePhotos>();
        remote = &services.AddComponent<Testing::FakeRemoteConfig>();
        // Half a second of base wait, then the typing speed. It is set before the view exists, so
        // the view starts with these values.
        remote->Data.SetChatTypingData({0.5f, symbolsPerSecond});
        ads = &services.AddComponent<FakeAds>();
        ads->Bonus = &services.AddComponent<Parlune::Advertisement::AdsBonus>();
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        canvasObject = &canvas;
        adapter = &Parlune::App::BuildChatHistory(canvas, selected, wallet);
        parts = Parlune::App::BuildChatView(canvas, selected, wallet, *adapter);
        // Subscribed before the view is initialized; later, the opening request would be missed
        // and requests would start empty.
        parts.Controller->OnNextMessageRequest.Subscribe(
            [this](const Parlune::Chat::MessageRequest& request) { requests.push_back(request.ChoiceNumber); });
        Step(0.0);
        adapter->Initialize(MIRA);
        parts.View->Initialize();
        Step(0.0);
        Step(0.3); // the opening request
    }

    static void Step(double seconds) { Engine::FrameLoop::Step(seconds); }
    // Stands in for the story model: it puts the answers into the one shared message and announces
    // it, as a chapter step would. No time passes here, so a typed line or a sent answer shows up
    // only after Step.
    void Show(Strings answers) {
        message->Answers = std::move(answers);
        parts.Controller->OnMessageChanged.Invoke(message);
    }
    // The path is looked up on each call and the result is dereferenced unchecked, so the index
    // must be that of an existing button, 0 to 2.
    Parlune::UI::ChatButton& Button(int index) const {
        return *canvasObject->Find("ChatAnswers/ChatButton" + std::to_string(index))
                    ->GetComponent<Parlune::UI::ChatButton>();
    }
    // Raises the click event itself, without a pointer or hit test. Whether the player could press
    // the button is checked apart, through Interactable().
    void Tap(int index) { Button(index).Button().OnClick().Invoke(); }
    // Gives the raw rows from oldest to newest. They keep the flags, such as "&Paid", that the
    // button texts leave out, and include the "..." row while a line is being typed.
    Strings History() const {
        Strings raw;
        for (const auto& row : adapter->Data()) {
            raw.push_back(row.RawString);
        }
        return raw;
    }

    std::shared_ptr<Parlune::Npc::NpcModel> mira;
    std::shared_ptr<Parlune::Npc::NpcData> selected = std::make_shared<Parlune::Npc::NpcData>();
    std::shared_ptr<Parlune::Store::GemData> wallet = std::make_shared<Parlune::Store::GemData>();
    StoryTesting::TempSaveFolder folder;
    Engine::GameObject* canvasObject = nullptr;
    Testing::FakeRemoteConfig* remote = nullptr;
    FakeAds* ads = nullptr;
    Parlune::Chat::ParluneChatAdapter* adapter = nullptr;
    Parlune::App::ChatViewParts parts;
    std::shared_ptr<Message> message = std::make_shared<Message>();
    std::vector<int> requests;
    Recorder recorder;
};

TEST(ChatTypingTest, TheWaitGrowsWithTheLineUpToThreeSeconds) {
    const Parlune::TypingData typing{0.5f, 30.0f};
    // 0.5 + 45 / 30 = 2.0 s. The 150 symbols of the next case would need 5.5 s and are held at the
    // limit of 3.
    EXPECT_FLOAT_EQ(InkStoryView::TypingSeconds(typing, std::string(45, 'a')), 2.0f);
    EXPECT_FLOAT_EQ(InkStoryView::TypingSeconds(typing, std::string(150, 'a')), 3.0f);
    // Code units of UTF-16: an accented letter is one, a character beyond the basic plane two.
    EXPECT_FLOAT_EQ(InkStoryView::TypingSeconds({0.0f, 10.0f}, "\xC3\xA9\xF0\x9F\x98\x80"), 0.3f);
}

TEST_F(ChatLoopTest, LinesAreTypedAndAnswersSentWithTheirRequests) {
    ASSERT_EQ(requests, std::vector<int>{-1}); // the opening continue request
    Show({"Mira Sollen: Hey!\n"});
    EXPECT_TRUE(History().empty());
    Step(0.0); // a line after nothing (or a line) starts on the next frame
    ASSERT_EQ(History(), Strings{"..."});
    Step(1.0);
    EXPECT_EQ(requests.size(), 1u);
    Step(0.2); // 0.5 + 18 / 30 = 1.1 s
    EXPECT_EQ(History(), Strings{"Mira Sollen: Hey!\n"});
    EXPECT_EQ(requests, (std::vector<int>{-1, -1}));

    Show({"Player: Hi there"});
    EXPECT_TRUE(Button(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Button(1).GetGameObject().ActiveSelf());
    EXPECT_EQ(Button(0).Text().GetText(), "Hi there");
    // The tap only blanks the button; the row and the request follow after a delay shorter than
    // the 0.6 s stepped below. A lone player line is no choice in the story, so its request is -1
    // and not 0.
    Tap(0);
    EXPECT_EQ(Button(0).Text().GetText(), "");
    Step(0.6);
    EXPECT_EQ(History().back(), "Player: Hi there");
    EXPECT_EQ(requests.back(), -1);

    Show({"Mira Sollen: So?"});
    Step(0.3);
    EXPECT_EQ(History().back(), "Player: Hi there"); // after the player, half a second first
    Step(0.3);
    EXPECT_EQ(History().back(), "...");

    Show({"Player: Yes", "Player: No"});
    // With two answers the request carries the index of the tapped one, here 1.
    Tap(1);
    Step(0.6);
    EXPECT_EQ(History().back(), "Player: No");
    EXPECT_EQ(requests.back(), 1);
}

TEST_F(ChatLoopTest, PaidAnswersArePaidWhenSentAndNeverWithoutTheGems) {
    Show({"Player: Coffee? &Paid &Up"});
    ASSERT_TRUE(Button(0).IsPayed);
    // The balance is checked at the tap as well as at the sending. Too few gems raise the
    // out-of-gems event at once, and the full second that follows shows that no answer was left
    // waiting to be sent.
    Tap(0); // no gems
    Step(1.0);
    EXPECT_EQ(recorder.OutOfGems, 1);
    EXPECT_TRUE(recorder.Relations.empty());
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(Button(0).Button().Interactable());

    wallet->Add(100);
    // Buttons are reused from step to step, so a flag must be cleared when the next answer lacks
    // it. Otherwise the lunch below would still count as extra paid.
    Show({"Player: Dinner? &ExtraPaid"});
    EXPECT_TRUE(Button(0).IsExtraPayed);
    Show({"Player: Lunch? &Paid"});
    EXPECT_FALSE(Button(0).IsExtraPayed);
    Tap(0);
    EXPECT_EQ(wallet->Count(), 100); // nothing yet: the answer is not sent
    Step(0.6);
    EXPECT_EQ(wallet->Count(), 90); // the answer price only
    EXPECT_EQ(History().back(), "Player: Lunch? &Paid");

    // A spend refused at the sending (the balance fell meanwhile) sends nothing and offers the answer again.
    Show({"Player: Brunch? &Paid"});
    Tap(0);
    // Leaves 90 - 85 = 5 gems, less than the price of 10, between the check at the tap and the
    // payment at the sending.
    wallet->TrySpend(85);
    Step(0.6);
    EXPECT_EQ(History().back(), "Player: Lunch? &Paid");
    EXPECT_EQ(Button(0).Text().GetText(), "Brunch?");
    EXPECT_TRUE(Button(0).Button().Interactable());
}

// A step up is 1 or 2, but from 6 and 7 it must be 1: a step of 2 from 7 would jump over 8 to 9,
// and from 6 it would already land on 8. From 8 itself both sizes are allowed.
TEST_F(ChatLoopTest, RelationStepsNeverPassAMultipleOfEight) {
    std::set<int> seen;
    for (const int relation : {6, 7, 8}) {
        mira->SetRelation(relation);
        for (uint32_t seed = 0; seed < 20; ++seed) {
            // Fixed seeds make the draws repeatable. Twenty of them are enough for both step sizes
            // to turn up at relation 8, which the set checks after the loops.
            parts.View->SeedRandom(seed);
            recorder.Relations.clear();
            Show({"Player: Sweet &Up"});
            Tap(0);
            Step(0.6);
            ASSERT_EQ(recorder.Relations.size(), 1u);
            if (relation == 8) {
                seen.insert(recorder.Relations[0]);
            } else {
                EXPECT_EQ(recorder.Relations[0], 1) << relation;
            }
        }
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));

    recorder.Relations.clear();
    {
        // The scope holds the showing alone, so the error is expected when the answers appear and
        // not when one is tapped. The answer still works and raises both changes, the upward one
        // first.
        Testing::ExpectedErrors expected({"Choice is upgrading and downgrading relation at the same time."});
        Show({"Player: Both &Up &Down"});
    }
    Tap(0);
    Step(0.6);
    ASSERT_EQ(recorder.Relations.size(), 2u);
    EXPECT_GT(recorder.Relations[0], 0);
    EXPECT_LT(recorder.Relations[1], 0);
}

// A date is asked for at the tap, while an ordinary answer waits for its delay. The payment moves
// forward with it, so a date that fails to load has to return the gems and offer the answer again.
TEST_F(ChatLoopTest, ADateAnswerOnTheFirstButtonAsksForTheDateAndAFailedLoadGivesTheChargeBack) {
    StoryTesting::BusRecorder dates;
    wallet->Add(50);
    Show({"Player: Not now &GoToDate", "Player: Let's meet &GoToDate"});
    Tap(1); // the flag counts on the first button only: sent as an answer
    Step(0.6);
    EXPECT_TRUE(dates.DateStates.empty());
    EXPECT_EQ(History().back(), "Player: Let's meet &GoToDate");

    // Now the flag is on button 0. The price of 10 takes the wallet from 50 to 40 within the tap,
    // with no Step in between, and the failed load brings it back to 50.
    Show({"Player: Let's meet &GoToDate &Paid", "Player: Later"});
    Tap(0);
    EXPECT_EQ(dates.DateStates, std::vector<DateState>{DateState::DateRequest});
    EXPECT_EQ(wallet->Count(), 40); // the date opens now, so it is paid now
    Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IDateStateListener>(
        [](Parlune::Types::IDateStateListener& listener) { listener.OnDateStateChanged(DateState::LoadFailed); });
    EXPECT_EQ(wallet->Count(), 50);
    EXPECT_EQ(Button(0).Text().GetText(), "Let's meet");
    EXPECT_TRUE(Button(0).Button().Interactable());
}

// The surplus answer is left out and the first three keep their order, so button 2 shows the
// third, "C".
TEST_F(ChatLoopTest, MoreAnswersThanButtonsFillTheButtonsAndSayBothCounts) {
    Testing::ExpectedErrors expected({"A chat step offers 4 answers but the chat has 3 answer buttons"});
    Show({"Player: A", "Player: B", "Player: C", "Player: D"});
    EXPECT_EQ(Button(2).Text().GetText(), "C");
}

TEST_F(ChatLoopTest, OfflineTheClockCountsDownAndAnAdvertTakesAnHourOff) {
    mira->SetIsOnline(false);
    // 25 h 30 min ahead, chosen to be over a day: the clock shows 01:30:00 because it drops whole
    // days.
    mira->SetBackToOnlineTime(NOW + Engine::TimeSpan::FromHours(25.5));
    parts.View->SetupOfflineClock();
    Engine::GameObject& clock = *canvasObject->Find("ChatHeader/TxtOfflineClock");
    EXPECT_EQ(clock.GetComponent<Ui::Text>()->GetText(), "Mira Sollen is offline 01:30:00");
    Engine::GameObject& minus = *canvasObject->Find("ChatHeader/BtnMinusOneHour");
    EXPECT_TRUE(minus.ActiveSelf()); // the scene offers it however short the wait
    EXPECT_TRUE(canvasObject->Find("ChatAnswers/FakeButton")->ActiveSelf());
    EXPECT_FALSE(Button(0).GetGameObject().ActiveSelf());
    canvasObject->Find("ChatHeader/BtnUnmatch")->GetComponent<Ui::Button>()->OnClick().Invoke();
    EXPECT_EQ(recorder.Unmatched, std::vector<Parlune::Types::INpcModel*>{mira.get()}); // the record, not the holder

    minus.GetComponent<Ui::Button>()->OnClick().Invoke();
    EXPECT_EQ(recorder.Decreases, std::vector<int>{InkStoryView::DECREASE_TIME});
    EXPECT_EQ(ads->Bonus->GetOfflineTimeBonusCount(MIRA), 3);
    // The count reads 3 after the first advert, so three more use it up and the button must go.
    for (int i = 0; i < 3; ++i) {
        minus.GetComponent<Ui::Button>()->OnClick().Invoke();
    }
    EXPECT_FALSE(minus.ActiveSelf());

    // With a two-hour least wait, 25 h 30 min left counts as 1 h: the clock's hours, whole days left out.
    mira->SetIsOnline(true);
    parts.View->SetupOfflineClock();
    mira->SetIsOnline(false);
    ads->Bonus->OnOnlineStatusChanged(*mira);
    parts.View->SetMinimumChatDecreaseHours(2.0f);
    parts.View->SetupOfflineClock();
    EXPECT_FALSE(minus.ActiveSelf());
}

TEST_F(ChatLoopTest, AChatClosedBeforeAPaidAnswerIsSentCostsNothingAndOffersItAgain) {
    // The chat's own story model on a chapter whose player line is paid and raises the relation.
    parts.Model->LoadStory(StoryTesting::Fixture("paid_answer"), MIRA);
    // Restarts the view on the loaded chapter. Build had already used up the opening request while
    // the model held no story, so without this nothing would ask for the first line.
    parts.View->Clear();
    parts.View->Initialize();
    Step(0.3);
    Step(0.0);
    // The line has 21 symbols and needs 0.5 + 21 / 30 = 1.2 s. The view then asks for the next
    // step by itself, which brings the paid answer.
    Step(2.0); // the character's line is typed
    ASSERT_EQ(Button(0).Text().GetText(), "On me");
    wallet->Add(50);
    Tap(0);
    Step(0.2); // closed within the delay
    // The view is cleared first, which drops the answer still waiting, and only then is the story
    // saved and unloaded. The second stepped afterwards would expose a sending that survived.
    parts.View->Clear();
    parts.Model->Save();
    parts.Model->Clear();
    Step(1.0);
    EXPECT_EQ(wallet->Count(), 50);
    EXPECT_TRUE(recorder.Relations.empty());

    // Reopened: the story resumes before the answer, which is offered again and paid once it is sent.
    parts.Model->LoadStory(StoryTesting::Fixture("paid_answer"), MIRA);
    parts.View->Initialize();
    Step(0.3);
    ASSERT_EQ(Button(0).Text().GetText(), "On me");
    Tap(0);
    Step(0.6);
    EXPECT_EQ(wallet->Count(), 40);
    EXPECT_EQ(recorder.Relations.size(), 1u);
    // Each line stands once: reopening does not type the character's line again, and the answer
    // dropped at closing left no row.
    EXPECT_EQ(History(), (Strings{"Mira Sollen: Coffee?\n", "Player: On me &Paid &Up\n"}));
}

// Replaces the base SetUp instead of extending it, since the chat must be built once only, with
// the slow speed. The expected error covers just that build.
class SlowTypingTest : public ChatLoopTest {
protected:
    void SetUp() override {
        Testing::ExpectedErrors expected({"SymbolsPerSeconds is too low. Application will default value"});
        Build(5.0f);
    }
};

TEST_F(SlowTypingTest, TooFewSymbolsASecondTypeAtThirty) {
    EXPECT_FLOAT_EQ(parts.View->ChatTypingData().SymbolsPerSecond, 30.0f);
}

} // namespace

/*
 * Steps a dialogue story through the channel shared by a model and a recording view, and checks
 * what comes back for each request. In the date tests the container is filled, the model builds a
 * story from it and the bus reports the date state. view->LoadMessage(-1) then asks to continue,
 * and an index from 0 up takes that choice. The result is either a recorded step or a call of
 * OnNoNextMessage. The onboarding tests do the same with a model that gets its data at
 * construction, so there is no container to fill.
 */
#include "StoryTesting.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingController.h"
#include "conversations/DatingModel.h"
#include "conversations/OnBoardingModel.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ink/StoryException.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace {

using Parlune::Chat::DatingContainer;
using Parlune::Chat::DatingController;
using Parlune::Chat::DatingData;
using Parlune::Chat::DatingModel;
using Parlune::Chat::OnBoardingModel;
using Parlune::Types::DateState;
using StoryTesting::BusRecorder;
using StoryTesting::RecordingView;
using Strings = std::vector<std::string>;

// Stepping needs only the story, so both sprites are null and both sprite lists are empty.
DatingData DateOf(std::shared_ptr<const Assets::TextAsset> story) {
    return DatingData(std::move(story), nullptr, nullptr, true, {}, {});
}

// The rejection test counts log errors containing "broken", so the asset's name is part of what it
// checks.
std::shared_ptr<const Assets::TextAsset> TextOf(std::string text) {
    auto asset = std::make_shared<Assets::TextAsset>();
    asset->Name = "broken";
    asset->Text = std::move(text);
    return asset;
}

// A date scene as it is wired: the model and the view share a channel, the model listens to the container.
class DateStorySteppingTest : public ::testing::Test {
protected:
    void SetUp() override { Build(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Also called by a test body to put a second model and view on the same channel. model and
    // view then point to the new components. The frame at the end gives the components their first
    // frame before a test sends a request.
    void Build() {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Dating");
        Engine::GameObject& date = scene.CreateGameObject("Date");
        model = &date.AddComponent<DatingModel>(channel, container);
        view = &date.AddComponent<RecordingView>(channel);
        // Counts the reports that no line is left, which lets a test tell an ended story from a
        // request that was ignored: both leave Steps unchanged.
        channel->OnNoNextMessage.Subscribe(date, [this] { ++noNext; });
        Engine::FrameLoop::Step(0.02);
    }

    StoryTesting::FreshProcess fresh; // first, so the bus recorder below listens to a fresh process
    std::shared_ptr<DatingController> channel = std::make_shared<DatingController>();
    std::shared_ptr<DatingContainer> container = std::make_shared<DatingContainer>();
    DatingModel* model = nullptr;
    RecordingView* view = nullptr;
    int noNext = 0;
    BusRecorder bus;
};

TEST_F(DateStorySteppingTest, ContinueGivesOneLineOrTheChoicesAndRepeatsChoicesUntilOneIsTaken) {
    container->FillContainer(DateOf(StoryTesting::Fixture("steps")));
    // Filling the container is enough to announce Start; no line has been asked for yet.
    EXPECT_EQ(bus.DateStates, std::vector<DateState>{DateState::Start});

    view->LoadMessage(-1);
    EXPECT_EQ(view->Shown(), Strings{"Anna: Hi there!\n"});
    EXPECT_EQ(view->Tags.back(), (Strings{"mood:happy", "first"}));
    // Kept to compare identity later: the same object must come back after more steps, and a
    // different one after a new fill.
    const auto message = view->Last;

    view->LoadMessage(-1);
    EXPECT_EQ(view->Shown(), Strings{"Anna: How are you?\n"});
    EXPECT_TRUE(view->Tags.back().empty()) << "the next step empties the tags";

    view->LoadMessage(-1);
    // The third request reaches the choice point. Both choices arrive together as one step, in
    // story order, so their positions 0 and 1 are the indexes to send back.
    const Strings choices{"Player: Great :emo_smile:", "Player: Tired &Down"};
    EXPECT_EQ(view->Shown(), choices);
    view->LoadMessage(-1);
    EXPECT_EQ(view->Shown(), choices) << "a continue request at a choice point repeats the choices";
    // Two lines plus the choices shown twice: a repeated choice point is recorded as a step of its
    // own.
    EXPECT_EQ(view->Steps.size(), 4u);

    // With two choices the valid indexes are 0 and 1, so 2 is the first one out of range. The
    // exception travels through the channel to the caller of LoadMessage.
    EXPECT_THROW(view->LoadMessage(2), Ink::StoryException);
    EXPECT_EQ(message->Answers, choices) << "a choice the story does not offer changes nothing";

    // Index 1 is the "Tired" answer and leads to "Oh no."; index 0 would lead to "Glad to hear.",
    // as the onboarding test shows.
    view->LoadMessage(1);
    EXPECT_EQ(view->Shown(), Strings{"Anna: Oh no.\n"});
    view->LoadMessage(-1);
    EXPECT_EQ(view->Shown(), Strings{"Anna: Bye.\n"});
    EXPECT_EQ(view->Last, message) << "one Message object, refilled at every step";

    view->LoadMessage(-1);
    view->LoadMessage(-1);
    EXPECT_EQ(noNext, 2) << "every continue request after the end says so again";
    // Four steps up to the choices, then "Oh no." and "Bye.". The refused choice and the two
    // requests after the end added none.
    EXPECT_EQ(view->Steps.size(), 6u);

    container->FillContainer(DateOf(StoryTesting::Fixture("steps")));
    view->LoadMessage(-1);
    EXPECT_EQ(view->Shown(), Strings{"Anna: Hi there!\n"}) << "a new fill starts the date from its beginning";
    EXPECT_NE(view->Last, message);
}

TEST_F(DateStorySteppingTest, AnEmptyStoryEndsAtOnce) {
    container->FillContainer(DateOf(StoryTesting::Fixture("empty")));
    // With nothing to show, the first request already gets the end report and no empty step.
    view->LoadMessage(-1);
    EXPECT_EQ(noNext, 1);
    EXPECT_TRUE(view->Steps.empty());
}

TEST_F(DateStorySteppingTest, RequestsBeforeTheStoryExistsAreIgnored) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::LogCapture log;
    // The container is still unfilled, so there is no story to step. Neither request may become a
    // step or an end report, and the choice request leaves one error holding its index, 3.
    view->LoadMessage(-1);
    view->LoadMessage(3);
    EXPECT_TRUE(view->Steps.empty());
    EXPECT_EQ(noNext, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "3"), 1u);
}

TEST_F(DateStorySteppingTest, ALoneChoiceIsTakenOnTheNextContinueAndNeverOffered) {
    const Testing::ExpectedErrors expectedErrors;
    container->FillContainer(DateOf(StoryTesting::Fixture("single_choice")));
    view->LoadMessage(-1);
    EXPECT_EQ(view->Shown(), Strings{"Anna: Ready?\n"});
    // Capturing starts after the first line, so the logged error must come from the request that
    // resolves the single choice.
    Engine::LogCapture log;
    view->LoadMessage(-1);
    // One request both takes the choice and goes on to the line behind it, so the view never gets
    // a list with a single answer.
    EXPECT_EQ(view->Shown(), Strings{"Anna: Off we go.\n"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Detected wrong choice params. Trying to resolve"));
    view->LoadMessage(-1);
    EXPECT_EQ(noNext, 1);
    // Only "Ready?" and "Off we go." are steps; the choice and the end are not.
    EXPECT_EQ(view->Steps.size(), 2u);
}

// A story text the runtime rejects must close the date, not leave it waiting for a first line.
TEST_F(DateStorySteppingTest, ARejectedStoryReportsTheDateAsFailed) {
    const Testing::ExpectedErrors expectedErrors;
    // The second text is well-formed JSON, so its rejection must come from the story runtime's own
    // checks and not from JSON parsing.
    const std::string texts[] = {
        "this is not JSON",
        R"({"inkVersion":5,"root":[["^Hi","\n",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})",
        "",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // All texts run through the same model and recorder. Clearing the list lets each pass
        // demand exactly one state, LoadFailed, with no Start before it.
        bus.DateStates.clear();
        Engine::LogCapture log;
        container->FillContainer(DateOf(TextOf(text)));
        EXPECT_EQ(bus.DateStates, std::vector<DateState>{DateState::LoadFailed});
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "broken"), 1u);
        EXPECT_FALSE(model->HasStory());
        // A failed load leaves nothing to step, so the request must not bring up a line from
        // anywhere.
        view->LoadMessage(-1);
        EXPECT_TRUE(view->Steps.empty());
    }
    bus.DateStates.clear();
    // A missing story asset is reported in the same way as a text that cannot be played.
    container->FillContainer(DateOf(nullptr));
    EXPECT_EQ(bus.DateStates, std::vector<DateState>{DateState::LoadFailed});
}

// The channel outlives the scene: a destroyed pair is never called, a new pair on the same channel works.
TEST_F(DateStorySteppingTest, AChannelForgetsDestroyedModelsAndViews) {
    // Moving to an empty scene destroys the model and the view, while the fixture still holds the
    // channel and the container. Until Build() runs again, the model and view pointers must not be
    // used.
    Engine::SceneManager::RegisterScene("Empty", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Empty");
    Engine::FrameLoop::Step(0.02);
    EXPECT_FALSE(channel->OnNextMessageRequest.HasSubscribers());
    EXPECT_FALSE(channel->OnMessageChanged.HasSubscribers());
    container->FillContainer(DateOf(StoryTesting::Fixture("steps")));
    EXPECT_TRUE(bus.DateStates.empty()) << "the destroyed model no longer listens to the container";

    Build();
    container->FillContainer(DateOf(StoryTesting::Fixture("steps")));
    view->LoadMessage(-1);
    EXPECT_EQ(view->Shown(), Strings{"Anna: Hi there!\n"});
    // A leftover subscriber would make this 2, and one request would then reach two models.
    EXPECT_EQ(channel->OnNextMessageRequest.SubscriberCount(), 1u);
}

// Fixture for the model that is handed its data directly. There is no container and no bus
// recorder here, so tests look at HasStory(), the recorded steps and the end count.
class OnBoardingSteppingTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Called by each test instead of SetUp because the model takes its data when it is added, so
    // the story has to be chosen first. The returned view belongs to the scene and is valid only
    // as long as that scene.
    RecordingView& Start(std::shared_ptr<const Assets::TextAsset> story) {
        Engine::GameObject& onboarding = Engine::SceneManager::CreateScene("Onboarding").CreateGameObject("Chat");
        auto data = std::make_shared<DatingData>(DateOf(std::move(story)));
        model = &onboarding.AddComponent<OnBoardingModel>(channel, data);
        auto& view = onboarding.AddComponent<RecordingView>(channel);
        channel->OnNoNextMessage.Subscribe(onboarding, [this] { ++noNext; });
        // The model builds its story in this frame, so the step has to come before the first
        // request.
        Engine::FrameLoop::Step(0.02);
        return view;
    }

    std::shared_ptr<DatingController> channel = std::make_shared<DatingController>();
    OnBoardingModel* model = nullptr;
    int noNext = 0;
};

TEST_F(OnBoardingSteppingTest, TheStoryIsBuiltOnTheFirstFrameAndSteppedLikeADate) {
    RecordingView& view = Start(StoryTesting::Fixture("steps"));
    EXPECT_TRUE(model->HasStory());
    // Two lines, then the choice point, which is why two texts are shown after the loop.
    for (int i = 0; i < 3; ++i) {
        view.LoadMessage(-1);
    }
    EXPECT_EQ(view.Shown().size(), 2u);
    view.LoadMessage(0);
    EXPECT_EQ(view.Shown(), Strings{"Anna: Glad to hear.\n"});
    // The first request gives "Bye." and the second finds the end, so noNext is 1.
    view.LoadMessage(-1);
    view.LoadMessage(-1);
    EXPECT_EQ(noNext, 1);
}

TEST_F(OnBoardingSteppingTest, ARejectedStoryIsLoggedAndLeavesNothingToStep) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::LogCapture log;
    // Well-formed JSON that holds a version number and no story content.
    RecordingView& view = Start(TextOf("{\"inkVersion\": 20}"));
    EXPECT_FALSE(model->HasStory());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Onboarding story cannot be played"));
    // As with a date that has no story, the request is dropped: no step, and no end report either.
    view.LoadMessage(-1);
    EXPECT_TRUE(view.Steps.empty());
    EXPECT_EQ(noNext, 0);
}

} // namespace

/*
 * Checks how a story model plays an Ink chapter, saves it and picks it up again. The view sends a
 * request with a choice number over the shared controller, the model moves the story on, and the
 * view records the step shown; chapter starts and ends are counted on the event bus. Progress
 * reaches the disk through SaveManager and comes back when the same chapter is loaded by name. The
 * bus counts run on across rebuilds within a test, so tests compare them with an earlier value or
 * reset them.
 */
#include "StoryTesting.h"
#include "characters/NpcModel.h"
#include "conversations/InkStoryController.h"
#include "conversations/InkStoryModel.h"
#include "foundation/save/SaveManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ink/Story.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace {

using Parlune::Chat::InkStoryController;
using Parlune::Chat::InkStoryModel;
using Parlune::Core::SaveManager;
using StoryTesting::BusRecorder;
using StoryTesting::RecordingView;
using Strings = std::vector<std::string>;

// The chat screen's pair on a fresh scene, over a save folder of the test's own. Rebuild() stands for
// leaving the game and coming back: a new scene, a new model and view on the same channel.
class ChatStoryModelTest : public ::testing::Test {
protected:
    void SetUp() override { Rebuild(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Loading the scene makes a new pair and points model and view at it, so pointers taken from
    // the earlier pair must not be used afterwards. Controller, save folder and bus recorder stay
    // the same, which is what lets a saved chapter be found again.
    void Rebuild() {
        Engine::SceneManager::RegisterScene("Chat", [this](Engine::Scene& scene) {
            Engine::GameObject& chat = scene.CreateGameObject("Chat");
            model = &chat.AddComponent<InkStoryModel>(channel);
            view = &chat.AddComponent<RecordingView>(channel);
        });
        Engine::SceneManager::LoadScene("Chat");
        Engine::FrameLoop::Step(0.02);
    }

    // Continues n times and returns what the last step showed.
    const Strings& Continue(int times = 1) {
        for (int i = 0; i < times; ++i) {
            view->LoadMessage(-1);
        }
        return view->Shown();
    }

    // Every step to the end of the chapter, answering each choice list with its first choice.
    std::vector<Strings> PlayToTheEnd() {
        std::vector<Strings> rest;
        const int endsBefore = bus.ChapterEnds;
        // Starts with a plain continue even when a choice list is on show. The model then shows
        // the same list again, so the list is the first entry returned.
        int choice = -1;
        // The limit of 50 steps keeps a chapter that loops from hanging the test.
        while (bus.ChapterEnds == endsBefore && rest.size() < 50) {
            const size_t stepsBefore = view->Steps.size();
            view->LoadMessage(choice);
            // No new step means the chapter has ended or nothing answers; either way there is
            // nothing to add.
            if (view->Steps.size() == stepsBefore) {
                break;
            }
            rest.push_back(view->Shown());
            // Only a list of two or more is a choice. A single player line is passed with -1 like
            // any other line.
            choice = view->Shown().size() > 1 ? 0 : -1;
        }
        return rest;
    }

    StoryTesting::FreshProcess fresh; // first, so the members below start over a fresh process
    StoryTesting::TempSaveFolder saves;
    std::shared_ptr<InkStoryController> channel = std::make_shared<InkStoryController>();
    InkStoryModel* model = nullptr;
    RecordingView* view = nullptr;
    BusRecorder bus;
};

TEST_F(ChatStoryModelTest, AChapterPlaysLineByLineAndEndsWithTheChapterEnd) {
    model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
    EXPECT_EQ(bus.ChapterStarts, 1);
    EXPECT_EQ(Continue(), Strings{"Mira: Hey!\n"});
    EXPECT_EQ(Continue(4), Strings{"Mira: &ShowImage MIRA-SOLLEN-01\n"});
    EXPECT_EQ(Continue(), (Strings{"Player: Gorgeous &Up", "Player: Meh &Down"}));
    // A continue at a choice list does not pick for the player: the same list comes back until a
    // choice number arrives.
    EXPECT_EQ(Continue(), (Strings{"Player: Gorgeous &Up", "Player: Meh &Down"}));
    view->LoadMessage(0);
    EXPECT_EQ(view->Shown(), Strings{"Mira: Thanks!\n"});
    EXPECT_EQ(Continue(), Strings{"Mira: Talk later?\n"});
    EXPECT_EQ(Continue(), (Strings{"Player: Sure", "Player: Maybe"}));
    const size_t steps = view->Steps.size();

    view->LoadMessage(1);
    EXPECT_EQ(bus.ChapterEnds, 1) << "a choice that leads straight to the end ends the chapter";
    EXPECT_EQ(view->Steps.size(), steps);
    EXPECT_FALSE(model->HasStory());
    EXPECT_EQ(model->StoryName(), "");

    view->LoadMessage(-1);
    EXPECT_EQ(bus.ChapterEnds, 1) << "without a chapter a request does nothing";
    // The ended chapter is unloaded, so saving has nothing to write and the next load would begin
    // afresh.
    SaveManager::SaveAllStatic();
    EXPECT_FALSE(SaveManager::KeyExists("MIRA-SOLLEN-CH1", "Story.sav"));
}

TEST_F(ChatStoryModelTest, AChapterPointWithOneChoiceIsTakenOnTheNextContinue) {
    const Testing::ExpectedErrors expectedErrors;
    model->LoadStory(StoryTesting::Fixture("single_choice"));
    EXPECT_EQ(Continue(), Strings{"Anna: Ready?\n"});
    // Capturing starts after the first line, so the one error counted belongs to the step that
    // takes the choice. The request was -1, yet the story moves on to the line behind the choice.
    Engine::LogCapture log;
    EXPECT_EQ(Continue(), Strings{"Anna: Off we go.\n"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Detected wrong choice params. Trying to resolve"), 1u);
    Continue();
    EXPECT_EQ(bus.ChapterEnds, 1);
}

// What was shown last when the chat was left, and what the chat offers first on return.
struct ResumeCase {
    const char* Left;
    // Also names the case's save folder, so it must differ from case to case.
    int Continues;     // steps taken before leaving
    bool OfferedAgain; // the line shown last is shown again first
    Strings FirstOnReturn;
};

TEST_F(ChatStoryModelTest, AChapterLeftHalfWayResumesWhereItWasLeftAndPlaysOnIdentically) {
    const ResumeCase cases[] = {
        {"a player line offered: it is offered again", 3, true, {"Player: I did, it was lovely.\n"}},
        {"a character line (mentioning the player): the chapter goes on after it",
         4,
         false,
         {"Mira: &ShowImage MIRA-SOLLEN-01\n"}},
        {"a choice list: the same choices", 6, false, {"Player: Gorgeous &Up", "Player: Meh &Down"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Left);
        // A folder for each case; in a shared one, the next case would resume from this one's save
        // instead of starting at the first line.
        Engine::Application::SetPersistentDataPath(saves.Path() / std::to_string(c.Continues));
        model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
        Continue(c.Continues);
        // Saved before the chapter is played on, so the file holds the point of leaving and the
        // rest can serve as the expected course.
        SaveManager::SaveAllStatic();
        const Strings shownAtLeaving = view->Shown();
        // The same chapter played on without leaving.
        std::vector<Strings> expected = PlayToTheEnd();
        // Playing on from a player line begins with the step after it, while a return offers that
        // line once more, so it is put in front. A choice list needs no such entry, as
        // PlayToTheEnd shows it again in both runs.
        if (c.OfferedAgain) {
            expected.insert(expected.begin(), shownAtLeaving);
        }

        Rebuild();
        const int startsBefore = bus.ChapterStarts;
        model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
        EXPECT_TRUE(model->HasValidSaveState());
        EXPECT_EQ(bus.ChapterStarts, startsBefore) << "a restored chapter does not start again";
        const auto resumed = PlayToTheEnd();
        ASSERT_FALSE(resumed.empty());
        EXPECT_EQ(resumed.front(), c.FirstOnReturn);
        EXPECT_EQ(resumed, expected);
        Rebuild();
    }
}

// A chapter that was loaded but not begun leaves no file, so the next load still counts as its
// start. One line shown is enough to change that.
TEST_F(ChatStoryModelTest, ASaveBeforeTheFirstLineWritesNothing) {
    model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
    SaveManager::SaveAllStatic();
    EXPECT_FALSE(SaveManager::KeyExists("MIRA-SOLLEN-CH1", "Story.sav"));
    Continue();
    SaveManager::SaveAllStatic();
    EXPECT_TRUE(SaveManager::KeyExists("MIRA-SOLLEN-CH1", "Story.sav"));
}

TEST_F(ChatStoryModelTest, ACorruptOrForeignSavedStateRestartsTheChapterWithALogLine) {
    const Testing::ExpectedErrors expectedErrors;
    // Yields two well-formed states of another story, one waiting at a choice and one past it.
    // They parse as JSON, so they must be turned down for not fitting this chapter.
    Ink::Story foreign(StoryTesting::FixtureText("foreign"));
    foreign.Continue();
    const std::string foreignAtChoice = foreign.StateToJson();
    foreign.ChooseChoiceIndex(0);
    foreign.Continue();
    std::string oldVersion = Ink::Story(StoryTesting::FixtureText("chat")).StateToJson();
    // Swaps the 18 characters of the version entry for an equally long one with another number and
    // leaves the rest of the state valid.
    oldVersion.replace(oldVersion.find("\"inkSaveVersion\":9"), 18, "\"inkSaveVersion\":7");
    const std::string states[] = {"{not json", "", "{}", oldVersion, foreignAtChoice, foreign.StateToJson()};
    for (const auto& state : states) {
        SCOPED_TRACE(state.substr(0, 60));
        SaveManager::Save("MIRA-SOLLEN-CH1", state, "Story.sav");
        Engine::LogCapture log;
        const int startsBefore = bus.ChapterStarts;
        model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Error while loading save state of MIRA-SOLLEN-CH1"), 1u);
        EXPECT_FALSE(model->HasValidSaveState());
        EXPECT_EQ(bus.ChapterStarts, startsBefore + 1);
        EXPECT_EQ(Continue(), Strings{"Mira: Hey!\n"}) << "the chapter starts from its beginning";
        // Saving after the first line replaces the bad state, so the load below restores normally.
        // The next pass then overwrites this good save with its own bad state.
        SaveManager::SaveAllStatic();
        model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
        EXPECT_TRUE(model->HasValidSaveState()) << "the bad value was written over";
    }
}

TEST_F(ChatStoryModelTest, OnlyAChapterWithoutARestoredStateAnnouncesItsStart) {
    model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
    Continue(2);
    SaveManager::SaveAllStatic();
    model->Clear();
    EXPECT_FALSE(model->HasStory());

    bus.ChapterStarts = 0;
    model->LoadStory(StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"));
    EXPECT_EQ(bus.ChapterStarts, 0);
    // Loaded over the first chapter without clearing it. This name has no save, so the start is
    // announced, and the first line comes from the new chapter.
    model->LoadStory(StoryTesting::Fixture("steps", "MIRA-SOLLEN-CH2"));
    EXPECT_EQ(bus.ChapterStarts, 1);
    EXPECT_EQ(Continue(), Strings{"Anna: Hi there!\n"});
}

TEST_F(ChatStoryModelTest, AProgressBeyondTheChaptersIsNeverUsedAsAnIndex) {
    auto npc = std::make_shared<Parlune::Npc::NpcModel>();
    npc->SetNpcName("Mira Sollen");
    npc->SetChapters(
        {StoryTesting::Fixture("chat", "MIRA-SOLLEN-CH1"), StoryTesting::Fixture("steps", "MIRA-SOLLEN-CH2")});
    npc->SetStoryProgress(1);
    EXPECT_TRUE(model->LoadCurrentChapter(*npc));
    EXPECT_EQ(model->StoryName(), "MIRA-SOLLEN-CH2");

    // With two chapters the valid indexes are 0 and 1. Progress 2 is the normal state after the
    // last chapter and loads nothing without a warning; -1 and 7 cannot arise that way and are
    // warned about.
    for (int progress : {-1, 2, 7}) {
        npc->SetStoryProgress(progress);
        Engine::LogCapture log;
        EXPECT_FALSE(model->LoadCurrentChapter(*npc));
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "outside"), progress == 2 ? 0u : 1u);
    }
    // Progress is still 7 from the last pass, so a value past the end also counts as finished.
    EXPECT_TRUE(npc->AllStoriesFinished());
}

// A text that the model refuses is logged under the asset's name and leaves no story behind, so a
// later request shows nothing and reports no chapter end.
TEST_F(ChatStoryModelTest, ARejectedChapterTextLoadsNoChapter) {
    const Testing::ExpectedErrors expectedErrors;
    auto broken = std::make_shared<Assets::TextAsset>();
    broken->Name = "BROKEN-CH1";
    broken->Text = "{\"inkVersion\": 4}";
    Engine::LogCapture log;
    model->LoadStory(broken);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "BROKEN-CH1"));
    EXPECT_FALSE(model->HasStory());
    view->LoadMessage(-1);
    EXPECT_TRUE(view->Steps.empty());
    EXPECT_EQ(bus.ChapterEnds, 0);
}

} // namespace

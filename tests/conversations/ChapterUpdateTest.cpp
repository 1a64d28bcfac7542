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
using Strings = std::vector<std::string>;

constexpr const char* CHAPTER = "LENA-KERR-CH1";

// A chapter saved half-way, then the game comes back with the chapter's text edited by a content update.
class ChapterUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        npc->SetNpcName("Lena Kerr");
        Rebuild("update");
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // A new scene (leaving the game and coming back) whose character plays the given text of the chapter.
    void Rebuild(const std::string& fixture) {
        npc->SetChapters({StoryTesting::Fixture(fixture, CHAPTER)});
        Engine::SceneManager::RegisterScene("Chat", [this](Engine::Scene& scene) {
            Engine::GameObject& chat = scene.CreateGameObject("Chat");
            model = &chat.AddComponent<InkStoryModel>(channel);
            view = &chat.AddComponent<StoryTesting::RecordingView>(channel);
        });
        Engine::SceneManager::LoadScene("Chat");
        Engine::FrameLoop::Step(0.02);
        ASSERT_TRUE(model->LoadCurrentChapter(*npc));
    }

    // Every step to the end of the chapter, answering each choice list with its first choice; the chapter
    // end must come with the last step and not before.
    std::vector<Strings> PlayToTheEnd() {
        std::vector<Strings> steps;
        int choice = -1;
        while (bus.ChapterEnds == 0 && steps.size() < 20) {
            const size_t before = view->Steps.size();
            view->LoadMessage(choice);
            if (view->Steps.size() == before) {
                break;
            }
            steps.push_back(view->Shown());
            choice = view->Shown().size() > 1 ? 0 : -1;
        }
        return steps;
    }

    StoryTesting::FreshProcess fresh;
    StoryTesting::TempSaveFolder saves;
    std::shared_ptr<Parlune::Npc::NpcModel> npc = std::make_shared<Parlune::Npc::NpcModel>();
    std::shared_ptr<InkStoryController> channel = std::make_shared<InkStoryController>();
    InkStoryModel* model = nullptr;
    StoryTesting::RecordingView* view = nullptr;
    StoryTesting::BusRecorder bus;
};

const std::vector<Strings> EDITED_PLAYED = {
    {"Lena: Hello again!\n"},       {"Lena: I changed my mind.\n"},
    {"Player: About what?\n"},      {"Player: Tell me &Paid", "Player: Never mind"},
    {"Lena: &ShowImage LENA-02\n"}, {"Lena: Dinner instead?\n"},
};

TEST_F(ChapterUpdateTest, AChapterEditedAfterASaveRestartsAndCountsAsFinishedOnlyAtItsEnd) {
    struct Case {
        const char* Left;
        int Continues;
        int Choice; // taken after the continues, -1 for none
    };
    const Case cases[] = {
        {"mid-line, a player line offered", 2, -1}, {"at a choice", 4, -1}, {"after a paid answer", 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Left);
        Engine::Application::SetPersistentDataPath(saves.Path() / c.Left);
        Rebuild("update");
        for (int i = 0; i < c.Continues; ++i) {
            view->LoadMessage(-1);
        }
        if (c.Choice >= 0) {
            view->LoadMessage(c.Choice);
        }
        SaveManager::SaveAllStatic();

        bus.ChapterStarts = 0;
        Engine::LogCapture log;
        Rebuild("update_edited");
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Chapter LENA-KERR-CH1 of Lena Kerr changed"), 1u);
        EXPECT_FALSE(model->HasValidSaveState());
        EXPECT_EQ(bus.ChapterStarts, 1);
        EXPECT_EQ(PlayToTheEnd(), EDITED_PLAYED);
        EXPECT_EQ(bus.ChapterEnds, 1);
        bus.ChapterEnds = 0;
    }
}

TEST_F(ChapterUpdateTest, AStateWithoutFingerprintIsTriedAndRestartsWhenItFails) {
    const Testing::ExpectedErrors expectedErrors;
    // What a build that wrote no fingerprint left: the state after "Coffee on Friday?".
    Ink::Story old(StoryTesting::FixtureText("update"));
    for (int i = 0; i < 3; ++i) {
        old.Continue();
    }
    old.ChooseChoiceIndex(1);
    old.Continue();
    old.Continue();
    const std::string state = old.StateToJson();

    SaveManager::Save(CHAPTER, state, "Story.sav");
    Rebuild("update");
    EXPECT_TRUE(model->HasValidSaveState()) << "the unchanged chapter resumes";
    EXPECT_EQ(PlayToTheEnd(), (std::vector<Strings>{{"Lena: See you!\n"}}));
    EXPECT_EQ(bus.ChapterEnds, 1);

    bus.ChapterEnds = 0;
    bus.ChapterStarts = 0;
    Engine::Application::SetPersistentDataPath(saves.Path() / "edited");
    SaveManager::Save(CHAPTER, state, "Story.sav");
    Rebuild("update_edited");
    EXPECT_EQ(PlayToTheEnd(), EDITED_PLAYED);
    EXPECT_EQ(bus.ChapterStarts, 1);
    EXPECT_EQ(bus.ChapterEnds, 1);

    // An edit that keeps the saved path but puts the middle of a condition where the state points: the
    // state loads, and the runtime fails at the first step instead.
    bus.ChapterEnds = 0;
    bus.ChapterStarts = 0;
    Engine::Application::SetPersistentDataPath(saves.Path() / "moved");
    SaveManager::Save(CHAPTER, state, "Story.sav");
    Engine::LogCapture log;
    Rebuild("update_moved");
    EXPECT_TRUE(model->HasValidSaveState()) << "the state loads into the moved text";
    EXPECT_EQ(PlayToTheEnd(), (std::vector<Strings>{{"Lena: Hi!\n"},
                                                    {"Player: Hi Lena.\n"},
                                                    {"Player: Sure &Paid", "Player: Later"},
                                                    {"Lena: &ShowImage LENA-01\n"},
                                                    {"Lena: Coffee?\n"},
                                                    {"Lena: See you!\n"}}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Chapter LENA-KERR-CH1 of Lena Kerr cannot go on from its saved"),
              1u);
    EXPECT_EQ(bus.ChapterStarts, 1);
    EXPECT_EQ(bus.ChapterEnds, 1) << "the failed step is not the chapter's end";
}

} // namespace

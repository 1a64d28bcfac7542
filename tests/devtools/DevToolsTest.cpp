/*
 * Drives the developer tools inside a real scene: components are put on game objects, keys are fed
 * to the input, and frames are stepped by hand so that each effect can be checked at a known
 * moment. The fixture resets the engine, points saved data at a test folder and creates the scene
 * each test fills. What the tools do is read back from object state, the captured log, or the
 * labels drawn by an immediate GUI pass.
 */
#include "devtools/check/DatingCheck.h"
#include "devtools/check/StoryCheck.h"
#include "devtools/debug/DebugElement.h"
#include "devtools/debug/FPSDisplay.h"
#include "devtools/debug/MultiPurposeScript.h"
#include "devtools/debug/QuitGameOnKeypress.h"
#include "devtools/lists/TestCellView.h"
#include "devtools/lists/TestController.h"
#include "devtools/screens/CheatScreen.h"
#include "devtools/screens/CheatScreenKey.h"
#include "economy/gems/GemData.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Records the pause that a quit raises before the loop stops.
class PauseRecorder : public Engine::Component {
public:
    // Latches: once a pause has been seen, a later resume does not clear it, so the test can look
    // after the frame is over.
    void OnApplicationPause(bool paused) override { Paused = Paused || paused; }
    bool Paused = false;
};

class DevToolsTest : public ::testing::Test {
protected:
    // The order matters: the reset comes first so that it cannot undo the data folder or remove
    // the new scene.
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        _folder.UseAsDataFolder();
        _scene = &Engine::SceneManager::CreateScene("Developer");
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    Testing::TestFolder _folder{"devtools"};
    Engine::Scene* _scene = nullptr;
};

TEST_F(DevToolsTest, TheCheatPanelOpensOnItsKeyAddsAThousandSavedGemsAndCloses) {
    auto wallet = std::make_shared<Parlune::Store::GemData>();
    wallet->Enable();
    Engine::GameObject& panel = _scene->CreateGameObject("CheatScreen");
    auto& cheats = panel.AddComponent<Parlune::Screens::CheatScreen>();
    cheats.SetGemData(wallet);
    // The panel starts closed, and the component that listens for the key sits on a separate
    // object that stays active.
    panel.SetActive(false);
    _scene->CreateGameObject("Keys").AddComponent<Parlune::Screens::CheatScreenKey>().SetPanel(&panel);

    // A frame without the key shows that the panel does not open by itself.
    Engine::FrameLoop::Step(FRAME);
    EXPECT_FALSE(panel.ActiveSelf());
    Ui::Input::KeyDown(Parlune::Screens::CheatScreenKey::DEFAULT_KEY);
    Engine::FrameLoop::Step(FRAME);
    EXPECT_TRUE(panel.ActiveSelf());

    cheats.AddGems();
    EXPECT_EQ(wallet->Count(), 1000);
    wallet->Disable();
    // A second GemData, enabled after the first is disabled, has to get its 1000 from the saved
    // data and not from the first one's count.
    Parlune::Store::GemData reloaded;
    reloaded.Enable();
    EXPECT_EQ(reloaded.Count(), 1000);
    reloaded.Disable();

    cheats.Close();
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(DevToolsTest, AnObjectCarryingDebugElementIsGoneAfterItsFirstFrame) {
    Engine::GameObject& helper = _scene->CreateGameObject("Helper");
    helper.AddComponent<DebugElement>();
    // Taken before the frame, because the plain reference may not be used once the object is
    // destroyed; the weak one then answers null.
    Engine::WeakRef<Engine::GameObject> weak(helper);
    Engine::FrameLoop::Step(FRAME);
    EXPECT_EQ(weak.Get(), nullptr);
}

TEST_F(DevToolsTest, EscapeThroughTheInputPathQuitsAfterThePauseThatSaves) {
    auto& recorder = _scene->CreateGameObject("Recorder").AddComponent<PauseRecorder>();
    _scene->CreateGameObject("Quit").AddComponent<QuitGameOnKeypress>();
    Engine::FrameLoop::Step(FRAME);
    Ui::Input::KeyDown(Ui::KeyCode::F1); // another key does nothing
    Engine::FrameLoop::Step(FRAME);
    EXPECT_FALSE(Engine::Application::IsQuitting());
    Ui::Input::KeyDown(Ui::KeyCode::Escape);
    Engine::FrameLoop::Step(FRAME);
    // Both flags are read after the same single step, so the pause has to arrive in the frame that
    // handles Escape.
    EXPECT_TRUE(recorder.Paused);
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(DevToolsTest, AKeyIsDownInTheOneFrameAfterItWentDown) {
    Ui::Input::KeyDown(Ui::KeyCode::F2);
    EXPECT_FALSE(Ui::Input::GetKeyDown(Ui::KeyCode::F2)); // fed between frames: the next frame's input
    Engine::FrameLoop::Step(FRAME);
    EXPECT_TRUE(Ui::Input::GetKeyDown(Ui::KeyCode::F2)); // between frames: as the frame that just ran saw it
    // The key has not been released, yet the next frame no longer reports it: GetKeyDown tells of
    // the press, not of the key being held.
    Engine::FrameLoop::Step(FRAME);
    EXPECT_FALSE(Ui::Input::GetKeyDown(Ui::KeyCode::F2));
}

TEST_F(DevToolsTest, TheFpsDisplayShowsTheSmoothedFrameTimeInCyanTopLeft) {
    // Milliseconds keep one decimal and the rate is rounded to a whole number: 0.0333 s gives 33.3
    // ms, and 1 / 0.0333 = 30.03 shows as 30.
    const std::vector<std::pair<float, std::string>> texts = {
        {1.0f / 60.0f, "16.7 ms (60 fps)"},
        {0.02f, "20.0 ms (50 fps)"},
        {0.1f, "100.0 ms (10 fps)"},
        {0.0333f, "33.3 ms (30 fps)"},
    };
    for (const auto& [deltaTime, text] : texts) {
        EXPECT_EQ(Korvex::FPSDisplay::FormatText(deltaTime), text);
    }

    auto& display = _scene->CreateGameObject("FPS").AddComponent<Korvex::FPSDisplay>();
    Engine::FrameLoop::Step(0.1);
    EXPECT_NEAR(display.deltaTime, 0.01f, 1e-6f); // a tenth of the way from 0 to 0.1 s
    Engine::FrameLoop::Step(0.1);
    // Another tenth of the remaining way: 0.01 + (0.1 - 0.01) * 0.1 = 0.019.
    EXPECT_NEAR(display.deltaTime, 0.019f, 1e-6f);

    Ui::Screen::SetResolution(1080, 1920);
    const std::vector<Ui::GuiLabel> labels = Ui::ImmediateGui::RunPass();
    ASSERT_EQ(labels.size(), 1u);
    // Uses the smoothed 0.019 s and not the last frame's 0.1 s: 1 / 0.019 = 52.6, shown as 53.
    EXPECT_EQ(labels[0].Text, "19.0 ms (53 fps)");
    // The sizes follow the screen height of 1920: 1920 / 25 = 76.8 is cut to 76 for the font, and
    // 1920 / 50 = 38.4 to 38 for the label's height.
    EXPECT_EQ(labels[0].FontSize, 76);
    EXPECT_FLOAT_EQ(labels[0].Area.Height, 38.0f);
    EXPECT_FLOAT_EQ(labels[0].Area.Width, 1080.0f);
    EXPECT_FLOAT_EQ(labels[0].Area.X + labels[0].Area.Y, 0.0f);
    EXPECT_EQ(labels[0].TextColor.R, 0.0f);
    // Colour parts reach 1 at most, so a product of 1 means green, blue and alpha are all full;
    // with no red that is opaque cyan.
    EXPECT_EQ(labels[0].TextColor.G * labels[0].TextColor.B * labels[0].TextColor.A, 1.0f);

    display.SetEnabled(false);
    EXPECT_TRUE(Ui::ImmediateGui::RunPass().empty());
}

TEST_F(DevToolsTest, DateToIdLogsTheDefaultDatesNotificationId) {
    auto& script = _scene->CreateGameObject("Bench").AddComponent<MultiPurposeScript>();
    Engine::LogCapture log;
    // The id is logged at error level, so its text is announced beforehand as an expected error.
    Testing::ExpectedErrors expected({"101000000"});
    script.DateToId();
    script.CallForce();
    const auto entries = log.Entries();
    // Stops the test here if a line is missing, since the checks below index into the list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Level, Engine::LogLevel::Error);
    EXPECT_EQ(entries[0].Message, "101000000");
    EXPECT_EQ(entries[1].Message, "Force call");
}

TEST_F(DevToolsTest, TheTestListHasACellOf200UnitsForEveryMouse) {
    Ui::Screen::SetResolution(720, 1280);
    Engine::GameObject& canvas = _scene->CreateGameObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    Engine::GameObject& listObject = canvas.CreateChild("List");
    auto& rect = listObject.AddComponent<Ui::RectTransform>();
    // With both anchors and the pivot in one corner, the size delta is the list's actual size, 720
    // by 1000, whatever the canvas measures.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({720, 1000});
    auto& list = listObject.AddComponent<Lists::RecyclingList>();
    auto& controller = listObject.AddComponent<TestController>();
    // The list and the template are set before the first frame, so the controller has both when it
    // starts to run.
    controller.myScroller = &list;
    // Builds the content of a cell: a child with the text, and on the cell itself a view that
    // points to that text, through which the name is filled in and later read back.
    controller.cellTemplate = {"Animal", [](Engine::GameObject& cell) {
                                   Engine::GameObject& label = cell.CreateChild("Name");
                                   label.AddComponent<Ui::RectTransform>();
                                   cell.AddComponent<TestCellView>().AnimalNameText = &label.AddComponent<Ui::Text>();
                               }};
    Engine::FrameLoop::Step(FRAME);
    EXPECT_EQ(list.NumberOfCells(), 0);
    for (int i = 0; i < 3; ++i) {
        controller.Add();
    }
    // Checked without stepping a frame, so Add has to update the list at once.
    EXPECT_EQ(list.NumberOfCells(), 3);
    EXPECT_FLOAT_EQ(list.CellSize(), 200.0f);
    const auto cells = list.VisibleCells();
    // Three cells of 200 units take 600 of the 1000 available, so all of them are visible.
    ASSERT_EQ(cells.size(), 3u);
    for (const auto& [index, cell] : cells) {
        EXPECT_EQ(cell->GetComponent<TestCellView>()->AnimalNameText->GetText(), "Mouse") << index;
    }
}

TEST_F(DevToolsTest, TheChecksThatNeedTheRunningGameSaySoOutsideIt) {
    Engine::GameObject& checks = _scene->CreateGameObject("Checks");
    auto& stories = checks.AddComponent<Parlune::Check::StoryCheck>();
    auto& dates = checks.AddComponent<Parlune::Check::DatingCheck>();
    Engine::LogCapture log;
    // No game is running here, so each call should do no more than log one line. The stories'
    // message ends in an exclamation mark and the dates' does not.
    stories.RuntimeCheckChoice1();
    stories.RuntimeCheckChoice2();
    dates.StartDate();
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Message, "Start application first!");
    EXPECT_EQ(entries[1].Message, "Start application first!");
    EXPECT_EQ(entries[2].Message, "Start application first");
    // The story check must give up before it starts a coroutine, or one would be left waiting for
    // a game that is not there.
    EXPECT_EQ(stories.RunningCoroutines(), 0);
}

} // namespace

#include "SaveManagerTestScene.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/ReadOnlyFolder.h"

#include <vector>

namespace {

using Engine::LogLevel;
using Parlune::Core::SaveManager;
using SaveManagerTesting::CounterSaveable;
using SaveManagerTesting::SaveManagerScene;

using SaveManagerSaveAllTest = SaveManagerScene;

TEST_F(SaveManagerSaveAllTest, SavesEveryRegisteredSaveableInOrderAndLogsSaved) {
    std::vector<std::string> order;
    auto& first = AddSaveable("First");
    auto& second = AddSaveable("Second");
    first.DuringSave = [&] { order.push_back("First"); };
    second.DuringSave = [&] { order.push_back("Second"); };
    Engine::LogCapture log;
    SaveManager::SaveAllStatic();
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(SaveManager::Load<int>("Second", "Application"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Saved"), 1u);

    _manager->SaveAll();
    EXPECT_EQ(first.Saves, 2);
}

// A saveable enabled this frame loads on its first frame: a pause before that leaves its saved state alone.
TEST_F(SaveManagerSaveAllTest, ASaveableThatHasNotLoadedYetIsNotSaved) {
    SaveManager::Save("Early", 7, "Application");
    auto& early = AddSaveable("Early", false);
    Engine::Application::Pause(true);
    EXPECT_EQ(early.Saves, 0);
    EXPECT_EQ(SaveManager::Load<int>("Early", "Application"), 7);

    Engine::Application::Pause(false);
    Engine::FrameLoop::Step(0.02);
    Engine::Application::Pause(true);
    EXPECT_EQ(SaveManager::Load<int>("Early", "Application"), 8);
}

TEST_F(SaveManagerSaveAllTest, RegistrationsCountOneByOne) {
    auto& saveable = AddSaveable("Twice");
    saveable.Register();
    SaveManager::SaveAllStatic();
    EXPECT_EQ(saveable.Saves, 2);
    saveable.Unregister();
    SaveManager::SaveAllStatic();
    EXPECT_EQ(saveable.Saves, 3);
    saveable.SetEnabled(false);
    SaveManager::SaveAllStatic();
    EXPECT_EQ(saveable.Saves, 3);
    saveable.Unregister(); // not listed: nothing happens
    SaveManager::SaveAllStatic();
    EXPECT_EQ(saveable.Saves, 3);
}

TEST_F(SaveManagerSaveAllTest, EveryPauseSavesAndResumingDoesNot) {
    auto& saveable = AddSaveable("Paused");
    Engine::Application::Pause(true);
    EXPECT_EQ(saveable.Saves, 1);
    Engine::Application::Pause(false);
    EXPECT_EQ(saveable.Saves, 1);
    Engine::Application::Pause(true);
    EXPECT_EQ(saveable.Saves, 2);
    EXPECT_EQ(SaveManager::Load<int>("Paused", "Application"), 2);
}

// One saveable that throws costs nobody else their state: it is logged, the walk goes on, and the walk
// reports that file as not saved.
TEST_F(SaveManagerSaveAllTest, ASaveableThatThrowsDoesNotStopTheOthers) {
    const Testing::ExpectedErrors expectedErrors;
    auto& before = AddSaveable("Before");
    auto& broken = AddSaveable("Broken");
    broken.File = "ChatMasterChallenge";
    broken.Throws = true;
    auto& after = AddSaveable("After");
    Engine::LogCapture log;
    EXPECT_NO_THROW(Engine::Application::Pause(true));
    EXPECT_EQ(before.Saves, 1);
    EXPECT_EQ(broken.Saves, 1);
    EXPECT_EQ(after.Saves, 1);
    EXPECT_EQ(SaveManager::Load<int>("After", "Application"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "'ChatMasterChallenge' failed: the disk is on fire"));
    // Its state was not written, so the walk does not say "Saved": it names the file.
    EXPECT_EQ(log.Count(LogLevel::Info, "Saved"), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not everything was saved: ChatMasterChallenge could not be written"));
    EXPECT_FALSE(SaveManager::LastSaveAllSucceeded());
}

// A folder that refuses every write must not end in "Saved": the walk names the files it could not write.
TEST_F(SaveManagerSaveAllTest, AWalkWhoseWritesFailNamesTheFilesInsteadOfSayingSaved) {
    const Testing::ExpectedErrors expectedErrors;
    auto& application = AddSaveable("Played");
    auto& player = AddSaveable("GemCount");
    player.File = "PlayerData.sav";
    Engine::LogCapture log;
    {
        const Testing::ReadOnlyFolder readOnly(_folder);
        SaveManager::SaveAllStatic();
    }
    EXPECT_EQ(application.Saves, 1);
    EXPECT_FALSE(SaveManager::LastSaveAllSucceeded());
    EXPECT_EQ(log.Count(LogLevel::Info, "Saved"), 0u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Not everything was saved: Application, PlayerData.sav could not be written"));

    SaveManager::SaveAllStatic(); // writable again: the next walk saves and says so
    EXPECT_TRUE(SaveManager::LastSaveAllSucceeded());
    EXPECT_EQ(log.Count(LogLevel::Info, "Saved"), 1u);
}

// A save may switch components off (which unregisters them) or on: the walk skips whoever left the list
// and never touches a removed saveable.
TEST_F(SaveManagerSaveAllTest, SaveablesLeavingOrJoiningDuringTheWalk) {
    auto& first = AddSaveable("First");
    auto& leaving = AddSaveable("Leaving");
    CounterSaveable* joined = nullptr;
    first.DuringSave = [&] {
        leaving.SetEnabled(false);
        if (!joined) {
            joined = &AddSaveable("Joined", false);
        }
    };
    SaveManager::SaveAllStatic();
    EXPECT_EQ(first.Saves, 1);
    EXPECT_EQ(leaving.Saves, 0);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->Saves, 0);
    Engine::FrameLoop::Step(0.02);
    SaveManager::SaveAllStatic();
    EXPECT_EQ(joined->Saves, 1);
}

// A component that registers and never unregisters is skipped once destroyed, with an error line,
// instead of being called after its end.
class ForgetfulSaveable : public Engine::Component, public Parlune::Core::ISaveable {
public:
    std::string FileName() const override { return "Application"; }
    void Save() override { SaveManager::Save("Forgetful", 1, FileName()); }
    void Load() override {}
    void OnEnable() override { Register(); }
};

TEST_F(SaveManagerSaveAllTest, ADestroyedSaveableThatNeverUnregisteredIsSkipped) {
    const Testing::ExpectedErrors expectedErrors;
    auto& object = _scene->CreateGameObject("Forgetful");
    object.AddComponent<ForgetfulSaveable>();
    auto& other = AddSaveable("Other");
    Engine::Destroy(object);
    Engine::FrameLoop::Step(0.02);
    Engine::LogCapture log;
    SaveManager::SaveAllStatic();
    EXPECT_EQ(other.Saves, 1);
    EXPECT_FALSE(SaveManager::KeyExists("Forgetful", "Application"));
    EXPECT_EQ(log.Count(LogLevel::Error, "destroyed component"), 1u);
    SaveManager::SaveAllStatic();
    EXPECT_EQ(log.Count(LogLevel::Error, "destroyed component"), 1u);
}

} // namespace

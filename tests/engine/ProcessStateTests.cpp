#include "EngineTestSupport.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <algorithm>

namespace {

// Registrations live for the process: the resets of this file only write to the journal while a test of
// this file is running.
bool& Listening() {
    static bool listening = false;
    return listening;
}

void Note(const std::string& entry) {
    if (Listening()) {
        Journal().push_back(entry);
    }
}

class ProcessStateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Listening() = true;
    }
    void TearDown() override {
        Listening() = false;
        EngineTest::TearDown();
    }
};

// A component that tries to forget the process from inside a frame.
class ResetInFrame : public Engine::Component {
public:
    void Update() override { Engine::ProcessState::ResetAll(); }
};

TEST_F(ProcessStateTest, TheScenesTearDownFirstThenTheResetsRunInReverseOrderOfRegistration) {
    // Registered once per process, whatever the test order: the names tell the registrations apart.
    static const bool registered = [] {
        Engine::ProcessState::Register("first", [] { Note("reset first"); });
        Engine::ProcessState::Register("second", [] {
            Note("reset second");
            // A holder reached for the first time by a reset: made fresh now, reset from the next call on.
            static const bool late = Engine::ProcessState::Register("late", [] { Note("reset late"); });
            (void)late;
        });
        return true;
    }();
    (void)registered;
    Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("Scene");
    object.AddComponent<Recorder>("scene");
    Engine::GameObject& kept = Engine::SceneManager::CreateScene("Other").CreateGameObject("Kept");
    kept.AddComponent<Recorder>("kept");
    Engine::SceneManager::DontDestroyOnLoad(kept);
    Step();
    Journal().clear();

    Engine::ProcessState::ResetAll();
    EXPECT_EQ(Entries("scene."), (std::vector<std::string>{"scene.OnDisable", "scene.OnDestroy"}));
    EXPECT_EQ(Entries("kept."), (std::vector<std::string>{"kept.OnDisable", "kept.OnDestroy"}))
        << "the keep-alive scene goes too";
    const std::vector<std::string> journal = TakeJournal();
    const auto firstReset = std::find_if(journal.begin(), journal.end(),
                                         [](const std::string& entry) { return entry.starts_with("reset"); });
    EXPECT_EQ(firstReset - journal.begin(), 4) << "every component tore down before the first reset";
    // "late" is there too when this test runs again in the same process.
    ASSERT_GE(journal.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
              (std::vector<std::string>{"reset second", "reset first"}));
    EXPECT_TRUE(Engine::SceneManager::LoadedScenes().empty());

    Engine::ProcessState::ResetAll();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"reset late", "reset second", "reset first"}));
}

TEST_F(ProcessStateTest, ACallFromInsideAFrameIsRefusedWithAnErrorAndChangesNothing) {
    Testing::ExpectedErrors expected({"called from inside a frame"});
    Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("Resetter");
    object.AddComponent<ResetInFrame>();
    object.AddComponent<Recorder>("live");
    Step();
    Journal().clear();

    Engine::LogCapture log;
    Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "called from inside a frame"), 1u);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"live.Update"})) << "no teardown, no reset";
    EXPECT_EQ(Engine::SceneManager::LoadedScenes().size(), 1u);
}

} // namespace

/*
 * Loads, switches and searches scenes, and checks with the journal and weak references what goes
 * and what survives. The fixture registers Loading, whose clock asks to be kept alive, and Main,
 * which holds a screen. The moment of a load request decides its course: LoadScene between frames
 * builds the scene and wakes it before returning, the same call inside a frame waits for that
 * frame's scene step, and LoadSceneAsync spreads over several frames. Objects kept alive live in a
 * scene of their own, which a load leaves alone but a process reset clears.
 */
#include "EngineTestSupport.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "tests/common/ExpectedErrors.h"

using namespace Engine;

namespace {

// What the game's keep-alive component does: ask for its object to survive scene loads when it starts.
class KeepAlive : public Recorder {
public:
    using Recorder::Recorder;
    // The object belongs to the loaded scene until this runs, so a test needs one Step after the
    // load before the clock can be found in the keep-alive scene.
    void Start() override {
        Recorder::Start();
        SceneManager::DontDestroyOnLoad(GetGameObject());
    }
};

// Not derived from Component, so that the searches have to find components by an interface.
struct IService {
    virtual ~IService() = default;
    virtual int Id() const = 0;
};
class Service : public Component, public IService {
public:
    explicit Service(int id) : _id(id) {}
    int Id() const override { return _id; }

private:
    int _id;
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixes the length of an async load, from which the tests take their step counts and the
        // progress values 1/3, 2/3 and 1.
        SceneManager::SetAsyncLoadFrames(3);
        SceneManager::RegisterScene("Loading", [](Scene& scene) {
            scene.CreateGameObject("Clock").AddComponent<KeepAlive>("clock");
            scene.CreateGameObject("Loader").AddComponent<Recorder>("loader");
        });
        SceneManager::RegisterScene(
            "Main", [](Scene& scene) { scene.CreateGameObject("Screen").AddComponent<Recorder>("screen"); });
    }
};

TEST_F(SceneTest, AsyncLoadReportsProgressThenReplacesTheSceneKeepingKeepAliveObjects) {
    SceneManager::LoadScene("Loading");
    Step(); // the clock starts and moves to the keep-alive scene
    // Weak references, because the load below destroys one of these objects, and the test must be
    // able to ask about it afterwards.
    auto clock = SceneManager::DontDestroyOnLoadScene().Find("Clock")->Weak();
    auto loader = SceneManager::GetActiveScene()->Find("Loader")->Weak();
    ASSERT_TRUE(clock);
    TakeJournal();

    AsyncOperation load = SceneManager::LoadSceneAsync("Main");
    bool completedWithScreen = false;
    // The conditions are evaluated inside the callback, so they prove that Main is already the
    // active scene when completion is reported.
    load.OnCompleted([&](const AsyncOperation& op) {
        completedWithScreen = op.Succeeded() && SceneManager::FindObjectOfType<Recorder>() != nullptr &&
                              SceneManager::GetActiveScene()->Name() == "Main";
    });
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(load.IsDone());
        Step();
        progress.push_back(load.Progress());
    }
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(completedWithScreen);
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3);
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3);
    EXPECT_FLOAT_EQ(progress[2], 1.0f);

    // The old scene went (disable before destroy), then the new one woke; the clock never noticed.
    EXPECT_EQ(Entries("loader.On"), (Strings{"loader.OnDisable", "loader.OnDestroy"}));
    // The prefix matches screen.Awake but not screen.OnEnable, so a count of one means that the
    // screen woke once.
    EXPECT_EQ(Entries("screen.A").size(), 1u);
    EXPECT_TRUE(Entries("clock.On").empty());
    EXPECT_FALSE(loader);
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->ActiveInHierarchy());

    TakeJournal();
    Step();
    // Just the screen starts: the clock had its Start before the move, and surviving the load does
    // not repeat it.
    EXPECT_EQ(TakeJournal(), (Strings{"screen.Start", "clock.Update", "screen.Update"}));

    SceneManager::LoadScene("Loading"); // a second load of the loading scene: the clock still survives
    EXPECT_TRUE(clock);
    // The reloaded Loading scene and the keep-alive scene; Main has been replaced.
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);
}

TEST_F(SceneTest, AnUnknownSceneFailsAtOnceAndALaterLoadReplacesARunningOne) {
    const Testing::ExpectedErrors expectedErrors;
    LogCapture capture;
    // The name is checked when the load is requested, so the operation has failed before any frame
    // runs.
    AsyncOperation missing = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.Failed());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no scene of that name"));
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);

    AsyncOperation first = SceneManager::LoadSceneAsync("Loading");
    // A new request takes the place of the running one, whose operation fails straight away
    // instead of staying pending. The second load then needs its own three frames.
    AsyncOperation second = SceneManager::LoadSceneAsync("Main");
    EXPECT_TRUE(first.Failed());
    Step(3);
    EXPECT_TRUE(second.Succeeded());
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Main");
}

TEST_F(SceneTest, FindObjectOfTypeSeesOnlyActiveEnabledLiveComponentsAndInterfaces) {
    auto& scene = SceneManager::CreateScene("Test");
    auto& inactive = scene.CreateGameObject("Inactive");
    inactive.AddComponent<Service>(1);
    inactive.SetActive(false);
    scene.CreateGameObject("Disabled").AddComponent<Service>(2).SetEnabled(false);
    auto& dying = scene.CreateGameObject("Dying");
    dying.AddComponent<Service>(3);
    Destroy(dying);
    scene.CreateGameObject("Parent").CreateChild("Live").AddComponent<Service>(4);

    ASSERT_NE(SceneManager::FindObjectOfType<IService>(), nullptr);
    EXPECT_EQ(SceneManager::FindObjectOfType<IService>()->Id(), 4);
    EXPECT_EQ(SceneManager::FindObjectsOfType<IService>().size(), 1u);
    // Passing true lets in the inactive service 1 and the disabled service 2 beside the live 4.
    // Service 3 is left out even so, because its object is pending destruction.
    EXPECT_EQ(SceneManager::FindObjectsOfType<Service>(true).size(), 3u) << "inactive and disabled too";
    EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>(), nullptr);
    // The path names a child through its parent, and the search upwards begins with the object
    // itself, where service 4 sits.
    EXPECT_EQ(scene.Find("Parent/Live")->GetComponentInParent<IService>()->Id(), 4);
}

TEST_F(SceneTest, ASceneStillBuildingRunsNoHooks) {
    // Starts as true, so the check below also fails if the builder never ran.
    bool activeDuringBuild = true;
    SceneManager::RegisterScene("Probe", [&](Scene& scene) {
        auto& object = scene.CreateGameObject("Object");
        object.AddComponent<Recorder>("probe");
        activeDuringBuild = object.ActiveInHierarchy();
        EXPECT_TRUE(Journal().empty());
    });
    SceneManager::LoadScene("Probe");
    EXPECT_FALSE(activeDuringBuild);
    EXPECT_EQ(TakeJournal(), (Strings{"probe.Awake", "probe.OnEnable"}));
}

TEST_F(SceneTest, ResetUnloadsEverySceneWithItsHooks) {
    SceneManager::LoadScene("Loading");
    Step();
    TakeJournal();
    Engine::ProcessState::ResetAll();
    // One is the loader in the active scene, the other the clock, which moved to the keep-alive
    // scene in the Step above.
    EXPECT_EQ(Entries("OnDestroy").size(), 2u) << "keep-alive objects go too";
    EXPECT_TRUE(SceneManager::LoadedScenes().empty());
    EXPECT_EQ(Time::FrameCount(), 0);
}

} // namespace

namespace {

// Asks for a scene switch from its own Update and keeps using itself afterwards.
class Switcher : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override {
        Recorder::Update();
        if (!Asked) {
            Asked = true;
            returnedScene = SceneManager::LoadScene("Main") != nullptr;
            Note("after LoadScene"); // still alive: the switch waits for the scene step
        }
    }
    bool Asked = false;
    // Static because the component is destroyed by the switch before the test reads the result. It
    // starts as true, so a false can come only from the call in Update.
    static inline bool returnedScene = true;
};

TEST_F(SceneTest, ALoadSceneFromInsideAFrameSwitchesAtTheFramesSceneStep) {
    SceneManager::RegisterScene("Switching", [](Scene& scene) {
        scene.CreateGameObject("Switcher").AddComponent<Switcher>("switcher");
        scene.CreateGameObject("Other").AddComponent<Recorder>("other");
    });
    SceneManager::LoadScene("Switching");
    TakeJournal();
    // One frame holds the whole switch: both old objects still update, then they are disabled and
    // destroyed, and then Main is built and woken. The screen has no Start entry because that
    // waits for the next frame.
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"switcher.Start", "other.Start", "switcher.Update", "switcher.after LoadScene",
                                      "other.Update", "switcher.OnDisable", "other.OnDisable", "switcher.OnDestroy",
                                      "other.OnDestroy", "screen.Awake", "screen.OnEnable"}));
    EXPECT_FALSE(Switcher::returnedScene) << "a deferred switch has no scene to return yet";
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Main");
}

} // namespace

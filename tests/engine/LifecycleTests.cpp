/*
 * Runs scenes of Recorder components frame by frame and compares the journal of hook calls with
 * the exact order expected. A test builds its objects, calls Step to run frames, and reads the
 * calls with TakeJournal, which also empties the journal, so each comparison covers what happened
 * since the last one. Changes are asked for between frames, from inside a hook, or during a scene
 * load, because the moment of the request decides when its hooks run. Weak references show when an
 * object is really gone.
 */
#include "EngineTestSupport.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "tests/common/ExpectedErrors.h"

using namespace Engine;

namespace {

// Two recorder classes so that execution order can tell them apart.
class EarlyRecorder : public Recorder {
public:
    using Recorder::Recorder;
};
class LateRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

class LifecycleTest : public EngineTest {
protected:
    // ResetAll tears down the scenes and so still runs OnDisable and OnDestroy hooks, which write
    // to the journal; it therefore comes before the base fixture's own teardown.
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        EngineTest::TearDown();
    }
};

TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeThenEveryOnEnableBeforeAnyStart) {
    // No hook runs while the builder adds objects, so all four recorders wake as one batch. The
    // order within it follows the hierarchy: a parent's components, then its children, then the
    // next root.
    SceneManager::RegisterScene("Main", [](Scene& scene) {
        auto& a = scene.CreateGameObject("A");
        a.AddComponent<Recorder>("a1");
        a.AddComponent<Recorder>("a2");
        a.CreateChild("Child").AddComponent<Recorder>("child");
        scene.CreateGameObject("B").AddComponent<Recorder>("b");
    });
    SceneManager::LoadScene("Main");
    EXPECT_EQ(TakeJournal(), (Strings{"a1.Awake", "a2.Awake", "child.Awake", "b.Awake", "a1.OnEnable", "a2.OnEnable",
                                      "child.OnEnable", "b.OnEnable"}));
    // Start waits for the first frame and is finished for the whole batch before the first Update;
    // the second frame has no Start left to run.
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"a1.Start", "a2.Start", "child.Start", "b.Start", "a1.Update", "a2.Update",
                                      "child.Update", "b.Update"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"a1.Update", "a2.Update", "child.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ExecutionOrderSortsEachBatchAndTheUpdates) {
    ExecutionOrder::Set<EarlyRecorder>(-10);
    // Lower values run first. Taking Recorder's own value plus 10 keeps LateRecorder behind it
    // whatever that value is.
    ExecutionOrder::Set<LateRecorder>(ExecutionOrder::Get<Recorder>() + 10); // "after Recorder"
    SceneManager::RegisterScene("Main", [](Scene& scene) {
        auto& object = scene.CreateGameObject("Object");
        // Added in the reverse of the expected order, so insertion order alone would give late,
        // plain, early and fail the comparison.
        object.AddComponent<LateRecorder>("late");
        object.AddComponent<Recorder>("plain");
        object.AddComponent<EarlyRecorder>("early");
    });
    SceneManager::LoadScene("Main");
    Step();
    EXPECT_EQ(TakeJournal(),
              (Strings{"early.Awake", "plain.Awake", "late.Awake", "early.OnEnable", "plain.OnEnable", "late.OnEnable",
                       "early.Start", "plain.Start", "late.Start", "early.Update", "plain.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedToActiveObjectWakesAtOnceAndStartsNextFrame) {
    auto& object = SceneManager::CreateScene("Test").CreateGameObject("Object");
    Step();
    // Outside a scene load there is no batch to wait for, so Awake and OnEnable run inside
    // AddComponent itself. Start is still left to the next frame, just ahead of the first Update.
    object.AddComponent<Recorder>("late");
    EXPECT_EQ(TakeJournal(), (Strings{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"late.Start", "late.Update"}));
}

// Adds a recorder during its own Update, and destroys a peer: neither disturbs the frame's iteration.
class Spawner : public Component {
public:
    void Update() override {
        if (!Spawned) {
            Spawned = true;
            GetGameObject().AddComponent<Recorder>("spawned");
            if (Victim != nullptr) {
                Destroy(*Victim);
            }
        }
    }
    // Limits the work to one Update. It also keeps Victim from being used again after its target
    // has been destroyed.
    bool Spawned = false;
    // Not owned, and may be null, in which case Update just spawns.
    Component* Victim = nullptr;
};

TEST_F(LifecycleTest, AddingAndDestroyingDuringUpdateIsSafeAndDeferred) {
    auto& scene = SceneManager::CreateScene("Test");
    auto& object = scene.CreateGameObject("Object");
    auto& spawner = object.AddComponent<Spawner>();
    auto& victimObject = scene.CreateGameObject("Victim");
    spawner.Victim = &victimObject.AddComponent<Recorder>("victim");
    WeakRef<Component> victimRef(*spawner.Victim);
    // Holds the spawner back for one frame, so that the victim's own Start is out of the way;
    // clearing the flag afterwards arms it for the frame under test.
    spawner.Spawned = true;
    Step(); // the victim has started
    TakeJournal();
    spawner.Spawned = false;
    Step();
    // The victim still updates in the frame of its Destroy, then goes at the end of it; the new one waits.
    EXPECT_EQ(TakeJournal(),
              (Strings{"spawned.Awake", "spawned.OnEnable", "victim.Update", "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    // The spawned recorder woke in the middle of the previous frame but missed its Updates; its
    // Start and first Update come together here.
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"spawned.Start", "spawned.Update"}));
}

TEST_F(LifecycleTest, SetActiveFalseDisablesTheSubtreeAndTrueWakesWhatNeverWoke) {
    auto& scene = SceneManager::CreateScene("Test");
    auto& parent = scene.CreateGameObject("Parent");
    parent.AddComponent<Recorder>("parent");
    auto& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>("child");
    auto& hidden = parent.CreateChild("Hidden");
    // Deactivated before the recorder is added, so that recorder has no Awake yet. It wakes the
    // first time its object and all the parents are active together.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("hidden");
    Step();
    TakeJournal();

    parent.SetActive(false);
    EXPECT_EQ(TakeJournal(), (Strings{"parent.OnDisable", "child.OnDisable"}));
    // ActiveSelf is the object's own flag, which a parent's change leaves alone; ActiveInHierarchy
    // also takes the parents into account. That is why child comes back by itself when parent
    // does, without a SetActive of its own.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Step();
    EXPECT_TRUE(Journal().empty()) << "an inactive subtree gets no Update";

    hidden.SetActive(true); // its parent is still inactive: nothing wakes
    EXPECT_TRUE(Journal().empty());
    parent.SetActive(true);
    // Activation runs in two passes, as a scene load does: first Awake for what never woke, here
    // just hidden, then OnEnable down the whole subtree. Parent and child woke earlier, so their
    // Awake does not repeat.
    EXPECT_EQ(TakeJournal(), (Strings{"hidden.Awake", "parent.OnEnable", "child.OnEnable", "hidden.OnEnable"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"hidden.Start", "parent.Update", "child.Update", "hidden.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    auto& object = SceneManager::CreateScene("Test").CreateGameObject("Object");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>("r");
    recorder.SetEnabled(false);
    object.SetActive(true);
    // Awake depends on the object being active, while OnEnable, Start and Update also need the
    // component enabled. Two frames therefore leave a single Awake in the journal.
    Step(2);
    EXPECT_EQ(TakeJournal(), (Strings{"r.Awake"}));
    recorder.SetEnabled(true);
    Step();
    recorder.SetEnabled(false);
    // Start runs once in a component's life: this second enabling brings another OnEnable, and the
    // next frame goes straight to Update.
    recorder.SetEnabled(true);
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRunsOnDisableBeforeOnDestroyForTheWholeSubtree) {
    auto& scene = SceneManager::CreateScene("Test");
    auto& parent = scene.CreateGameObject("Parent");
    parent.AddComponent<Recorder>("parent");
    auto& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>("child");
    auto& disabled = child.AddComponent<Recorder>("disabled");
    // Its OnDisable happens here and is dropped with the journal below, so the later destroy gives
    // this component an OnDestroy alone.
    disabled.SetEnabled(false);
    auto& never = child.CreateChild("Never");
    never.SetActive(false);
    // Added under an inactive object, so it never wakes. A component without an Awake gets no
    // OnDestroy either, which is why its label is missing from the final journal.
    never.AddComponent<Recorder>("never-woke");
    Step();
    TakeJournal();

    WeakRef<GameObject> parentRef(parent);
    WeakRef<GameObject> childRef(child);
    WeakRef<Recorder> disabledRef(disabled);
    Destroy(parent);
    // A repeated request for an object already pending adds nothing: each hook still appears once
    // in the journal.
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(parent.IsPendingDestroy());
    EXPECT_TRUE(Journal().empty());
    Step();
    // Requested between frames: carried out before this frame's Updates; disable before destroy.
    EXPECT_EQ(TakeJournal(), (Strings{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy",
                                      "disabled.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(disabledRef);
    EXPECT_TRUE(disabledRef.Expired());
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    auto& object = SceneManager::CreateScene("Test").CreateGameObject("Object");
    auto& gone = object.AddComponent<Recorder>("gone");
    object.AddComponent<Recorder>("kept");
    Step();
    TakeJournal();
    Destroy(gone);
    EXPECT_EQ(object.GetComponent<Recorder>(), &gone) << "found until the end of the frame";
    // The request was made between frames, so gone is removed before this frame's Updates and has
    // no Update entry, while kept carries on.
    Step();
    EXPECT_EQ(TakeJournal(), (Strings{"gone.OnDisable", "gone.OnDestroy", "kept.Update"}));
    ASSERT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Recorder>()->Label, "kept");
}

// Destroys its own object in OnDestroy's neighbour hook and a second object from OnDestroy: both settle in
// the same end-of-frame pass.
class ChainDestroyer : public Recorder {
public:
    using Recorder::Recorder;
    void OnDestroy() override {
        // The base call writes the journal entry, so first.OnDestroy is noted before the next
        // destroy is asked for.
        Recorder::OnDestroy();
        Destroy(Next);
    }
    GameObject* Next = nullptr;
};

TEST_F(LifecycleTest, DestroyFromOnDestroyCompletesInTheSameFrame) {
    auto& scene = SceneManager::CreateScene("Test");
    auto& first = scene.CreateGameObject("First");
    auto& second = scene.CreateGameObject("Second");
    first.AddComponent<ChainDestroyer>("first").Next = &second;
    second.AddComponent<Recorder>("second");
    Destroy(first);
    // One frame must settle both: first is destroyed, its hook asks for second, and that new
    // request is carried out in the same pass instead of waiting for another frame.
    Step();
    EXPECT_EQ(Entries("OnDestroy"), (Strings{"first.OnDestroy", "second.OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(LifecycleTest, WeakRefsReadEmptyOnceDestroyedAndResolveInterfaces) {
    struct ISpeaker {
        virtual ~ISpeaker() = default;
        virtual std::string Say() = 0;
    };
    // ISpeaker is a second base with no link to Component, so a pointer to it has a different
    // address from the Component pointer. Lookups by interface have to convert between the two,
    // which the comparison with &asInterface checks.
    struct Speaker : Component, ISpeaker {
        std::string Say() override { return "hi"; }
    };
    auto& object = SceneManager::CreateScene("Test").CreateGameObject("Object");
    Speaker& speaker = object.AddComponent<Speaker>();
    ISpeaker& asInterface = speaker;
    WeakRef<ISpeaker> byInterface(asInterface);
    WeakRef<ISpeaker> byComponent = speaker.Weak<ISpeaker>();
    WeakRef<Recorder> wrongType = speaker.Weak<Recorder>();
    ASSERT_TRUE(byInterface);
    EXPECT_EQ(byInterface->Say(), "hi");
    EXPECT_EQ(byInterface, byComponent);
    EXPECT_FALSE(wrongType);
    // Expired separates two kinds of empty reference: this one never matched the type asked for,
    // although its component is alive, while byInterface below had a target that was destroyed.
    EXPECT_FALSE(wrongType.Expired());
    EXPECT_EQ(object.GetComponent<ISpeaker>(), &asInterface);

    Destroy(object);
    Step();
    EXPECT_EQ(byInterface.Get(), nullptr);
    EXPECT_EQ(byComponent.Get(), nullptr);
    EXPECT_TRUE(byInterface.Expired());
}

TEST_F(LifecycleTest, ReparentingFollowsTheNewParentsActivity) {
    // With no texts given, the scope lets through the error line that moving an object under
    // itself logs at the end of this test.
    const Testing::ExpectedErrors expectedErrors;
    auto& scene = SceneManager::CreateScene("Test");
    auto& inactive = scene.CreateGameObject("Inactive");
    inactive.SetActive(false);
    auto& moving = scene.CreateGameObject("Moving");
    moving.AddComponent<Recorder>("moving");
    TakeJournal();
    // The object's own flag stays on; the inactive parent alone makes it inactive. Moving it back
    // to the root with a null parent therefore enables it again, with no second Awake.
    moving.SetParent(&inactive);
    EXPECT_EQ(TakeJournal(), (Strings{"moving.OnDisable"}));
    EXPECT_EQ(inactive.Find("Moving"), &moving);
    moving.SetParent(nullptr);
    EXPECT_EQ(TakeJournal(), (Strings{"moving.OnEnable"}));
    EXPECT_EQ(scene.RootCount(), 2u);

    LogCapture capture;
    inactive.SetParent(&inactive);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be moved under itself"));
}

class Thrower : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override {
        // Journaled before the throw, so the entry proves that the hook ran.
        Recorder::Update();
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    // Declared because a logged exception would otherwise fail the test; the scope also fails if
    // the line never comes.
    const Testing::ExpectedErrors expectedErrors({"boom (in Update of"});
    auto& scene = SceneManager::CreateScene("Test");
    scene.CreateGameObject("Bad").AddComponent<Thrower>("bad");
    scene.CreateGameObject("Good").AddComponent<Recorder>("good");
    LogCapture capture;
    // Bad was created first, so its exception comes before Good's turn. The good.Update entry
    // shows that the loop went on.
    Step();
    EXPECT_EQ(Entries("Update"), (Strings{"bad.Update", "good.Update"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom (in Update"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "'Bad'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Update of (anonymous namespace)::Thrower on 'Bad'"));
}

} // namespace

namespace {

// Removes its own object when it wakes, as a component kept only on some platforms does.
class SelfRemover : public Recorder {
public:
    using Recorder::Recorder;
    void Awake() override {
        Recorder::Awake();
        // The request is deferred, so the rest of the wake batch runs as usual: sibling still gets
        // Awake, and both get OnEnable.
        Destroy(GetGameObject());
    }
};

TEST_F(LifecycleTest, AnObjectDestroyedDuringTheSceneLoadNeverStarts) {
    SceneManager::RegisterScene("Main", [](Scene& scene) {
        auto& object = scene.CreateGameObject("PlatformOnly");
        object.AddComponent<SelfRemover>("remover");
        object.AddComponent<Recorder>("sibling");
    });
    SceneManager::LoadScene("Main");
    // The pending destroy is carried out before this first frame would start the components, so
    // the journal goes from OnEnable to OnDisable with no Start or Update between.
    Step();
    EXPECT_EQ(TakeJournal(),
              (Strings{"remover.Awake", "sibling.Awake", "remover.OnEnable", "sibling.OnEnable", "remover.OnDisable",
                       "sibling.OnDisable", "remover.OnDestroy", "sibling.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0u);
}

} // namespace

namespace {

// Hooks declared private, as many components do: still called.
class PrivateHooks : public Component {
public:
    int Updates = 0;
    int LateUpdates = 0;

private:
    // C++ checks access against the type a call is made through, not against the override that
    // runs, so a call through the base class reaches these.
    void Update() override { ++Updates; }
    void LateUpdate() override { ++LateUpdates; }
};

TEST_F(LifecycleTest, PrivateHookOverridesAreCalled) {
    auto& hooks = SceneManager::CreateScene("Test").CreateGameObject("Object").AddComponent<PrivateHooks>();
    Step(3);
    EXPECT_EQ(hooks.Updates, 3);
    EXPECT_EQ(hooks.LateUpdates, 3);
}

} // namespace

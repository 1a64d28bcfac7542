/*
 * Runs small components and attributes through scene loads and frame steps and checks what is left
 * or in which order it woke. Objects that may be destroyed are watched through weak handles, taken
 * while the object still exists and tested as booleans afterwards. The scene, platform and
 * execution-order state sits in the engine's process-wide state, so the fixture resets that around
 * each test. The order test also shares a file-level list that its three components write to from
 * Awake.
 */
#include "foundation/components/DontDestroy.h"
#include "foundation/components/KeepByTargetPlatform.h"
#include "foundation/utils/ExecuteAfterAttribute.h"
#include "foundation/utils/ExecuteBeforeAttribute.h"
#include "foundation/utils/ExecutionOrderAttribute.h"
#include "platform/engine/Application.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::RuntimePlatform;

class UtilityComponentsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }
};

TEST_F(UtilityComponentsTest, DontDestroyKeepsItsObjectAcrossASceneLoad) {
    Engine::SceneManager::RegisterScene("Loading", [](Engine::Scene& scene) {
        scene.CreateGameObject("Clock").AddComponent<Korvex::DontDestroy>();
        scene.CreateGameObject("Spinner");
    });
    // Main builds nothing, so whatever is alive after the second load must have come from Loading.
    Engine::SceneManager::RegisterScene("Main", [](Engine::Scene&) {});
    Engine::Scene* loading = Engine::SceneManager::LoadScene("Loading");
    // Handles are taken before the next load, since the Loading scene and its plain objects do not
    // outlive it; the scene pointer is not used again after that.
    auto clock = loading->Find("Clock")->Weak();
    auto spinner = loading->Find("Spinner")->Weak();
    Engine::FrameLoop::Step(0.02);

    Engine::SceneManager::LoadScene("Main");
    Engine::FrameLoop::Step(0.02);

    EXPECT_TRUE(clock);
    EXPECT_FALSE(spinner);
}

struct PlatformCase {
    RuntimePlatform Running;
    RuntimePlatform KeptFor;
    bool Kept;
};

TEST_F(UtilityComponentsTest, KeepByTargetPlatformRemovesItsObjectOnOtherPlatforms) {
    // The second row is the special one: in the Windows editor an object meant for Android stays,
    // although the running platform differs from the one it is kept for.
    const PlatformCase cases[] = {
        {RuntimePlatform::Android, RuntimePlatform::Android, true},
        {RuntimePlatform::WindowsEditor, RuntimePlatform::Android, true},
        {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android, false},
        {RuntimePlatform::LinuxPlayer, RuntimePlatform::IPhonePlayer, false},
    };
    for (const auto& c : cases) {
        // Each row sets its own platform and creates a scene named Main again, so it starts from a
        // reset engine.
        Engine::ProcessState::ResetAll();
        Engine::Application::SetPlatform(c.Running);
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("Consent");
        object.AddComponent<Parlune::KeepByTargetPlatform>(c.KeptFor);
        // The reference may dangle once the frame has removed the object, so the check below goes
        // through the handle.
        auto handle = object.Weak();
        Engine::FrameLoop::Step(0.02);
        EXPECT_EQ(static_cast<bool>(handle), c.Kept) << Engine::Application::PlatformName(c.Running) << " keeping for "
                                                     << Engine::Application::PlatformName(c.KeptFor);
    }
}

// At file level because the engine creates the components, which leaves the test no instance to
// collect from.
std::vector<std::string> awakeOrder;

struct Saves : Engine::Component {
    void Awake() override { awakeOrder.push_back("Saves"); }
};
struct Profile : Engine::Component {
    void Awake() override { awakeOrder.push_back("Profile"); }
};
struct Splash : Engine::Component {
    void Awake() override { awakeOrder.push_back("Splash"); }
};

TEST_F(UtilityComponentsTest, ExecutionOrderAttributesPlaceClassesRelativeToTheirTarget) {
    // Saves goes first, so its order is there for the other two to count from: after it is -50 +
    // 10 = -40, before it is -50 - 10 = -60.
    ExecutionOrderAttribute(-50).ApplyTo<Saves>();
    ExecuteAfterAttribute(typeid(Saves)).ApplyTo<Profile>();
    ExecuteBeforeAttribute(typeid(Saves)).ApplyTo<Splash>();
    EXPECT_EQ(Engine::ExecutionOrder::Get<Saves>(), -50);
    EXPECT_EQ(Engine::ExecutionOrder::Get<Profile>(), -40);
    EXPECT_EQ(Engine::ExecutionOrder::Get<Splash>(), -60);

    awakeOrder.clear();
    // The objects are created in an order other than the expected one, so waking them in creation
    // order would give Profile, Saves, Splash and fail.
    Engine::SceneManager::RegisterScene("Main", [](Engine::Scene& scene) {
        scene.CreateGameObject("Profile").AddComponent<Profile>();
        scene.CreateGameObject("Saves").AddComponent<Saves>();
        scene.CreateGameObject("Splash").AddComponent<Splash>();
    });
    Engine::SceneManager::LoadScene("Main");

    EXPECT_EQ(awakeOrder, (std::vector<std::string>{"Splash", "Saves", "Profile"}));
}

} // namespace

/*
 * Checks an event channel whose handlers may belong to scene objects that die before it does. The
 * tests subscribe handlers with or without an owner, then destroy owners, change subscriptions
 * during a call or throw, and compare what was heard. Unlike the event bus, Invoke leaves out
 * handlers added while it runs and lets an exception through to its caller.
 */
#include "foundation/utils/MulticastEvent.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Listener : public Engine::Component {
public:
    std::vector<int>* Seen = nullptr;
    int Mark = 0;
    // Puts listener and value into one number: mark 2 hearing 1 gives 201. Seen must be set
    // before, as AddListener does.
    void Hear(int value) { Seen->push_back(Mark * 100 + value); }
};

class MulticastEventTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    Listener& AddListener(Engine::Scene& scene, int mark) {
        auto& listener = scene.CreateGameObject("Listener" + std::to_string(mark)).AddComponent<Listener>();
        listener.Seen = &seen;
        listener.Mark = mark;
        return listener;
    }
    std::vector<int> seen;
};

// A shared asset outlives the scene objects that listen to it.
TEST_F(MulticastEventTest, HandlersOfDestroyedOwnersAreNeverCalledAgain) {
    Parlune::MulticastEvent<int> channel;
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
    Listener& first = AddListener(scene, 1);
    Listener& second = AddListener(scene, 2);
    channel.Subscribe(first, [&first](int v) { first.Hear(v); });
    channel.Subscribe(second, [&second](int v) { second.Hear(v); });
    channel.Invoke(1);

    Engine::Destroy(first.GetGameObject());
    // Carries out the destruction. The first handler holds a reference to the dead component, so
    // it must not run from here on.
    Engine::FrameLoop::Step(0.02);
    channel.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{101, 201, 202}));
    EXPECT_EQ(channel.SubscriberCount(), 1u);

    Engine::SceneManager::RegisterScene("Empty", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Empty");
    Engine::FrameLoop::Step(0.02);
    channel.Invoke(3);
    EXPECT_FALSE(channel.HasSubscribers());
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MulticastEventTest, ChangesDuringAnInvokeAreSafe) {
    Parlune::MulticastEvent<int> channel;
    std::vector<std::string> calls;
    Parlune::MulticastEvent<int>::SubscriptionId later = 0;
    Parlune::MulticastEvent<int>::SubscriptionId self = 0;
    // Captured by reference, self already holds its id when the handler runs, though it is
    // assigned only after Subscribe returns.
    self = channel.Subscribe([&](int) {
        calls.push_back("self");
        channel.Unsubscribe(self);
        channel.Unsubscribe(later);
        // None of these run in the current Invoke. The next one calls exactly these 20, as self
        // and later are gone.
        for (int i = 0; i < 20; ++i) {
            channel.Subscribe([&](int) { calls.push_back("added"); });
        }
    });
    later = channel.Subscribe([&](int) { calls.push_back("later"); });
    channel.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    calls.clear();
    channel.Invoke(0);
    EXPECT_EQ(calls.size(), 20u);
}

TEST_F(MulticastEventTest, AThrowingHandlerReachesTheCallerAndLeavesTheEventUsable) {
    Parlune::MulticastEvent<> channel;
    int calls = 0;
    const auto id = channel.Subscribe([] { throw std::runtime_error("bad index"); });
    channel.Subscribe([&] { ++calls; });
    // The exception ends this Invoke before the second handler is reached, so the single call
    // counted below comes from the next one.
    EXPECT_THROW(channel.Invoke(), std::runtime_error);
    channel.Unsubscribe(id);
    channel.Invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace

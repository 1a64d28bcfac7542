/*
 * Checks that a connection check turns the platform's reachability into a yes or no, tells its
 * subscribers and keeps the answer. The tests set the reachability by hand before calling
 * CheckConnection, so the real network plays no part. Answer and subscribers are static, hence the
 * reset around each test.
 */
#include "foundation/tools/InternetConnection.h"

#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/ProcessState.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::Application;
using Engine::NetworkReachability;
using Parlune::Tools::InternetConnection;

class InternetConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }
};

TEST_F(InternetConnectionTest, FollowsThePlatformAndTellsEveryListenerEachTime) {
    std::vector<bool> first, second;
    InternetConnection::SubscribeOnConnectionCheck([&](bool answer) { first.push_back(answer); });
    const int id = InternetConnection::SubscribeOnConnectionCheck([&](bool answer) { second.push_back(answer); });
    EXPECT_FALSE(InternetConnection::LastAnswer());

    // The last two steps are equal: listeners hear about each check and not just about changes, so
    // four checks give four entries.
    const std::pair<NetworkReachability, bool> steps[] = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
    };
    for (const auto& [reachability, answer] : steps) {
        Application::SetInternetReachability(reachability);
        EXPECT_EQ(InternetConnection::CheckConnection(), answer);
    }
    EXPECT_EQ(first, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(second, first);

    InternetConnection::UnsubscribeOnConnectionCheck(id);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(InternetConnection::CheckConnection());
    // The fifth check reaches only the first listener, as the second was removed by its id.
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(second.size(), 4u);
}

TEST_F(InternetConnectionTest, AnUnknownPlatformAnswerKeepsTheLastOne) {
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Brings the kept answer to true first; with the initial false, a kept answer would look the
    // same as a failed check.
    ASSERT_TRUE(InternetConnection::CheckConnection());
    Application::SetInternetReachability(static_cast<NetworkReachability>(7));
    EXPECT_TRUE(InternetConnection::CheckConnection());
}

} // namespace

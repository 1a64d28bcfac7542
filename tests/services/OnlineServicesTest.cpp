/*
 * Checks that starting the online services is answered through an operation that completes when
 * the main thread queue is drained, not inside the call. The services are reached through static
 * functions, so the fixture resets the process state around each test to keep one start from
 * showing in the next.
 */
#include "platform/services/OnlineServices.h"

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Services::InitializationOptions;
using Services::OnlineServices;

class OnlineServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }
};

TEST_F(OnlineServicesTest, StartsInTheGivenEnvironmentOnALaterDrain) {
    auto operation = OnlineServices::InitializeAsync(InitializationOptions().SetEnvironmentName("staging"));
    EXPECT_FALSE(operation.IsDone());
    EXPECT_FALSE(OnlineServices::IsInitialized());
    Engine::MainThreadQueue::Main().Drain();
    EXPECT_TRUE(operation.Succeeded());
    EXPECT_TRUE(OnlineServices::IsInitialized());
    EXPECT_EQ(OnlineServices::EnvironmentName(), "staging");
}

TEST_F(OnlineServicesTest, ScriptedFailuresThrowOrFailTheOperation) {
    OnlineServices::SetFailureForTests(OnlineServices::Failure::ThrowOnStart, "no services");
    // This failure leaves the call itself as an exception, so there is no operation to look at.
    EXPECT_THROW(OnlineServices::InitializeAsync(InitializationOptions()), std::runtime_error);

    OnlineServices::SetFailureForTests(OnlineServices::Failure::FailOperation, "no services");
    auto operation = OnlineServices::InitializeAsync(InitializationOptions());
    // The second kind of failure returns an operation as usual and shows its error after the
    // drain.
    Engine::MainThreadQueue::Main().Drain();
    EXPECT_TRUE(operation.Failed());
    EXPECT_EQ(operation.Error(), "no services");
    EXPECT_FALSE(OnlineServices::IsInitialized());
}

} // namespace

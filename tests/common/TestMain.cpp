// The main of every test executable: GoogleTest plus a guard on the engine log.

#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

// Fails the running test on each error or exception line of the engine log that no ExpectedErrors scope allows.
// The engine catches and logs what a hook throws so that the game goes on; in a test that would hide a
// programming error from every test that does not read the log. Lines written between tests (static set-up,
// worker threads finishing late) are left alone: there is no test to fail.
class EngineLogGuard : public ::testing::EmptyTestEventListener, public Engine::ILogSink {
public:
    void OnTestStart(const ::testing::TestInfo&) override { _testRunning = true; }
    void OnTestEnd(const ::testing::TestInfo&) override { _testRunning = false; }

    void Write(const Engine::LogEntry& entry) override {
        if (!_testRunning || (entry.Level != Engine::LogLevel::Error && entry.Level != Engine::LogLevel::Exception)) {
            return;
        }
        if (Testing::ExpectedErrors::Allows(entry)) {
            return;
        }
        ADD_FAILURE() << "Unexpected engine log line: [" << Engine::Log::LevelName(entry.Level) << "] " << entry.Message
                      << "\n(a test that provokes it on purpose declares a Testing::ExpectedErrors scope around it)";
    }

private:
    std::atomic<bool> _testRunning{false};
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the listener and deletes it after main, so it leaves the log before main returns.
    auto* guard = new EngineLogGuard();
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);
    Engine::Log::AddSink(guard);
    const int result = RUN_ALL_TESTS();
    Engine::Log::RemoveSink(guard);
    return result;
}

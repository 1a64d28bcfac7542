/*
 * Simulates starting the online services. InitializeAsync takes the scripted failure from one
 * process-wide state, then either throws or posts a task to the main-thread queue; that task fails
 * the operation, or records the environment and completes it. The getters read the same state,
 * which a process reset returns to its defaults.
 */
#include "platform/services/OnlineServices.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"

#include <stdexcept>

namespace Services {
namespace {

struct StandInState {
    bool Initialized = false;
    std::string Environment;
    OnlineServices::Failure Failure = OnlineServices::Failure::None;
    std::string FailureMessage;
};

StandInState& State() {
    static StandInState state;
    static const bool registered =
        Engine::ProcessState::Register("Services::OnlineServices", [] { state = StandInState(); });
    (void)registered;
    return state;
}

} // namespace

Engine::AsyncOperation OnlineServices::InitializeAsync(const InitializationOptions& options) {
    StandInState& state = State();
    // Thrown before anything is posted, so no operation is left pending.
    if (state.Failure == Failure::ThrowOnStart) {
        throw std::runtime_error(state.FailureMessage);
    }
    Engine::AsyncOperation operation = Engine::AsyncOperation::Create();
    // Copied now, so that a failure scripted after this call changes only later starts.
    const Failure failure = state.Failure;
    const std::string message = state.FailureMessage;
    Engine::MainThreadQueue::Main().Post([operation, failure, message, environment = options.EnvironmentName()] {
        if (failure == Failure::FailOperation) {
            operation.Fail(message);
            return;
        }
        // Set before Complete, so that whoever hears of the completion already finds IsInitialized
        // true.
        State().Initialized = true;
        State().Environment = environment;
        Engine::Log::Info("Online services started in environment " + environment);
        operation.Complete();
    });
    return operation;
}

bool OnlineServices::IsInitialized() {
    return State().Initialized;
}

const std::string& OnlineServices::EnvironmentName() {
    return State().Environment;
}

void OnlineServices::SetFailureForTests(Failure failure, std::string message) {
    State().Failure = failure;
    State().FailureMessage = std::move(message);
}

} // namespace Services

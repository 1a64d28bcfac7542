#include "platform/services/OnlineServices.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"

#include <stdexcept>

namespace Services {
namespace {

struct StandInState {
    bool initialized = false;
    std::string environment;
    OnlineServices::Failure failure = OnlineServices::Failure::None;
    std::string failureMessage;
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
    if (state.failure == Failure::ThrowOnStart) {
        throw std::runtime_error(state.failureMessage);
    }
    Engine::AsyncOperation operation = Engine::AsyncOperation::Create();
    const Failure failure = state.failure;
    const std::string message = state.failureMessage;
    Engine::MainThreadQueue::Main().Post([operation, failure, message, environment = options.EnvironmentName()] {
        if (failure == Failure::FailOperation) {
            operation.Fail(message);
            return;
        }
        State().initialized = true;
        State().environment = environment;
        Engine::Log::Info("Online services started in environment " + environment);
        operation.Complete();
    });
    return operation;
}

bool OnlineServices::IsInitialized() {
    return State().initialized;
}

const std::string& OnlineServices::EnvironmentName() {
    return State().environment;
}

void OnlineServices::SetFailureForTests(Failure failure, std::string message) {
    State().failure = failure;
    State().failureMessage = std::move(message);
}

} // namespace Services

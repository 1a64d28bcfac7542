#pragma once

#include "platform/engine/AsyncOperation.h"

#include <string>

namespace Services {

// Options of the online-services start.
class InitializationOptions {
public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        _environmentName = std::move(name);
        return *this;
    }
    const std::string& EnvironmentName() const { return _environmentName; }

private:
    std::string _environmentName = "production";
};

// Start of the platform's online services (the stand-in has nothing to connect to and only records the
// environment it was started in).
//
// InitializeAsync completes on a later drain of the main-thread queue. Tests can script a failure: thrown
// by InitializeAsync itself, or reported by the operation (Failed() with the message). Main thread only.
class OnlineServices {
public:
    enum class Failure { None, ThrowOnStart, FailOperation };

    // Starts the services in the options' environment. Throws std::runtime_error when scripted to.
    static Engine::AsyncOperation InitializeAsync(const InitializationOptions& options);

    // True once a start has completed successfully.
    static bool IsInitialized();
    // The environment of the last successful start; empty before.
    static const std::string& EnvironmentName();

    static void SetFailureForTests(Failure failure, std::string message = "Online services are unavailable");
};

} // namespace Services

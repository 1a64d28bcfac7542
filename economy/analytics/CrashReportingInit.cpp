/*
 * Checks the app-services dependencies at start-up and finishes the set-up in HandleDependencies,
 * a free function that runs from the main-thread queue.
 */
#include "economy/analytics/CrashReportingInit.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/analytics/AppServices.h"

#include <string>

namespace Parlune {

namespace {

void HandleDependencies(::Services::DependencyStatus status) {
    ::Services::AppServices& platform = ::Services::AppServices::Instance();
    platform.SetAnalyticsCollectionEnabled(true);
    if (status != ::Services::DependencyStatus::Available) {
        Engine::Log::Error(std::string("Could not resolve all app-services dependencies: ") +
                           ::Services::DependencyStatusName(status));
        return;
    }
    platform.TakeDefaultInstance();
}

} // namespace

void CrashReportingInit::Start() {
    ::Services::AppServices::Instance().CheckAndFixDependenciesAsync([](::Services::DependencyStatus status) {
        // The status is copied into the task, because this callback may have returned by the time
        // the queue runs it. Neither lambda captures the component, so it may be gone by then.
        Engine::MainThreadQueue::Main().Post([status] { HandleDependencies(status); });
    });
}

} // namespace Parlune

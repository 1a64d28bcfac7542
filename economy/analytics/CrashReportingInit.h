#pragma once

#include "platform/engine/Component.h"

namespace Parlune {

// Starts the app-services platform when it starts: asks it to check and fix its dependencies, and once the
// answer is back (on the main thread: the real platform may answer on a worker thread, so the answer is
// handed over through Engine::MainThreadQueue) switches analytics collection on, whatever the answer, then
// takes the default app instance, which starts crash reporting. A status other than Available is logged as
// an error naming it, and no instance is taken.
class CrashReportingInit : public Engine::Component {
public:
    void Start() override;
};

} // namespace Parlune

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Hands work from other threads (HTTP workers) to the main thread. Post may be called from any
// thread; Drain runs on the main thread, once per frame, and calls the posted work in posting order.
// Work posted while a drain runs waits for the next drain, so a completion that posts again cannot
// starve the frame.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // The queue the frame loop drains.
    static MainThreadQueue& Main();

    void Post(Work work);
    // Runs what was posted before this call; returns how many ran. An exception from one piece of work
    // is logged and the rest still run.
    size_t Drain();
    size_t Pending() const;
    // Drops what is pending without running it (a fresh runtime in tests).
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Work> _pending;
};

} // namespace Engine

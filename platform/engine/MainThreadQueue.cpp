/*
 * Passes work between threads through one mutex-guarded vector, which Drain and Clear swap out
 * whole.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace Engine {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    static const bool registered = ProcessState::Register("Engine::MainThreadQueue", [] { queue.Clear(); });
    (void)registered;
    return queue;
}

void MainThreadQueue::Post(Work work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::vector<Work> batch;
    {
        std::lock_guard lock(_mutex);
        // Work runs unlocked, so it may call Post: if A and B are pending and A posts C, this call
        // returns 2 and C stays.
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    return batch.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

void MainThreadQueue::Clear() {
    // Outlives the lock, so destructors of captured objects may post.
    std::vector<Work> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_pending);
    }
}

} // namespace Engine

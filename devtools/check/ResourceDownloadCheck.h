#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ProcessState.h"

#include <deque>
#include <string>
#include <string_view>

namespace Parlune::Check {

// Loads every date asset and every card avatar asset of the project from the asset store, one at a time,
// logging each success and failure.
class ResourceDownloadCheck : public Engine::Component {
public:
    void DownloadDates();
    void DownloadAvatars();
    void ClearCache();
    bool IsChecking() const { return RunningCoroutines() > 0; }

private:
    // Starts afresh: stops the loads, empties the queue, clears the cache; false outside the running game.
    bool Restart();
    template <class T>
    Engine::Routine DolwnloadDatingsAsync(std::string_view typeName);

    // The queue of addresses, shared by every instance.
    static std::deque<std::string> _loadingQueue;
    static const Engine::ProcessState::Registrar _processStateReset;
};

} // namespace Parlune::Check

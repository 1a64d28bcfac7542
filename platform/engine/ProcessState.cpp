#include "platform/engine/ProcessState.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

#include <vector>

namespace Engine {
namespace {

struct Entry {
    std::string Name;
    ProcessState::ResetFunction Reset;
};

// Never destroyed, and made on first use: registrars in other files may run before or after this file's
// static initialisation, and holders may still register while statics are destroyed at exit.
std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

} // namespace

bool ProcessState::Register(std::string name, ResetFunction reset) {
    Entries().push_back(Entry{std::move(name), std::move(reset)});
    return true;
}

ProcessState::Registrar::Registrar(std::string name, ResetFunction reset) {
    Register(std::move(name), std::move(reset));
}

void ProcessState::ResetAll() {
    if (FrameLoop::InFrame()) {
        Log::Error("ProcessState::ResetAll was called from inside a frame; the call was ignored. Reset between "
                   "frames, after FrameLoop::Step returned.");
        return;
    }
    // First, while every service, subscription and queue still exists: components tear down through their
    // own hooks.
    SceneManager::UnloadAll();
    // A reset may register a holder it reaches for the first time; walk by index so the list may grow.
    auto& entries = Entries();
    for (size_t i = entries.size(); i > 0; --i) {
        const ResetFunction reset = entries[i - 1].Reset; // the list may reallocate while it runs
        reset();
    }
}

} // namespace Engine

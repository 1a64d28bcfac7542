/*
 * Keeps a list of the live scopes behind one mutex. Constructors enter a scope, the destructor
 * takes it out and reports its unseen patterns, and Allows passes a log line to the scopes in
 * between.
 */
#include "tests/common/ExpectedErrors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>

namespace Testing {
namespace {

struct Scopes {
    std::mutex Mutex;
    std::vector<ExpectedErrors*> Live;
};

Scopes& LiveScopes() {
    static Scopes scopes;
    return scopes;
}

} // namespace

ExpectedErrors::ExpectedErrors() : ExpectedErrors(std::vector<std::string>{}) {}

// _seen takes its size from _patterns, not from the moved parameter, so _patterns must stay
// declared before it.
ExpectedErrors::ExpectedErrors(std::vector<std::string> patterns)
    : _patterns(std::move(patterns)), _seen(_patterns.size(), false) {
    auto& scopes = LiveScopes();
    std::lock_guard lock(scopes.Mutex);
    scopes.Live.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    auto& scopes = LiveScopes();
    std::vector<std::string> missing;
    {
        std::lock_guard lock(scopes.Mutex);
        // Once removed under the lock, the scope can no longer be marked by another thread while
        // its patterns are read.
        std::erase(scopes.Live, this);
        for (size_t i = 0; i < _patterns.size(); ++i) {
            if (!_seen[i]) {
                missing.push_back(_patterns[i]);
            }
        }
    }
    // Failures are reported after the lock is released, because the mutex is not recursive.
    for (const auto& pattern : missing) {
        ADD_FAILURE() << "An error line containing \"" << pattern << "\" was expected, but none was logged";
    }
}

bool ExpectedErrors::Accepts(const Engine::LogEntry& entry) {
    if (_patterns.empty()) {
        return true;
    }
    bool accepted = false;
    // The loop doesn't stop at a match, since one line may satisfy several patterns.
    for (size_t i = 0; i < _patterns.size(); ++i) {
        if (entry.Message.find(_patterns[i]) != std::string::npos) {
            _seen[i] = true;
            accepted = true;
        }
    }
    return accepted;
}

bool ExpectedErrors::Allows(const Engine::LogEntry& entry) {
    auto& scopes = LiveScopes();
    std::lock_guard lock(scopes.Mutex);
    bool allowed = false;
    // Every scope sees the line, so each nested one can tell which of its patterns happened.
    for (ExpectedErrors* scope : scopes.Live) {
        // Accepts stands on the left so that the short circuit of || can't skip it.
        allowed = scope->Accepts(entry) || allowed;
    }
    return allowed;
}

} // namespace Testing

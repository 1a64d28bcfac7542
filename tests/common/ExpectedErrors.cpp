#include "tests/common/ExpectedErrors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>

namespace Testing {
namespace {

struct Scopes {
    std::mutex mutex;
    std::vector<ExpectedErrors*> live;
};

Scopes& LiveScopes() {
    static Scopes scopes;
    return scopes;
}

} // namespace

ExpectedErrors::ExpectedErrors() : ExpectedErrors(std::vector<std::string>{}) {}

ExpectedErrors::ExpectedErrors(std::vector<std::string> patterns)
    : _patterns(std::move(patterns)), _seen(_patterns.size(), false) {
    auto& scopes = LiveScopes();
    std::lock_guard lock(scopes.mutex);
    scopes.live.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    auto& scopes = LiveScopes();
    std::vector<std::string> missing;
    {
        std::lock_guard lock(scopes.mutex);
        std::erase(scopes.live, this);
        for (size_t i = 0; i < _patterns.size(); ++i) {
            if (!_seen[i]) {
                missing.push_back(_patterns[i]);
            }
        }
    }
    for (const auto& pattern : missing) {
        ADD_FAILURE() << "An error line containing \"" << pattern << "\" was expected, but none was logged";
    }
}

bool ExpectedErrors::Accepts(const Engine::LogEntry& entry) {
    if (_patterns.empty()) {
        return true;
    }
    bool accepted = false;
    for (size_t i = 0; i < _patterns.size(); ++i) {
        if (entry.message.find(_patterns[i]) != std::string::npos) {
            _seen[i] = true;
            accepted = true;
        }
    }
    return accepted;
}

bool ExpectedErrors::Allows(const Engine::LogEntry& entry) {
    auto& scopes = LiveScopes();
    std::lock_guard lock(scopes.mutex);
    bool allowed = false;
    // Every scope sees the line, so each nested one can tell which of its patterns happened.
    for (ExpectedErrors* scope : scopes.live) {
        allowed = scope->Accepts(entry) || allowed;
    }
    return allowed;
}

} // namespace Testing

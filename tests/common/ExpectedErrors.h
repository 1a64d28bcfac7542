#pragma once

#include "platform/engine/Log.h"

#include <string>
#include <vector>

namespace Testing {

// Every test executable fails the running test on an error or exception line of the engine log (see TestMain.cpp),
// so that a fault caught and logged by the engine, such as a throwing Awake, cannot pass unnoticed. A test that
// provokes such lines on purpose declares this scope around them, or as a member of its fixture.
//
// Without patterns the scope allows any error line while it lives. With patterns it allows only the lines that
// contain one of them, and at its end fails the test for each pattern that no line matched, so an expected error
// that stops happening is caught too. Scopes nest; a line is allowed when any live scope allows it.
// Lines may come from any thread (HTTP workers log too).
class ExpectedErrors {
public:
    ExpectedErrors();
    explicit ExpectedErrors(std::vector<std::string> patterns);
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    // True when a live scope allows the line; marks the patterns it matched as seen. Called by the test main.
    static bool Allows(const Engine::LogEntry& entry);

private:
    bool Accepts(const Engine::LogEntry& entry);

    std::vector<std::string> _patterns;
    std::vector<bool> _seen;
};

} // namespace Testing

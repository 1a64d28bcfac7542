/*
 * Turns error log lines into test failures and checks the rules for declaring them.
 * EXPECT_NONFATAL_FAILURE catches the failure that a log call or a closing ExpectedErrors scope
 * raises and looks for the given text in its message, so the surrounding test still passes.
 */
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using Testing::ExpectedErrors;

// The test main's guard: an error line nobody declared fails the test and names the line.
TEST(ExpectedErrorsTest, AnUndeclaredErrorLineFailsTheTestAndNamesIt) {
    EXPECT_NONFATAL_FAILURE(Engine::Log::Error("the disk is gone"), "[error] the disk is gone");
    EXPECT_NONFATAL_FAILURE(Engine::Log::Exception("boom (in Awake of Foo)"), "[exception] boom (in Awake of Foo)");
}

TEST(ExpectedErrorsTest, AScopeAllowsItsLinesAndNoOthers) {
    {
        const ExpectedErrors anything;
        Engine::Log::Error("any line at all");
    }
    {
        const ExpectedErrors expected({"moved aside"});
        Engine::Log::Error("Save file 'A' cannot be read; moved aside");
        EXPECT_NONFATAL_FAILURE(Engine::Log::Error("another fault"), "another fault");
    }
    Engine::Log::Warning("warnings never fail a test");
}

TEST(ExpectedErrorsTest, AnExpectedLineThatNeverCameFailsAtTheEndOfTheScope) {
    // The inner braces end the scope while the macro is still catching, since the failure comes
    // when expected is destroyed.
    EXPECT_NONFATAL_FAILURE({ const ExpectedErrors expected({"cannot be read"}); }, "\"cannot be read\" was expected");
}

} // namespace

/*
 * Gives Settings bad values and unreadable files, and checks that each one is reported in words
 * while a default stays in use. Values go in as a JSON object handed to the constructor, with one
 * environment variable over it in some cases, and Problems() returns the lines to compare. Files
 * go in through Settings::FromFile, where the captured log carries the reason. Environment
 * variables belong to the whole process, so an override has to be gone before the next case
 * begins.
 */
#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Engine::LogLevel;
using Engine::Settings;

// Sets one environment variable for the length of a scope.
class ScopedVariable {
public:
    // The last argument makes setenv replace a value that is already there.
    ScopedVariable(std::string name, const std::string& value) : _name(std::move(name)) {
        ::setenv(_name.c_str(), value.c_str(), 1);
    }
    // Unsets the name rather than putting an earlier value back, so the variable is absent after
    // the scope whatever it held before.
    ~ScopedVariable() { ::unsetenv(_name.c_str()); }
    // A copy would unset the variable in its own destructor while the first object still counts on
    // it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string _name;
};

// A refused value must give exactly one line, and an accepted one none. The variable for a key is
// PARLUNE_ and the key in capitals with its dots as underscores: "ads.sdkKey" is overridden by
// PARLUNE_ADS_SDKKEY.
TEST(Settings, AValueOfTheWrongTypeOrOutOfRangeIsAProblemNamingKeyValueAndWhatIsAllowed) {
    struct Case {
        const char* File;            // the settings file's text
        std::string Variable, Value; // an environment override, when named
        std::string Problem;         // the expected line; empty: none
        std::string Hidden;          // text that must not appear
    };
    // Most expected texts are fragments, enough to fix the key, the source and the rule. A text
    // from the file is quoted as JSON, "10", while one from a variable stands in single quotes,
    // 'inf'. 1e308 still fits a double, so it parses and is refused by the range check instead.
    const Case cases[] = {
        {R"({"time": {"timeoutSeconds": 1e308}})", "", "",
         "The setting \"time.timeoutSeconds\" in the settings file is 1e+308; it must be a number above 0 and at "
         "most 600",
         ""},
        {R"({"remoteConfig": {"timeoutSeconds": 0}})", "", "",
         "\"remoteConfig.timeoutSeconds\" in the settings file is 0", ""},
        {R"({"time": {"timeoutSeconds": "10"}})", "", "", "is \"10\"; it must be a number", ""},
        {R"({"save": {"eraseOnStart": "yes"}})", "", "", "is \"yes\"; it must be true or false", ""},
        {R"({"app": {"version": 1}})", "", "", "\"app.version\" in the settings file is 1; it must be a text", ""},
        {R"({"net": {"reachability": "sometimes"}})", "", "",
         "it must be one of \"auto\", \"reachable\", \"unreachable\"", ""},
        {R"({"purchases": {"catalogue": []}})", "", "", "\"purchases.catalogue\" in the settings file is []", ""},
        {R"({"save": {"passPhrase": 73519}})", "", "", "\"save.passPhrase\" in the settings file is a secret value",
         "73519"},
        {R"({"screen": {"width": 1080.5}})", "", "",
         "\"screen.width\" in the settings file is 1080.5; it must be a whole number above 0 and at most 8192", ""},
        {R"({"screen": {"width": 1080, "height": 9000}})", "", "", "\"screen.height\" in the settings file is 9000",
         ""},
        {R"({"ads": {"rewardedUnitId": "0123456789ABCDEF"}})", "", "",
         "\"ads.rewardedUnitId\" in the settings file is a secret value (not shown); it must be a text of 16 "
         "characters, each one of \"0123456789abcdef\"",
         "0123456789ABCDEF"},
        {R"({"ads": {"interstitialUnitId": "0123456789abcdef"}})", "", "", "", ""},
        // Overrides go through the same rules.
        {"{}", "PARLUNE_ADS_SDKKEY", "short-key", "\"ads.sdkKey\" from PARLUNE_ADS_SDKKEY is a secret value",
         "short-key"},
        {R"({"time": {"timeoutSeconds": 10}})", "PARLUNE_TIME_TIMEOUTSECONDS", "inf",
         "\"time.timeoutSeconds\" from PARLUNE_TIME_TIMEOUTSECONDS is 'inf'; it must be a number", ""},
        {"{}", "PARLUNE_HAPTICS_SUPPORTED", "yes", "from PARLUNE_HAPTICS_SUPPORTED is 'yes'; it must be true or false",
         ""},
        {"{}", "PARLUNE_PURCHASES_RECEIPTKEY", "", "", ""}, // any text, the empty one included
        {R"({"time": {"timeoutSeconds": 600}, "save": {"disabled": false}})", "PARLUNE_REMOTECONFIG_TIMEOUTSECONDS",
         "2.5", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Variable + "=" + c.Value);
        // Stays empty for a case without an override. It is destroyed at the end of each pass,
        // also through the continue below, so no case sees the variable of the one before.
        std::optional<ScopedVariable> variable;
        if (!c.Variable.empty()) {
            variable.emplace(c.Variable, c.Value);
        }
        // The Settings object is a temporary that ends with this statement, so the lines are kept
        // in a vector of the test's own. The parser throws on malformed text, so each File has to
        // be valid JSON even when its value is wrong.
        const std::vector<std::string> problems = Settings(nlohmann::json::parse(c.File)).Problems();
        if (c.Problem.empty()) {
            // The message is evaluated only when the check fails, and then there is a first
            // element to show.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // Stops the test here, because the lines below index the first problem.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.Problem), std::string::npos) << problems[0];
        if (!c.Hidden.empty()) {
            // The problem may name a secret's key but not its value: 73519 must be absent from the
            // line about save.passPhrase.
            EXPECT_EQ(problems[0].find(c.Hidden), std::string::npos) << problems[0];
        }
    }
    // The number that overflowed is not read from a variable either.
    const ScopedVariable huge("PARLUNE_TIME_TIMEOUTSECONDS", "inf");
    // The refused override counts as absent, so the caller's own fallback of 10.0 comes back.
    EXPECT_EQ(Settings().GetDouble("time.timeoutSeconds", 10.0), 10.0);
}

// Whatever sits where the settings file should be, the game goes on with defaults and says why: a FIFO is
// never waited on, a huge file never read, a deep one never parsed.
TEST(Settings, AFileThatCannotBeReadGivesDefaultsWithAnError) {
    const Testing::TestFolder folder("settings");
    const std::filesystem::path file = folder / "settings.json";
    // Each maker puts a different obstacle at the same path. An ASSERT inside a lambda leaves just
    // that lambda, not the test.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"is not a regular file", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"is larger than",
         [&] {
             // The unnamed stream closes at the end of this statement, so the file is complete
             // before it is stretched to one byte over the limit.
             std::ofstream(file) << "{}";
             std::filesystem::resize_file(file, Settings::MAX_FILE_BYTES + 1); // sparse
         }},
        {"nested deeper than", [&] {
             // The object around the arrays adds the level that passes the limit: if MAX_DEPTH
             // were 3, the text would be {"a": [[[]]]}, four levels deep.
             std::ofstream(file) << "{\"a\": " << std::string(Engine::BoundedJson::MAX_DEPTH, '[')
                                 << std::string(Engine::BoundedJson::MAX_DEPTH, ']') << "}";
         }}};
    for (const auto& [reason, make] : cases) {
        SCOPED_TRACE(reason);
        // Clears what the last case left; opening its FIFO for writing would wait for a reader. On
        // the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(file);
        make();
        // This and the log capture must be in place before FromFile, which reports its error
        // during the call.
        const Testing::ExpectedErrors expected({reason});
        Engine::LogCapture log;
        const Settings settings = Settings::FromFile(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings file " + file.string()));
        // The deep file does hold an "a", so a null here shows that no part of it was kept.
        EXPECT_EQ(settings.GetJson("a"), nullptr);
    }
}

} // namespace

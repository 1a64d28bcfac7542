/*
 * Checks how a play script's text is parsed into steps, and which message comes back when it
 * cannot be. Both tests call Parse directly, so no game is needed.
 */
#include "devtools/play/PlayScript.h"

#include <gtest/gtest.h>

using Parlune::Tools::PlayScript;

namespace {

TEST(PlayScriptTest, ReadsStepsWithQuotedTextsAndSkipsCommentsAndBlankLines) {
    std::string error;
    const auto script = PlayScript::Parse("# the start\n"
                                          "\n"
                                          "tap text \"I'd like to meet \\\"men\\\".\"  # the pick\n"
                                          "  drag SelectScreen/Card 300 0 20\n"
                                          "expect text ChatHeader/Name \"Mira # Sollen\"\n",
                                          error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Steps().size(), 3u);
    const PlayScript::Step& tap = script->Steps()[0];
    EXPECT_EQ(tap.Line, 3);
    EXPECT_EQ(tap.Verb, "tap");
    EXPECT_EQ(tap.Arguments, (std::vector<std::string>{"text", "I'd like to meet \"men\"."}));
    // Source keeps the step as written, with its escapes, but without the trailing comment and the
    // spaces before it; Arguments holds the unescaped text without the verb.
    EXPECT_EQ(tap.Source, "tap text \"I'd like to meet \\\"men\\\".\"");
    EXPECT_EQ(script->Steps()[1].Arguments, (std::vector<std::string>{"SelectScreen/Card", "300", "0", "20"}));
    // Inside quotes a # is part of the text and starts no comment.
    EXPECT_EQ(script->Steps()[2].Arguments.back(), "Mira # Sollen");
}

// A script that would go wrong half way fails before the game moves, naming the line.
TEST(PlayScriptTest, RefusesAScriptThatDoesNotReadNamingTheLine) {
    const struct {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"wait 1\n\nfly away\n", "line 3: unknown step \"fly\""},
        {"type \"Robin\n", "line 1: a text in quotes is not closed"},
        {"quit now\n", "line 1: \"quit now\" does not read as quit"},
        {"wait\n", "line 1: \"wait\" does not read as wait SECONDS"},
        {"tap\n", "line 1: \"tap\" does not read as tap PATH | tap text \"SHOWN TEXT\" | tap PATH until PATH|text "
                  "\"TEXT\" shown|hidden [SECONDS]"},
        {"random 1 2 3\n", "line 1: \"random 1 2 3\" does not read as random SECONDS [SEED]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        std::string error;
        EXPECT_FALSE(PlayScript::Parse(c.Text, error));
        EXPECT_EQ(error, c.Error);
    }
}

} // namespace

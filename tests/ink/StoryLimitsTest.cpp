// Stories read from outside may be written to hurt: whatever they do, a story stops with a runtime error
// naming the limit it passed, in bounded time and memory, and arithmetic on its values stays defined.

#include "platform/ink/Story.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Only a StoryException counts as the story stopping itself; any other exception escapes and fails
// the test. A story that ends normally yields a marker holding neither "RUNTIME ERROR" nor a
// limit, so the checks fail with a readable message.
std::string MessageOf(Ink::Story& story) {
    try {
        story.Continue();
    } catch (const Ink::StoryException& e) {
        return e.what();
    }
    return "<no exception>";
}

// A story whose root runs `start` once and then `loop` for ever.
std::string Looping(const std::string& start, const std::string& loop) {
    // Both fragments are pasted straight in front of a divert object, so each must be empty or end
    // in a comma for the JSON to stay valid. The divert at the end of "loop" targets "loop"
    // itself, so only an error can end the run.
    return R"({"inkVersion":20,"root":[[)" + start + R"({"->":"loop"},null],"done",{"loop":[)" + loop +
           R"({"->":"loop"},null]}]})";
}

std::string Kilobytes(size_t count) {
    return std::string(count * 1024, 'x');
}

TEST(InkLimits, RunawayStoriesStopWithAnErrorNamingTheLimit) {
    const std::string megabyte = std::to_string(Ink::Story::MAX_STRING_LENGTH);
    const std::string output = std::to_string(Ink::Story::MAX_OUTPUT_LENGTH);
    const std::string elements = std::to_string(Ink::Story::MAX_SEQUENCE_ELEMENTS);
    // Each case grows differently. Doubling turns the two bytes "ab" into 4, then 8, so n passes
    // make 2^(n+1) bytes and few passes are needed. The stack case prints nothing: every pass
    // leaves another 1025-byte string (1024 "x" and a "y") unpopped, and is still expected to hit
    // the output limit, so text held on the stack counts too.
    const struct {
        const char* Name;
        std::string Json;
        std::string Expected;
    } cases[] = {
        {"a string doubled in a loop",
         Looping(R"("ev","str","^ab","/str",{"temp=":"s"},"/ev",)",
                 R"("ev",{"VAR?":"s"},{"VAR?":"s"},"+",{"temp=":"s","re":true},"/ev",)"),
         "than the " + megabyte + " bytes a string may have"},
        {"text evaluated into a string in a loop",
         Looping(R"("ev","str","^ab","/str",{"temp=":"s"},"/ev",)",
                 R"("ev","str","ev",{"VAR?":"s"},"out","/ev","ev",{"VAR?":"s"},"out","/ev","/str",)"
                 R"({"temp=":"s","re":true},"/ev",)"),
         "than the " + megabyte + " bytes a string may have"},
        {"64 kilobytes printed in a loop", Looping("", R"("^)" + Kilobytes(64) + R"(",)"),
         "More than " + output + " bytes of text in one Continue()"},
        {"new strings piled on the evaluation stack",
         Looping(R"("ev","str","^)" + Kilobytes(1) + R"(","/str",{"temp=":"s"},"/ev",)",
                 R"("ev",{"VAR?":"s"},"^y","+","/ev",)"),
         "More than " + output + " bytes of text in one Continue()"},
        {"a shuffle of more elements than a sequence may have",
         R"({"inkVersion":20,"root":[["ev",0,)" + std::to_string(Ink::Story::MAX_SEQUENCE_ELEMENTS + 1) +
             R"(,"seq","out","/ev","\n","done",null],"done",null]})",
         "more than the " + elements + " a sequence may have"},
    };
    for (const auto& c : cases) {
        Ink::Story story(c.Json);
        std::string message = MessageOf(story);
        EXPECT_NE(message.find("RUNTIME ERROR"), std::string::npos) << c.Name << ": " << message;
        EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
        // The error must leave the story stopped, or a host that loops on CanContinue() would run
        // into the same limit again and again.
        EXPECT_FALSE(story.CanContinue()) << c.Name;
    }
}

TEST(InkLimits, TheLastDrawOfTheLargestShuffleIsAnElementOfIt) {
    // The last iteration of a pass is the most work a shuffle step can take.
    const int32_t elements = Ink::Story::MAX_SEQUENCE_ELEMENTS;
    // Iterations count from zero, so an iteration of elements - 1 is the last draw of the first
    // pass, when all other elements have been drawn.
    Ink::Story story(R"({"inkVersion":20,"root":[["ev",)" + std::to_string(elements - 1) + "," +
                     std::to_string(elements) + R"(,"seq","out","/ev","\n","done",null],"done",null]})");
    // A fixed seed makes the draw repeatable, while the checks accept any index in range and so
    // don't depend on the generator.
    story.SetStorySeed(7);
    int drawn = std::stoi(story.Continue());
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, elements);
}

TEST(InkLimits, ListItemsSteppedPastTheRangeOfAnIntAreDropped) {
    // Items at both ends of the int range: a step that wraps around would land on the other end.
    const char* definitions = R"("listDefs":{"L":{"lo":-2147483648,"neg":-1,"zero":0,"hi":2147483647}})";
    // Every dropped result would wrap onto a defined item and so be printed: hi + 1 onto lo, hi -
    // -2147483648 (4294967295) onto neg, lo + -2147483648 (-4294967296) onto zero. The last row
    // fits, as -1 + 2147483648 is hi, although negating its step alone would overflow an int.
    const struct {
        const char* Item;
        int Value;
        const char* Op;
        const char* Step;
        const char* Expected;
    } cases[] = {
        {"hi", 2147483647, "+", "1", "[]"},
        {"lo", -2147483648, "-", "1", "[]"},
        {"zero", 0, "-", "-2147483648", "[]"},
        {"hi", 2147483647, "-", "-2147483648", "[]"},
        {"lo", -2147483648, "+", "-2147483648", "[]"},
        {"lo", -2147483648, "+", "2147483647", "[neg]"},
        {"hi", 2147483647, "-", "2147483647", "[zero]"},
        {"hi", 2147483647, "+", "-2147483648", "[neg]"},
        {"neg", -1, "-", "-2147483648", "[hi]"},
    };
    for (const auto& c : cases) {
        std::string list = R"({"list":{"L.)" + std::string(c.Item) + R"(":)" + std::to_string(c.Value) + "}}";
        // The brackets are plain text around the printed list, so an empty list shows as "[]"
        // instead of a blank line.
        Ink::Story story(R"({"inkVersion":20,"root":[["^[","ev",)" + list + "," + c.Step + R"(,")" + c.Op +
                         R"(","out","/ev","^]","\n","done",null],"done",null],)" + definitions + "}");
        EXPECT_EQ(story.Continue(), std::string(c.Expected) + "\n") << "L." << c.Item << " " << c.Op << " " << c.Step;
    }
}

} // namespace

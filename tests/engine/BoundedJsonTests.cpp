/*
 * Checks a JSON reader that measures how deeply a text is nested and refuses more than 64 levels
 * the way it refuses damaged text. The inputs sit on both sides of that limit.
 */
#include "platform/engine/BoundedJson.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::BoundedJson;

// Nested(2) is "[[]]", so the depth equals the argument.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(BoundedJson, DepthCountsBracketsOutsideStringsOnly) {
    struct Case {
        std::string Text;
        int Depth;
    };
    const Case cases[] = {
        {"42", 0},
        {R"({"a":[1,{"b":2}]})", 3},
        {R"(["[[[[", "\"[[", "\\"])", 1}, // brackets in strings, an escaped quote, an escaped backslash
        {"]]]][", 1},                     // stray closers never count below zero
        {Nested(70), 65},                 // counting stops one past the limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(BoundedJson::Depth(c.Text), c.Depth);
    }
}

TEST(BoundedJson, ADocumentDeeperThanTheLimitIsRefusedLikeDamagedText) {
    std::string error;
    // Exactly 64 levels still parse; the 65 levels given to ParseOrThrow below are the first
    // refused.
    EXPECT_EQ(BoundedJson::Parse(Nested(BoundedJson::MAX_DEPTH), &error), nlohmann::json::parse(Nested(64)));

    EXPECT_TRUE(BoundedJson::Parse(Nested(100000), &error).is_discarded());
    EXPECT_EQ(error, "nested deeper than 64 levels");
    EXPECT_TRUE(BoundedJson::Parse<nlohmann::ordered_json>("{\"a\":", &error).is_discarded());
    EXPECT_EQ(error, "not valid JSON");
    EXPECT_THROW(BoundedJson::ParseOrThrow(Nested(65)), nlohmann::json::parse_error);
    // The ordered type keeps "b" first as written, while the default type sorts its keys and would
    // begin with "a".
    EXPECT_EQ(BoundedJson::ParseOrThrow<nlohmann::ordered_json>(R"({"b":1,"a":2})").begin().key(), "b");
}

} // namespace

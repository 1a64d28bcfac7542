// Float printing must match the reference player digit for digit, including the switch to exponent form,
// and saved floats must stay floats.

#include "platform/ink/Value.h"

#include <gtest/gtest.h>

namespace {

TEST(InkFloatFormat, PrintsTheShortestRoundTripForm) {
    const std::pair<double, const char*> cases[] = {
        {2.0, "2"},
        {-3.0, "-3"},
        {0.5, "0.5"},
        {7.0 / 3.0, "2.3333333333333335"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {-2.5e-8, "-2.5e-8"},
        {1.5e300, "1.5e+300"},
        {0.0, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Ink::FormatFloat(value), text) << value;
}

TEST(InkFloatFormat, JsonFormKeepsIntegralFloatsFloats) {
    EXPECT_EQ(Ink::FormatFloatForJson(3.0), "3.0");
    EXPECT_EQ(Ink::FormatFloatForJson(-0.25), "-0.25");
    EXPECT_EQ(Ink::FormatFloatForJson(1e21), "1e+21");
}

} // namespace

// The long benchmark stories play to the reference transcripts, straight through and with the state
// saved, reloaded into a fresh story and played on at many points of the playthrough.

#include "platform/ink/TranscriptPlayer.h"
#include "tests/ink/InkTestFiles.h"

#include <gtest/gtest.h>

namespace {

struct BenchCase {
    std::string Story;
    bool Lcg;
};

Ink::PlayOptions OptionsFor(const BenchCase& c) {
    Ink::PlayOptions options;
    if (c.Lcg) {
        std::vector<std::string> rest;
        std::string error;
        Ink::TranscriptPlayer::ParseArgs(
            InkTest::SplitWords(InkTest::ReadFile(InkTest::BenchStoryDir() + "/" + c.Story + ".lcg.args")), options,
            rest, error);
    }
    return options;
}

std::vector<std::string> ExpectedLines(const BenchCase& c) {
    std::istringstream in(
        InkTest::ReadFile(InkTest::BenchStoryDir() + "/" + c.Story + (c.Lcg ? ".lcg" : ".first") + ".expected"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class InkBenchStory : public testing::TestWithParam<BenchCase> {
protected:
    std::string Json() const { return InkTest::ReadFile(InkTest::BenchStoryDir() + "/" + GetParam().Story + ".json"); }
};

TEST_P(InkBenchStory, PlaysToReferenceTranscript) {
    std::vector<std::string> expected = ExpectedLines(GetParam());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Ink::TranscriptPlayer::Play(Json(), OptionsFor(GetParam())), expected);
}

// Saving after line n and loading into a fresh story must not change anything that follows: the transcript
// is the reference one with the SAVE line after line n (and its tags).
TEST_P(InkBenchStory, SaveAndLoadMidStoryPlaysOnIdentically) {
    std::vector<std::string> expected = ExpectedLines(GetParam());
    std::string json = Json();
    int lines = 0;
    for (const auto& l : expected)
        lines += l.rfind("L: ", 0) == 0;
    int stride = std::max(1, lines / 12);
    for (int n = 1; n < lines; n += stride) {
        std::vector<std::string> withSave;
        int seen = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            withSave.push_back(expected[i]);
            seen += expected[i].rfind("L: ", 0) == 0;
            bool tagFollows = i + 1 < expected.size() && expected[i + 1].rfind("T: ", 0) == 0;
            if (seen == n && expected[i].rfind("C", 0) != 0 && !tagFollows &&
                (expected[i].rfind("L: ", 0) == 0 || expected[i].rfind("T: ", 0) == 0)) {
                withSave.push_back("SAVE " + std::to_string(n));
                seen = n + 1'000'000; // only once
            }
        }
        Ink::PlayOptions options = OptionsFor(GetParam());
        options.SaveAt = n;
        ASSERT_EQ(Ink::TranscriptPlayer::Play(json, options), withSave) << "saved after line " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, InkBenchStory,
                         testing::Values(BenchCase{"the_intercept", false}, BenchCase{"the_intercept", true},
                                         BenchCase{"swindlestones", false}, BenchCase{"swindlestones", true},
                                         BenchCase{"pontoon_example", false}, BenchCase{"pontoon_example", true},
                                         BenchCase{"synthetic_dates", false}, BenchCase{"synthetic_dates", true}),
                         [](const testing::TestParamInfo<BenchCase>& info) {
                             return info.param.Story + (info.param.Lcg ? "_lcg" : "_first");
                         });

} // namespace

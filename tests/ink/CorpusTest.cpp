// Every case of the conformance corpus: the transcript our player prints must equal the one the
// reference runtime printed, byte for byte.

#include "platform/ink/TranscriptPlayer.h"
#include "tests/ink/InkTestFiles.h"

#include <gtest/gtest.h>

namespace {

// One data row of INDEX.tsv: Group and Name form the path of the case's files, and Args holds the
// player's options as words split on white space.
struct CorpusCase {
    std::string Group;
    std::string Name;
    std::string Args;
};

// Runs while the parameterised tests are registered, before their bodies. A missing index reads as
// empty text and gives no cases, which ListsEveryCase turns into a failure.
std::vector<CorpusCase> LoadIndex() {
    std::vector<CorpusCase> cases;
    std::istringstream in(InkTest::ReadFile(InkTest::CorpusDir() + "/INDEX.tsv"));
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            size_t tab = line.find('\t', start);
            // The last field has no tab after it, so "a\tb\t" gives "a", "b" and "": a case
            // without arguments still has its third field.
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (fields.size() >= 3)
            cases.push_back({fields[0], fields[1], fields[2]});
    }
    return cases;
}

class InkCorpus : public testing::TestWithParam<CorpusCase> {};

TEST_P(InkCorpus, TranscriptMatchesReference) {
    const CorpusCase& c = GetParam();
    std::string base = InkTest::CorpusDir() + "/" + c.Group + "/" + c.Name;
    std::string json = InkTest::ReadFile(base + ".json");
    ASSERT_FALSE(json.empty()) << base << ".json";
    Ink::PlayOptions options;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(Ink::TranscriptPlayer::ParseArgs(InkTest::SplitWords(c.Args), options, rest, error)) << error;
    EXPECT_EQ(Ink::TranscriptPlayer::PlayToText(json, options), InkTest::ReadFile(base + ".expected"));
}

// GoogleTest takes only letters, digits and underscores here, and names must be unique: "a-b" and
// "a_b" in one group would clash.
std::string CaseName(const testing::TestParamInfo<CorpusCase>& info) {
    std::string name = info.param.Group + "_" + info.param.Name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, InkCorpus, testing::ValuesIn(LoadIndex()), CaseName);

// A row dropped for having too few fields would otherwise just run fewer tests; change the count
// together with the index.
TEST(InkCorpusIndex, ListsEveryCase) {
    EXPECT_EQ(LoadIndex().size(), 214u);
}

} // namespace

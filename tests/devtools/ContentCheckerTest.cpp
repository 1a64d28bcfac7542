/*
 * Runs the content checker on small folders built for each case and compares its warnings, errors
 * and exit status with the expected ones. Helper functions describe a folder in memory as a
 * Content; the fixture's Run writes it to disk with a catalogue, hands the folder to the checker
 * and picks the findings out of the captured log. The table test compares whole lists in order, so
 * a change in the wording or order of the checker's lines shows up there. The last test runs the
 * checker on the project's own content folder instead.
 */
#include "devtools/check/ContentChecker.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::LogLevel;
using Finding = std::pair<LogLevel, std::string>;
constexpr LogLevel W = LogLevel::Warning;
constexpr LogLevel E = LogLevel::Error;

// A compiled story that tells the lines one after another.
std::string Story(const std::vector<std::string>& lines) {
    // In ink's JSON a leading "^" marks a text and a separate "\n" ends the line, so two lines
    // become four items here.
    nlohmann::json flow = nlohmann::json::array();
    for (const std::string& line : lines) {
        flow.push_back("^" + line);
        flow.push_back("\n");
    }
    flow.push_back("done");
    // The last item of an ink container is reserved for its named content; null says there is
    // none.
    flow.push_back(nullptr);
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, and as an array otherwise, so "root" stays an array. The empty listDefs needs
    // object(), because empty braces would give null.
    return nlohmann::json{{"inkVersion", 20}, {"root", {flow, "done", nullptr}}, {"listDefs", nlohmann::json::object()}}
        .dump();
}

// A story that tells one line for ever.
const std::string CYCLING =
    R"({"inkVersion":20,"root":[[{"->":"loop"},null],"done",{"loop":["^Mira Sollen: Again?","\n",{"->":"loop"},null]}],"listDefs":{}})";
// A marker rather than file content: Run compares a file's text with it and copies a real picture
// in its place.
const std::string PNG = "png";

// What a case puts in its content folder: files by path (PNG: a small picture) and catalogue entries.
struct Content {
    // Keyed by path, so a folder holds one text per file whatever order a case lists them in.
    std::map<std::string, std::string> Files;
    std::vector<std::tuple<std::string, std::string, std::string>> Entries; // address, file, type
};

// The file name without its extension is what the findings quote, as in "Story: MIRA-SOLLEN-CH1".
const std::string CHAPTER = "ink/chats/Mira-Sollen/MIRA-SOLLEN-CH1.json";
const std::string DATE_STORY = "dates/Mira-Sollen/MIRA-SOLLEN-DATE2.json";

// Adds no catalogue entry: the checker has to find a chapter by its file alone.
Content Chapter(const std::vector<std::string>& lines, const std::string& file = CHAPTER) {
    return {{{file, Story(lines)}}, {}};
}

// A complete date of Mira's telling the lines (its manifest names its story, pictures and sprite lists).
Content Date(const std::vector<std::string>& lines, bool withLocation = true) {
    nlohmann::json manifest{{"story", DATE_STORY},
                            {"initialNpcSprite", "images/sprites/MiraCoat.png"},
                            {"npc", {"images/sprites/MiraCoat.png"}}};
    // Without a location the manifest lacks both fields, though Roof.png is still written. The gap
    // is then in the date's data and not in a missing picture.
    if (withLocation) {
        manifest["initialLocation"] = "images/backgrounds/Roof.png";
        manifest["backgrounds"] = {"images/backgrounds/Roof.png"};
    }
    return {{{DATE_STORY, Story(lines)},
             {"manifests/dates/Mira-Sollen-Date-2.json", manifest.dump()},
             {"images/sprites/MiraCoat.png", PNG},
             {"images/backgrounds/Roof.png", PNG}},
            {{"Mira Sollen Date 2", "manifests/dates/Mira-Sollen-Date-2.json", "DatingData"}}};
}

// Has the same catalogue type as a date but names only a story. Its case expects no finding, so
// neither the absent sprites and location nor the name in capitals may be reported for it.
Content Onboarding(const std::vector<std::string>& lines) {
    nlohmann::json manifest{{"story", "onboarding/ONBOARDING.json"}};
    return {{{"onboarding/ONBOARDING.json", Story(lines)}, {"manifests/Onboarding.json", manifest.dump()}},
            {{"Onboarding", "manifests/Onboarding.json", "DatingData"}}};
}

// The files carry their extension and the catalogue names do not. A file left out of inCatalogue
// is on disk but has no address, which is how a case makes a photo fail to load.
Content Photos(const std::vector<std::string>& files, const std::vector<std::string>& inCatalogue) {
    Content content;
    for (const std::string& file : files) {
        content.Files["images/photos/" + file] = PNG;
    }
    for (const std::string& name : inCatalogue) {
        content.Entries.emplace_back(name, "images/photos/" + name + ".png", "Sprite");
    }
    return content;
}

// Takes a by value, so the caller's content stays as it was. For a path in both, the file of a
// wins, because a map's insert keeps the existing key; the entries of b follow those of a.
Content Merge(Content a, const Content& b) {
    a.Files.insert(b.Files.begin(), b.Files.end());
    a.Entries.insert(a.Entries.end(), b.Entries.begin(), b.Entries.end());
    return a;
}

// Repeats the list as a block: A, B becomes A, B, A, B and not A, A, B, B. The cases with findings
// about a story's lines expect this order, while those about date assets and photo files expect
// their lines once.
std::vector<Finding> Twice(const std::vector<Finding>& findings) {
    std::vector<Finding> both = findings;
    both.insert(both.end(), findings.begin(), findings.end());
    return both;
}

class ContentCheckerTest : public ::testing::Test {
protected:
    // The checker runs inside the test process, so state kept by the engine has to be cleared
    // around each test.
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Writes the content into the test's folder and runs the checker on it; answers the exit status and
    // collects the warning and error lines.
    int Run(const Content& content, std::vector<Finding>& findings, std::vector<std::string> arguments = {}) {
        nlohmann::json catalogue{{"assets", nlohmann::json::object()}};
        for (const auto& [address, file, type] : content.Entries) {
            // The first push_back on a new address turns its null value into an array. Entries
            // that share an address are thus collected side by side instead of replacing each
            // other.
            catalogue["assets"][address].push_back({{"file", file}, {"type", type}});
        }
        // Written even when the case has no entries; the file then holds an empty "assets" object.
        _folder.Write("catalogue.json", catalogue.dump());
        for (const auto& [file, text] : content.Files) {
            if (text == PNG) {
                // copy_file does not create folders, so the picture's parent has to exist first.
                std::filesystem::create_directories((_folder / file).parent_path());
                std::filesystem::copy_file(
                    std::filesystem::path(PARLUNE_SOURCE_DIR) / "content/images/smileys/emo_angel.png", _folder / file);
            } else {
                _folder.Write(file, text);
            }
        }
        // The folder comes last, after options such as "--strict" or "--exemption sollen".
        arguments.push_back(_folder.Path().string());
        std::string error;
        const auto options = Parlune::Check::ContentChecker::Parse(arguments, error);
        EXPECT_TRUE(options) << error;
        // Has to exist before the checker runs, so that the lines logged during the run land in
        // it.
        Engine::LogCapture log;
        Testing::ExpectedErrors findingsAreExpected;
        const int status = Parlune::Check::ContentChecker::Run(*options);
        for (const Engine::LogEntry& entry : log.Entries()) {
            // The asset store's own lines about a failed load stand beside the check's finding.
            if ((entry.Level == W || entry.Level == E) && entry.Message.rfind("Asset load", 0) != 0) {
                // Appends without clearing, so a caller that compares the whole list passes in an
                // empty vector.
                findings.emplace_back(entry.Level, entry.Message);
            }
        }
        return status;
    }

    Testing::TestFolder _folder{"contentcheck"};
};

// One row of the table. Arguments has a default, so a row needs to name it just when the checker
// gets options.
struct Case {
    const char* Name;
    Content Given;
    std::vector<Finding> Expected; // every warning and error line, in order
    std::vector<std::string> Arguments = {};
};

TEST_F(ContentCheckerTest, EachRuleReportsItsExactLines) {
    // Compared letter for letter with the checker's line, so both must change together.
    const std::string REPEAT = "It seems like some dilaog phrases was already dislpayed. Does story has correct "
                               "transitions in choices?";
    const std::string IN = " in MIRA-SOLLEN-CH1";
    // The photo rows tie the number to the chapter: in CH1 photo 01 passes and 02 is wrong, in
    // CH12 photo 12 passes. A "-free" ending does not excuse a wrong number, since 03 still fails
    // in CH1, and the finding quotes the command without that ending. The exemption word is given
    // in lower case although the content spells it "Sollen" and "SOLLEN". For the photo names,
    // MIRA_SOLLEN-02 is expected before mira-sollen-01 although the row lists them the other way
    // round.
    const std::vector<Case> cases = {
        {"a line repeated once", Chapter({"Mira Sollen: Hi", "Player: Hey", "Mira Sollen: Hi"}), {}},
        {"two repeated lines in a row", Chapter({"Mira Sollen: Hi", "Player: Hey", "Mira Sollen: Hi", "Player: Hey"}),
         Twice({{E, REPEAT}, {E, "Message: Player: Hey"}, {E, "Story: MIRA-SOLLEN-CH1"}})},
        {"photo of a one-digit chapter", Chapter({"Mira Sollen: &ShowImage MIRA-SOLLEN-01"}), {}},
        {"wrong photo of a one-digit chapter", Chapter({"Mira Sollen: &ShowImage MIRA-SOLLEN-02"}),
         Twice({{E, "Wrong ShowImage command in &ShowImage MIRA-SOLLEN-02" + IN}})},
        {"photo of a two-digit chapter",
         Chapter({"Mira Sollen: &ShowImage MIRA-SOLLEN-12"}, "ink/chats/Mira-Sollen/MIRA-SOLLEN-CH12.json"),
         {}},
        {"free photo", Chapter({"Mira Sollen: &ShowImage MIRA-SOLLEN-01-free"}), {}},
        {"wrong free photo", Chapter({"Mira Sollen: &ShowImage MIRA-SOLLEN-03-FREE"}),
         Twice({{E, "Wrong ShowImage command in &ShowImage MIRA-SOLLEN-03" + IN}})},
        {"brackets", Chapter({"Mira Sollen: [laughs] ok"}), Twice({{E, "Detected '[' or ']' in [laughs] ok" + IN}})},
        {"brackets with the exemption word", Chapter({"Mira Sollen: [laughs] ok"}), {}, {"--exemption", "sollen"}},
        {"player and name words, unknown smiley", Chapter({"Mira Sollen: PLAYER and MIRA :emo_nope:"}),
         Twice({{W, "Word 'Player' detected in phrase: PLAYER and MIRA :emo_nope:" + IN},
                {W, "Word MIRA detected in phrase: PLAYER and MIRA :emo_nope:" + IN},
                {E, "There is wromg smile at PLAYER and MIRA :emo_nope:" + IN}})},
        {"date line with the character's name in capitals", Date({"Mira Sollen: MIRA waves"}),
         Twice({{E, "Npcname MIRA detected in Mira Sollen: MIRA waves"}})},
        {"the same in the onboarding story", Onboarding({"Guide: ONBOARDING starts"}), {}},
        {"sprite and location commands with '_'", Date({"&SetLocation-Roof_Night", "&SetNpcSprite-Mira_Coat"}),
         Twice({{E, "It seems like wrong command in Roof_Night"}, {E, "It seems like wrong command in Mira_Coat"}})},
        {"date asset with a missing part",
         Date({"Mira Sollen: Hi"}, false),
         {{E, "Date Mira Sollen Date 2 has null fields"}}},
        {"photo files in lower case or with '_', .meta skipped",
         Photos({"mira-sollen-01.png", "MIRA_SOLLEN-02.png", "MIRA-SOLLEN-03.png", "MIRA-SOLLEN-03.png.meta"},
                {"mira-sollen-01", "MIRA_SOLLEN-02", "MIRA-SOLLEN-03"}),
         {{E, "MIRA_SOLLEN-02 has wrong name"}, {E, "mira-sollen-01 has wrong name"}}},
        {"a photo and a date that fail to load",
         Merge(Photos({"MIRA-SOLLEN-01.png"}, {}),
               Content{{{"manifests/dates/Tobin.json", R"({"story": "dates/missing.json"})"}},
                       {{"Tobin Ashgrove Date 3", "manifests/dates/Tobin.json", "DatingData"}}}),
         {{E, "Date Tobin Ashgrove Date 3 has null fields"},
          {E, "There is a problem with loading MIRA-SOLLEN-01"},
          {E, "Can't load resource Tobin Ashgrove Date 3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rows share one fixture object, so SetUp runs once for all of them; the reset is
        // repeated here for each row.
        Engine::ProcessState::ResetAll();
        // Files left by the row before would be checked again and add their findings to this one.
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        std::vector<Finding> findings;
        const int status = Run(c.Given, findings, c.Arguments);
        EXPECT_EQ(findings, c.Expected);
        // One expected error is enough for status 1; a row with warnings alone would expect 0.
        const bool errors =
            std::any_of(c.Expected.begin(), c.Expected.end(), [](const Finding& f) { return f.first == E; });
        EXPECT_EQ(status, errors ? 1 : 0);
    }
}

// Findings that come with others (the repeats of a loop) or whose text names a path.
TEST_F(ContentCheckerTest, ACyclingStoryStopsAtTheStepLimitAndAnUnreadableOneIsReportedWhileTheRunGoesOn) {
    std::vector<Finding> findings;
    // CH1 cannot be read, CH2 never ends and CH3 has an ordinary finding. CH3 must still be
    // reported, which shows that neither of the others ends the run.
    Content content =
        Merge(Chapter({"Mira Sollen: [hi]"}, "ink/chats/Mira-Sollen/MIRA-SOLLEN-CH3.json"),
              Content{{{CHAPTER, "not a story"}, {"ink/chats/Mira-Sollen/MIRA-SOLLEN-CH2.json", CYCLING}}, {}});
    EXPECT_EQ(Run(content, findings), 1);
    // Counts errors by how they start, since the looping story adds repeat findings whose number
    // is not pinned down here.
    const auto count = [&](const std::string& start) {
        return std::count_if(findings.begin(), findings.end(),
                             [&](const Finding& f) { return f.first == E && f.second.rfind(start, 0) == 0; });
    };
    // An unreadable story is reported once, unlike the findings from stories that could be read,
    // which come twice.
    EXPECT_EQ(count("Can't read story " + (_folder / CHAPTER).string()), 1);
    EXPECT_EQ(count("Too many steps. May be story has cycling choices? in MIRA-SOLLEN-CH2"), 2);
    EXPECT_EQ(count("Detected '[' or ']' in [hi] in MIRA-SOLLEN-CH3"), 2);
}

TEST_F(ContentCheckerTest, WarningsFailOnlyAStrictRun) {
    std::vector<Finding> findings;
    // PLAYER in a line gives a warning and no error, so the same content yields 0 here and 1 with
    // the strict option.
    EXPECT_EQ(Run(Chapter({"Mira Sollen: PLAYER"}), findings), 0);
    EXPECT_EQ(Run(Chapter({"Mira Sollen: PLAYER"}), findings, {"--strict"}), 1);
}

TEST_F(ContentCheckerTest, OurContentPasses) {
    std::string error;
    // The two literals join at compile time, so PARLUNE_SOURCE_DIR has to be a string literal.
    // Without "--strict", warnings in the content do not fail this test.
    const auto options = Parlune::Check::ContentChecker::Parse({PARLUNE_SOURCE_DIR "/content"}, error);
    // Asserts rather than expects, because the next line dereferences the options.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(Parlune::Check::ContentChecker::Run(*options), 0);
}

} // namespace

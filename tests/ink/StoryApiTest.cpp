// The story API as the game uses it: creating a story, stepping, choosing, saving and loading, and the
// errors each of these must raise without leaving the story broken.

#include "platform/ink/Story.h"
#include "tests/ink/InkTestFiles.h"

#include <gtest/gtest.h>

namespace {

// "Hub visited 1 time." / "0 turns so far." then the choices First, Second, Stay.
std::string HubStory() {
    return InkTest::ReadFile(InkTest::CorpusDir() + "/saveload/au_visits_counts__save_at_3.json");
}

// The smallest story that plays: the single line "Hi" and then its end, with only the version
// varying.
std::string WithVersion(int version) {
    return R"({"inkVersion":)" + std::to_string(version) + R"(,"root":[["^Hi","\n","done",null],"done",null]})";
}

std::vector<std::string> Texts(const std::vector<Ink::Choice>& choices) {
    std::vector<std::string> texts;
    for (const auto& c : choices)
        texts.push_back(c.Text);
    return texts;
}

// When nothing is thrown the marker text comes back, so a caller's search for the expected words
// fails and prints it. Exceptions of other types pass through to the test.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Ink::StoryException& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST(InkStory, ReadsInkVersions18To20AndNamesTheVersionOtherwise) {
    for (int version : {18, 19, 20})
        EXPECT_EQ(Ink::Story(WithVersion(version)).Continue(), "Hi\n") << version;
    // 17 and 21 lie just outside the accepted range; the message must give both the version found
    // and the range.
    for (int version : {17, 21, 10}) {
        std::string message = MessageOf([&] { Ink::Story story(WithVersion(version)); });
        EXPECT_NE(message.find("inkVersion " + std::to_string(version)), std::string::npos) << message;
        EXPECT_NE(message.find("18 to 20"), std::string::npos) << message;
    }
}

TEST(InkStory, MalformedTextIsAnErrorNeverACrash) {
    std::string real = HubStory();
    // Besides broken JSON, the list holds valid JSON that is no story: a version given as a
    // string, a root that is no array, an unknown command or object. The 100000 open brackets must
    // end in the reader's error before recursion exhausts the stack, and the last entry is a real
    // story cut in half.
    const std::vector<std::string> bad = {
        "",
        "   ",
        "{",
        "[]",
        "null",
        R"({"inkVersion":20})",
        R"({"inkVersion":"20","root":[null]})",
        R"({"inkVersion":20,"root":5})",
        R"({"inkVersion":20,"root":[["^a",7,null],"done",null]})" + std::string("x"),
        R"({"inkVersion":20,"root":[["bogusCommand",null],null]})",
        R"({"inkVersion":20,"root":[[{"unknown":1},null],null]})",
        R"({"inkVersion":20,"root":[["^a","\n",{"#f":"x"}],null]})",
        R"({"inkVersion":20,"root":[["^unterminated)",
        std::string("{\"inkVersion\":20,\"root\":") + std::string(100000, '['),
        real.substr(0, real.size() / 2),
    };
    for (const auto& text : bad)
        EXPECT_THROW(Ink::Story story(text), Ink::StoryException) << text.substr(0, 80);
}

TEST(InkStory, IgnoresALeadingByteOrderMark) {
    Ink::Story story("\xEF\xBB\xBF" + WithVersion(20));
    EXPECT_EQ(story.Continue(), "Hi\n");
    EXPECT_FALSE(story.CanContinue());
}

// Choices show only once the story can no longer continue: none after the first line, because a
// second is still to come, and three after that one.
TEST(InkStory, OffersChoicesRightAfterTheLineBeforeThem) {
    Ink::Story story(HubStory());
    story.SetStorySeed(0);
    EXPECT_TRUE(story.CurrentChoices().empty());
    EXPECT_EQ(story.Continue(), "Hub visited 1 time.\n");
    EXPECT_TRUE(story.CurrentChoices().empty());
    EXPECT_EQ(story.Continue(), "0 turns so far.\n");
    EXPECT_FALSE(story.CanContinue());
    auto choices = story.CurrentChoices();
    EXPECT_EQ(Texts(choices), (std::vector<std::string>{"First", "Second", "Stay"}));
    EXPECT_EQ(choices[2].Index, 2);
    // Continuing at a choice point throws but must leave the choices usable, as the choice taken
    // next shows.
    EXPECT_THROW(story.Continue(), Ink::StoryException);

    story.ChooseChoiceIndex(2);
    EXPECT_TRUE(story.CanContinue());
    EXPECT_TRUE(story.CurrentChoices().empty());
    EXPECT_EQ(story.Continue(), "Inner 1, hub 1.\n");
}

TEST(InkStory, ChoosingAnIndexNotOfferedIsAnErrorAndChangesNothing) {
    Ink::Story story(HubStory());
    story.Continue();
    story.Continue();
    std::string before = story.StateToJson();
    // Three choices are offered, so the valid indexes are 0 to 2 and 3 is the first one past the
    // end.
    for (int index : {-1, 3, 100})
        EXPECT_THROW(story.ChooseChoiceIndex(index), Ink::StoryException) << index;
    // The saved state stands for the whole story here: equal text before and after means the
    // refused choices left no trace.
    EXPECT_EQ(story.StateToJson(), before);
    story.ChooseChoiceIndex(0);
    EXPECT_TRUE(story.CanContinue());
    // While the story can continue no choice is offered, so none can be taken.
    EXPECT_THROW(story.ChooseChoiceIndex(0), Ink::StoryException);
}

TEST(InkStory, ResetStatePlaysFromTheStartAgain) {
    Ink::Story story(HubStory());
    story.Continue();
    story.Continue();
    story.ChooseChoiceIndex(0);
    story.ResetState();
    // A count of 1 shows that the visits were cleared too; a mere jump back to the hub would count
    // a second visit.
    EXPECT_EQ(story.Continue(), "Hub visited 1 time.\n");
    EXPECT_EQ(story.Continue(), "0 turns so far.\n");
}

TEST(InkStory, ChoosePathStringJumpsAndRejectsUnknownPaths) {
    Ink::Story story(HubStory());
    story.Continue();
    std::string before = story.StateToJson();
    EXPECT_THROW(story.ChoosePathString("no_such_knot"), Ink::StoryException);
    EXPECT_EQ(story.StateToJson(), before);
    story.ChoosePathString("hub");
    // The jump keeps the earlier visit and enters the hub again, hence 2.
    EXPECT_EQ(story.Continue(), "Hub visited 2 times.\n");
}

TEST(InkStory, AnEndlessDivertLoopIsStoppedByTheStepBudget) {
    // The knot "loop" only diverts to itself and never produces text, so without a budget Continue
    // would not return.
    Ink::Story story(R"({"inkVersion":20,"root":[[{"->":"loop"},null],"done",{"loop":[{"->":"loop"},null]}]})");
    story.SetStepBudget(10000);
    std::string message = MessageOf([&] { story.Continue(); });
    EXPECT_NE(message.find("10000 steps"), std::string::npos) << message;
    // After the error the story counts as stopped, so a loop on CanContinue ends instead of
    // running into the same error again.
    EXPECT_FALSE(story.CanContinue());
}

TEST(InkStory, EndlessRecursionIsStoppedByTheCallStackLimit) {
    // The knot calls itself as a tunnel before it reaches its return "->->", so each round adds a
    // call frame. The message must be the call stack's, so that limit has to be hit before any
    // step budget.
    Ink::Story story(R"({"inkVersion":20,"root":[[{"->t->":"again"},"done",null],"done",)"
                     R"({"again":[{"->t->":"again"},"ev","void","/ev","->->",null]}]})");
    std::string message = MessageOf([&] { story.Continue(); });
    EXPECT_NE(message.find("Call stack deeper"), std::string::npos) << message;
    EXPECT_FALSE(story.CanContinue());
}

TEST(InkStory, ARuntimeErrorNamesTheStoryPath) {
    Ink::Story story(R"({"inkVersion":20,"root":[[{"->":"knot"},null],"done",)"
                     R"({"knot":["^Before","\n","ev",1,0,"/","out","/ev","\n","done",null]}]})");
    // The line before the fault is still delivered; the error comes only with the next Continue.
    EXPECT_EQ(story.Continue(), "Before\n");
    std::string message = MessageOf([&] { story.Continue(); });
    EXPECT_NE(message.find("Division by zero"), std::string::npos) << message;
    // Path parts count from 0 within the knot: "^Before" is 0, "\n" 1, "ev" 2, the numbers 1 and 0
    // are 3 and 4, so the division "/" is knot.5.
    EXPECT_NE(message.find("knot.5"), std::string::npos) << message;
    EXPECT_FALSE(story.CanContinue());
}

TEST(InkState, WritesInksStateVersions) {
    Ink::Story story(HubStory());
    story.Continue();
    std::string json = story.StateToJson();
    EXPECT_NE(json.find(R"("inkSaveVersion":9)"), std::string::npos);
    EXPECT_NE(json.find(R"("inkFormatVersion":20)"), std::string::npos);
}

TEST(InkState, LoadingIsAllOrNothing) {
    Ink::Story story(HubStory());
    story.Continue();
    story.Continue();
    std::string good = story.StateToJson();
    Ink::Story other(InkTest::ReadFile(InkTest::BenchStoryDir() + "/the_intercept.json"));
    other.Continue();
    std::string oldVersion = good;
    // 18 is the length of the text "inkSaveVersion":9 with its quotes, so only the version
    // changes. 7 is one below the oldest version that loads.
    oldVersion.replace(oldVersion.find(R"("inkSaveVersion":9)"), 18, R"("inkSaveVersion":7)");
    // One entry is a sound state of another story, which must be refused as well: its paths mean
    // nothing in this one.
    const std::vector<std::string> bad = {"",
                                          "  ",
                                          "{}",
                                          "not json",
                                          "[1,2]",
                                          oldVersion,
                                          other.StateToJson(),
                                          good.substr(0, good.size() - 10),
                                          R"({"inkSaveVersion":9})"};
    for (const auto& text : bad) {
        EXPECT_THROW(story.LoadStateJson(text), Ink::StoryException) << text.substr(0, 80);
        // Checked after each text, so a load that fails halfway cannot hide behind a later one.
        EXPECT_EQ(story.StateToJson(), good);
    }
    EXPECT_EQ(Texts(story.CurrentChoices()), (std::vector<std::string>{"First", "Second", "Stay"}));
}

TEST(InkState, ReadsSaveVersion8) {
    Ink::Story story(HubStory());
    story.Continue();
    std::string json = story.StateToJson();
    // Only the version number is changed, so this covers the acceptance of 8, not differences in
    // the layout of such a state.
    json.replace(json.find(R"("inkSaveVersion":9)"), 18, R"("inkSaveVersion":8)");
    Ink::Story fresh(HubStory());
    fresh.LoadStateJson(json);
    EXPECT_EQ(fresh.Continue(), "0 turns so far.\n");
}

TEST(InkState, PendingChoicesSurviveSaveAndLoad) {
    Ink::Story story(HubStory());
    story.Continue();
    story.Continue();
    Ink::Story fresh(HubStory());
    fresh.LoadStateJson(story.StateToJson());
    EXPECT_FALSE(fresh.CanContinue());
    EXPECT_EQ(Texts(fresh.CurrentChoices()), (std::vector<std::string>{"First", "Second", "Stay"}));
    // The same choice is taken in both stories, which then play in step; any part of the state
    // lost in loading would show as a different line or final state.
    story.ChooseChoiceIndex(1);
    fresh.ChooseChoiceIndex(1);
    while (story.CanContinue()) {
        // Stops the test here, since Continue on a story that has ended would throw.
        ASSERT_TRUE(fresh.CanContinue());
        EXPECT_EQ(fresh.Continue(), story.Continue());
    }
    EXPECT_EQ(fresh.StateToJson(), story.StateToJson());
}

// A state written by the reference player (at the SAVE point of this story's corpus case) loads and plays on.
TEST(InkState, ReadsAStateWrittenByTheReferencePlayer) {
    // The state stands just after the line "Inner 1, hub 1.", with one choice taken and one visit
    // to the hub recorded.
    const std::string reference =
        R"({"flows":{"DEFAULT_FLOW":{"callstack":{"threads":[{"callstack":[{"cPath":"hub.inner","idx":12,)"
        R"("exp":false,"type":0}],"threadIndex":3,"previousContentObject":"hub.inner.11"}],"threadCounter":3},)"
        R"("outputStream":["^ ","^Inner ","^1","^, hub ","^1","^.","\n"],"currentChoices":[]}},)"
        R"("currentFlowName":"DEFAULT_FLOW","variablesState":{},"evalStack":[],"visitCounts":{"hub":1,)"
        R"("hub.inner":1},"turnIndices":{"hub":-1},"turnIdx":0,"storySeed":0,"previousRandom":0,)"
        R"("inkSaveVersion":9,"inkFormatVersion":20})";
    Ink::Story story(HubStory());
    story.LoadStateJson(reference);
    EXPECT_EQ(story.Continue(), "Hub visited 1 time.\n");
    // The saved turnIdx of 0 means one turn taken, so the line says 1 where a new story says 0.
    EXPECT_EQ(story.Continue(), "1 turns so far.\n");
}

} // namespace

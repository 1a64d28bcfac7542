#include "app/ParluneApp.h"
#include "app/scenes/SceneContext.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;

constexpr const char* CHARACTER = "Mira Sollen"; // the front card of a first deck

// A way through Mira's first chapter: the answers taken where they are offered (else the first free one), and
// the lines her goodbye must and must not hold on that way.
struct Route {
    const char* Picture;
    std::vector<std::string> Answers;
    std::vector<std::string> Closing;
    std::string NotShown;
};
// A route is named by its picture in the test's output.
void PrintTo(const Route& route, std::ostream* out) {
    *out << route.Picture;
}

// The answers of a chapter last to its end: a warm player who names the meteor after the telescope is sent her
// photo as she says goodbye, a cold one gets a cooler goodbye and no photo. With PARLUNE_SCREENSHOT_DIR set, the
// two ends are kept there as pictures: the game starts again with a window and the chat is opened, as it was
// saved.
class StoryBranchEndToEndTest : public Testing::AppHarness, public ::testing::WithParamInterface<Route> {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true; // played without a window, which is many times faster; the picture comes after
        ASSERT_TRUE(Boot());
        SavePlayerName("Robin");
        SaveGreetingTaken();
        ASSERT_TRUE(FramesUntilTheMainSceneStarts());
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Select; }));
        Frames(5);
        npc = Character(CHARACTER);
        ASSERT_NE(npc, nullptr);
        ASSERT_TRUE(Drag("ActiveCard", {500.0f, 0.0f}));
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Match; }));
        ASSERT_TRUE(Tap("BtnMatch"));
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Chat; }));
    }

    // The last `count` rows of the chat history, oldest first.
    static std::vector<std::string> LastRows(size_t count) {
        const auto& rows = FindNamed("ChatHistory")->GetComponent<Parlune::Chat::ParluneChatAdapter>()->Data();
        std::vector<std::string> last;
        for (size_t i = rows.size() > count ? rows.size() - count : 0; i < rows.size(); ++i) {
            last.push_back(rows[i].RawString);
        }
        return last;
    }

    std::shared_ptr<Parlune::Npc::NpcModel> npc;
};

TEST_P(StoryBranchEndToEndTest, TheChapterEndsTheWayTheAnswersLedIt) {
    const Route& route = GetParam();
    ASSERT_TRUE(AnswerUntil([this] { return !npc->IsOnline(); }, route.Answers));
    Frames(30); // the list's scroll to its last row settles

    const std::vector<std::string> last = LastRows(8);
    std::string shown;
    for (const std::string& row : last) {
        shown += row;
    }
    for (const std::string& line : route.Closing) {
        EXPECT_NE(shown.find(line), std::string::npos) << line << " is not in the end:\n" << shown;
    }
    EXPECT_EQ(shown.find(route.NotShown), std::string::npos) << route.NotShown << " is in the end:\n" << shown;

    options.Headless = false;
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Select; }));
    Frames(5);
    ASSERT_TRUE(Tap("BtnChat"));
    ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::MatchList; }));
    const auto* list = FindNamed("ActiveChatList")->GetComponent<Lists::RecyclingList>();
    ASSERT_EQ(list->VisibleCells().size(), 1u) << "her chat is not in the list";
    ASSERT_TRUE(TapOn(*list->VisibleCells().front().second));
    ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Chat; }));
    Frames(30);
    EXPECT_EQ(LastRows(8), last) << "the chat reopened with another end";
    ASSERT_TRUE(ShootAndKeep(route.Picture).Loaded());
}

INSTANTIATE_TEST_SUITE_P(Routes, StoryBranchEndToEndTest,
                         ::testing::Values(Route{"story-branch-a.png",
                                                 {"That sounds magical. Tell me everything.",
                                                  "Call it Dorothea's Cousin.", "Can I message you tomorrow?"},
                                                 {"cousin", "&ShowImage MIRA-SOLLEN-01", "head full of stars"},
                                                 "Talk later, maybe"},
                                           Route{"story-branch-b.png",
                                                 {"Minus four? Go inside, you lunatic.",
                                                  "Is the hot chocolate a lie, then?"},
                                                 {"Frozen Fingers was the best", "Talk later, maybe"},
                                                 "&ShowImage MIRA-SOLLEN-01"}),
                         [](const ::testing::TestParamInfo<Route>& info) { return info.index == 0 ? "Warm" : "Cold"; });

} // namespace

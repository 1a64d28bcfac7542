/*
 * Plays a returning player's matches through the assembled game, from the swipe deck to the match
 * screen, the match list and the profile. A test boots to the deck, changes the game by a drag, a
 * tap or a direct call on the character set, lets frames run, and then reads back what the screens
 * show. Objects are looked up by name at the moment of the check, so the names and paths here must
 * follow the scene. The screen manager, the character set and the game clock carry the state from
 * one step to the next, so the steps of a test can't be reordered freely.
 */
#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "characters/cards/NpcTag.h"
#include "characters/secret/SecretNpcSet.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::TimeSpan;
using Parlune::Npc::NpcModel;
using Parlune::Npc::NpcSet;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Timers::TimeManager;

// The assembled game of a returning player, for the screens of the player's matches.
class MatchScreensScreenTest : public Testing::AppHarness {
protected:
    // The chain stops at the first step that fails and reports it as false, so callers wrap it in
    // ASSERT_TRUE. The clock is waited for as well as the deck, because a test may set times
    // relative to TimeManager::GetDateTime.
    bool BootOnTheDeck() {
        return BootReturningPlayer("Robin") && FramesUntil([] { return TimeManager::IsInitialized(); }) &&
               FramesUntil([] { return Current() == GameScreenId::Select; });
    }
    // Gives Undefined while there is no manager, so it can be polled from the first frame of a
    // wait.
    static GameScreenId Current() {
        const ScreenManager* manager = ScreenManager::Instance();
        return manager != nullptr ? manager->CurrentScreenId() : GameScreenId::Undefined;
    }
    // Dereferences both lookups, so it may be called only once the scene with "NpcSet" is up.
    static NpcSet& Set() { return *FindNamed("NpcSet")->GetComponent<NpcSet>(); }
    // Looks only among the unanswered characters, so take the reference before the character is
    // matched and keep it. An unknown name throws, which fails the test at once.
    static NpcModel& Roster(const std::string& name) {
        for (const auto& record : Set().ActiveNpc()) { // the deck: every character not yet answered
            if (record->NpcName() == name) {
                return *record;
            }
        }
        throw std::out_of_range("no " + name);
    }
    // A descendant of a screen by its path under the screen's object ("MatchScreen", "MatchListScreen", ...).
    static Engine::GameObject* Under(const std::string& screen, const std::string& path) {
        Engine::GameObject* root = FindNamed(screen);
        return root != nullptr ? root->Find(path) : nullptr;
    }
    // False stands for an object that isn't there as well as for one hidden by itself or by a
    // parent.
    static bool Active(const std::string& screen, const std::string& path) {
        const Engine::GameObject* object = Under(screen, path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    static std::string TextAt(const std::string& screen, const std::string& path) {
        const Engine::GameObject* object = Under(screen, path);
        const Ui::Text* text = object != nullptr ? object->GetComponent<Ui::Text>() : nullptr;
        return text != nullptr ? text->PlainText() : "<none>";
    }
    // The texts of the named child (where it shows) in each cell in view of a list, in data order: as the player
    // reads them, or `raw` with their tags.
    static std::vector<std::string> CellTexts(const std::string& list, const std::string& child, bool raw = false) {
        std::vector<std::string> texts;
        const Engine::GameObject* root = FindNamed(list);
        const auto* recycler = root != nullptr ? root->GetComponent<Lists::RecyclingList>() : nullptr;
        // The decltype only names the container's type and evaluates nothing, so a null recycler
        // is not touched: an absent list simply yields no cells.
        for (const auto& [index, cell] :
             recycler != nullptr ? recycler->VisibleCells() : decltype(recycler->VisibleCells()){}) {
            // A cell whose child is absent or hidden adds nothing, so the result can be shorter
            // than the list and its positions are not cell numbers. With Tobin offline and Perla
            // online, "TxtOfflineClock" gives one text for two cells.
            if (const Engine::GameObject* found = Find(*cell, child); found != nullptr && found->ActiveInHierarchy()) {
                const Ui::Text& text = *found->GetComponent<Ui::Text>();
                texts.push_back(raw ? text.GetText() : text.PlainText());
            }
        }
        return texts;
    }
    // Whether the named child shows, in each cell in view of a list, in data order.
    static std::vector<bool> CellsShowing(const std::string& list, const std::string& child) {
        std::vector<bool> shown;
        const Engine::GameObject* root = FindNamed(list);
        const auto* recycler = root != nullptr ? root->GetComponent<Lists::RecyclingList>() : nullptr;
        for (const auto& [index, cell] :
             recycler != nullptr ? recycler->VisibleCells() : decltype(recycler->VisibleCells()){}) {
            const Engine::GameObject* found = Find(*cell, child);
            // Adds one entry for each cell in view, shown or not, so that positions do match the
            // cells here: {false, true} means the second cell alone shows the child.
            shown.push_back(found != nullptr && found->ActiveInHierarchy());
        }
        return shown;
    }
    // Searches depth first by bare name: a child is tested, then everything below it, then its
    // next sibling. The first match wins, and the root itself is not tested.
    static const Engine::GameObject* Find(const Engine::GameObject& root, const std::string& name) {
        for (size_t i = 0; i < root.ChildCount(); ++i) {
            const Engine::GameObject& child = root.Child(i);
            if (child.Name() == name) {
                return &child;
            }
            if (const Engine::GameObject* found = Find(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(MatchScreensScreenTest, ADragMatchesMiraWhoseScreenOpensHerChatAndTheBarShowsHerInTheList) {
    // Set ahead of the boot. No picture is taken in this test, unlike the next one.
    options.Headless = true;
    ASSERT_TRUE(BootOnTheDeck());
    // A drag of 500 to the right with no vertical part is the player's yes to the top card.
    ASSERT_TRUE(Drag("ActiveCard", {500.0f, 0.0f}));
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 120));
    EXPECT_FALSE(Active("MatchScreen", "BtnClose")) << "the very first match has no way back to the deck";
    EXPECT_EQ(TextAt("MatchScreen", "TxtMatchTitle"), "It's a match!");

    ASSERT_TRUE(Tap("BtnMatch"));
    // The tap needs frames to take effect before the current screen is read.
    Frames(2);
    EXPECT_EQ(Current(), GameScreenId::Chat);

    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    Frames(2);
    ASSERT_TRUE(Tap("BtnChat"));
    Frames(2);
    EXPECT_EQ(Current(), GameScreenId::MatchList);
    // Her chat has begun, so she is no longer a new match but an active chat.
    EXPECT_EQ(CellTexts("ActiveChatList", "TxtName"), std::vector<std::string>{"Mira Sollen"});
    EXPECT_TRUE(CellTexts("NewChatList", "TxtName").empty());
    EXPECT_FALSE(Active("MatchListScreen", "MatchListContent/NoActiveChats"));
}

// Builds three matches in a known state, then checks the list cell by cell and the profile of the
// last match. The expected texts follow from the values set here, so the two must change together.
TEST_F(MatchScreensScreenTest, TheMatchScreenTheListAndTheProfileAsAPlayerSeesThem) {
    ASSERT_TRUE(BootOnTheDeck());
    // Mira is the new match; Tobin and Perla have chats: Tobin is away for two hours, Perla wrote last.
    Set().AddToMatchList(Roster("Mira Sollen"), false);
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 120));
    // The avatar arrives some frames after the screen opens, so the picture has to wait until the
    // sprite is set.
    ASSERT_TRUE(FramesUntil([] {
        const Engine::GameObject* image = Under("MatchScreen", "MatchCard/ImgMatch");
        return image != nullptr && image->GetComponent<Ui::Image>()->Sprite() != nullptr;
    })) << "the card avatar never came";
    Frames(50); // the first hearts are on their way
    const Testing::Picture match = ShootAndKeep("match.png");
    ASSERT_TRUE(match.Loaded());
    EXPECT_TRUE(Active("MatchScreen", "BtnMatch"));
    EXPECT_FALSE(Active("MatchScreen", "BtnClose"));

    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    NpcModel& tobin = Roster("Tobin Ashgrove");
    NpcModel& perla = Roster("Perla Quenby");
    // The order counts: Perla is added last, which makes her the selected character when the
    // profile opens at the end.
    for (NpcModel* record : {&tobin, &perla}) {
        Set().AddToMatchList(*record, false);
        // No longer being new moves the two to the active chats, while Mira stays among the new
        // ones.
        record->SetIsNew(false);
    }
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 120)); // their match screens too
    tobin.SetIsOnline(false);
    // The extra 31 minutes are used up by the AdvanceGameTime call below: 2:31 minus 0:31 leaves
    // the "02:00:00" expected on Tobin's clock.
    tobin.SetBackToOnlineTime(TimeManager::GetDateTime() + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(31));
    // The phrases are stored with the speaker's name in front; the list is expected to drop it.
    tobin.SetLastPhrase("Tobin: Back after my shift, promise");
    tobin.SetHasNewMessages(false);
    perla.SetIsOnline(true);
    perla.SetRelation(13);
    perla.SetLastPhrase("Perla: That was the best evening in ages :emo_heart:");
    perla.SetHasNewMessages(true);

    // Half an hour on, a secret admirer is on offer when the list opens.
    ASSERT_TRUE(AdvanceGameTime(TimeSpan::FromMinutes(31)));
    ScreenManager::Instance()->ShowScreen(GameScreenId::MatchList);
    Frames(3);
    ASSERT_EQ(Current(), GameScreenId::MatchList);
    ASSERT_NE(Parlune::Npc::SecretNpcSet::SharedFirstSecretNpc(), nullptr);
    // The new matches break the name over two lines, while the active chats keep it on one. The
    // admirer's cell shows "TxtSecret" in place of a name, so each of these calls finds a single
    // text.
    EXPECT_EQ(CellTexts("NewChatList", "TxtName"), std::vector<std::string>{"Mira\nSollen"});
    EXPECT_EQ(CellTexts("NewChatList", "TxtSecret"), std::vector<std::string>{"Secret\nadmirer"});
    // Equals 24 hours less the 31 minutes the clock was moved: 24:00 - 0:31 = 23:29.
    EXPECT_EQ(CellTexts("NewChatList", "TxtTime"), std::vector<std::string>{"23:29:00"});
    EXPECT_EQ(CellTexts("ActiveChatList", "TxtName"), (std::vector<std::string>{"Tobin Ashgrove", "Perla Quenby"}));
    EXPECT_EQ(CellTexts("ActiveChatList", "TxtOfflineClock"), std::vector<std::string>{"02:00:00"});
    EXPECT_EQ(CellTexts("ActiveChatList", "TxtOnline"), std::vector<std::string>{"Online"});
    // Read with tags, because the smiley is looked for by its name inside the markup.
    const std::vector<std::string> lines = CellTexts("ActiveChatList", "TxtLastPhrase", true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Back after my shift, promise");
    // With a start position of 0, rfind can match only at the beginning, so this tests the prefix
    // and leaves the smiley's markup to the next check.
    EXPECT_EQ(lines[1].rfind("That was the best evening in ages", 0), 0u);
    EXPECT_NE(lines[1].find("emo_heart"), std::string::npos) << "the smiley shows in the line";
    // In data order Tobin comes first with nothing new, then Perla with unread messages.
    EXPECT_EQ(CellsShowing("ActiveChatList", "NotifyRoot"), (std::vector<bool>{false, true}));
    EXPECT_FALSE(Active("MatchListScreen", "MatchListContent/NoActiveChats"));
    const Testing::Picture list = ShootAndKeep("match-list.png");
    ASSERT_TRUE(list.Loaded());

    // Perla, the newest match, was selected by her match screen.
    ScreenManager::Instance()->ShowOverlayScreen(GameScreenId::NpcProfile);
    // The profile loads its portrait separately from the match card, so it gets a wait of its own
    // before the picture.
    ASSERT_TRUE(FramesUntil([] {
        const Engine::GameObject* image = Under("NpcProfileScreen", "ProfileCard/ImgNpc");
        return image != nullptr && image->GetComponent<Ui::Image>()->Sprite() != nullptr;
    }));
    EXPECT_EQ(TextAt("NpcProfileScreen", "ProfileCard/TxtNpcName"), "Perla Quenby, 34");
    EXPECT_EQ(TextAt("NpcProfileScreen", "ProfileCard/HashTags/HashTag0/TxtHashTag"), "Sourdough");
    // Tags are numbered from 0, so this is the third one.
    EXPECT_TRUE(Active("NpcProfileScreen", "ProfileCard/HashTags/HashTag2"));
    EXPECT_EQ(TextAt("NpcProfileScreen", "TxtNpcDescription").rfind("I run a small bakery", 0), 0u);
    const Testing::Picture profile = ShootAndKeep("profile.png");
    ASSERT_TRUE(profile.Loaded());
}

} // namespace

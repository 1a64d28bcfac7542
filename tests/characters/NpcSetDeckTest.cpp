/*
 * Checks how the character set deals its deck, what swipes and unmatches do to a character, and
 * how a save is merged into a changed roster. Cards are dealt in passes: when the swipes have used
 * one up, the next is built in roster order without those matched or denied. A second Launch over
 * the same folder acts as a restart. Fresh deletes that folder, so it separates independent cases
 * and must not stand between a save and the launch that reads it.
 */
#include "NpcSetTestScene.h"
#include "foundation/save/SaveManager.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

namespace {

using namespace NpcSetTesting;
using Engine::LogLevel;
using Parlune::Types::LikeStatus;
using Names = std::vector<std::string>;

// Five characters, of whom four are dealt, because Sia is secret.
const std::vector<Character> FOUR = {{"Ana", 1}, {"Bea", 2}, {"Sia", 3, true, true}, {"Cid", 4}, {"Dee", 5}};

class NpcSetDeckTest : public NpcSetScene {};

// The card on the front counts as shown before any swipe, hence the single 1 in UniqueShown. The
// profile count covers the deck of 4, while the secret set is initialized with the full roster of
// 5.
TEST_F(NpcSetDeckTest, FirstStartDealsTheRosterInOrderWithTheFirstPhotosOpen) {
    Launch(FOUR);
    EXPECT_EQ(DeckNames(), (Names{"Ana", "Bea", "Cid", "Dee"})); // the admirer is never dealt
    EXPECT_EQ(activeCard->NpcName(), "Ana");
    EXPECT_EQ(backgroundCard->NpcName(), "Bea");
    EXPECT_EQ(spy.UniqueShown, std::vector<int>{1});
    EXPECT_EQ(spy.ProfileCounts, std::vector<int>{4});
    EXPECT_EQ(secretSet.Calls, (Names{"Initialize 5", "RemoveMatchedOrDenied"}));
    for (const auto& record : allNpc->NpcModels()) {
        const auto& photos = *record->Photos();
        EXPECT_TRUE(photos[0].IsAvailiable() && photos[0].IsUnlocked()) << record->NpcName();
        EXPECT_FALSE(photos[1].IsAvailiable() || photos[1].IsUnlocked()) << record->NpcName();
    }
}

// After two nopes Cid is in front, so the restart turns the roster to begin there: Cid, Dee, Ana,
// Bea. When Cid has left the roster there is no card to resume at, and dealing begins at the top.
TEST_F(NpcSetDeckTest, ARestartResumesAtTheCardLastShown) {
    struct Case {
        const char* Label;
        int Nopes; // before the restart
        std::vector<Character> RosterAfter;
        Names Deck;
        std::vector<int> UniqueShownAfter;
    };
    const std::vector<Character> withoutCid = {{"Ana", 1}, {"Bea", 2}, {"Dee", 5}};
    for (const Case& c : {
             Case{"nothing swiped", 0, FOUR, {"Ana", "Bea", "Cid", "Dee"}, {}},
             Case{"third card on the front", 2, FOUR, {"Cid", "Dee", "Ana", "Bea"}, {}},
             Case{"last shown left the roster", 2, withoutCid, {"Ana", "Bea", "Dee"}, {}},
         }) {
        SCOPED_TRACE(c.Label);
        Fresh();
        Launch(FOUR);
        for (int i = 0; i < c.Nopes; ++i) {
            // Noped cards stay in the list until the pass ends, so index i is the card on the
            // front at each turn.
            Like(DeckNames()[static_cast<size_t>(i)], false);
        }
        const int shownBefore = set->UniqueNpcShown();
        Parlune::Core::SaveManager::SaveAllStatic(); // the game is paused and left
        Launch(c.RosterAfter);
        EXPECT_EQ(DeckNames(), c.Deck);
        EXPECT_EQ(activeCard->NpcName(), c.Deck.front());
        EXPECT_EQ(spy.UniqueShown, c.UniqueShownAfter); // a card shown before is not counted again
        EXPECT_EQ(set->UniqueNpcShown(), shownBefore);
    }
}

// A like matches a matchable character even after a nope. One who is not matchable is denied after
// two swipes of the same kind, while one of each leaves the character in the deck. The status
// follows the last swipe, so liked then noped ends as Disliked.
TEST_F(NpcSetDeckTest, LikesAndNopesMatchOrDenyAndTheNextPassLeavesThemOut) {
    struct Case {
        const char* Label;
        bool Matchable;
        std::vector<bool> Swipes; // true: like
        bool Matched;
        bool Denied;
        LikeStatus Status;
        Names NextPass;
    };
    for (const Case& c : {
             Case{"matchable, noped then liked", true, {false, true}, true, false, LikeStatus::Liked, {"Bea"}},
             Case{"unmatchable, liked twice", false, {true, true}, false, true, LikeStatus::Liked, {"Bea"}},
             Case{"unmatchable, noped twice", false, {false, false}, false, true, LikeStatus::Disliked, {"Bea"}},
             Case{"unmatchable, liked then noped",
                  false,
                  {true, false},
                  false,
                  false,
                  LikeStatus::Disliked,
                  {"Ana", "Bea"}},
             Case{"unmatchable, noped then liked",
                  false,
                  {false, true},
                  false,
                  false,
                  LikeStatus::Liked,
                  {"Ana", "Bea"}},
         }) {
        SCOPED_TRACE(c.Label);
        Fresh();
        Launch({{"Ana", 1, c.Matchable}, {"Bea", 2}});
        // Ana is swiped twice without touching Bea's card; both swipes still count towards the end
        // of the pass.
        for (bool like : c.Swipes) {
            Like("Ana", like);
        }
        const NpcModel& ana = Record("Ana");
        EXPECT_EQ(ana.IsMatch(), c.Matched);
        EXPECT_EQ(ana.IsDenied(), c.Denied);
        EXPECT_EQ(ana.LikeStatus(), c.Status);
        EXPECT_EQ(spy.Matches, c.Matched ? Names{"Ana"} : Names{});
        EXPECT_EQ(spy.InputBlocks, c.Matched ? std::vector<bool>{true} : std::vector<bool>{});
        // Two swipes end the pass of two cards: the next one is dealt in roster order.
        EXPECT_EQ(DeckNames(), c.NextPass);
        // Every swipe is saved.
        Launch({{"Ana", 1, c.Matchable}, {"Bea", 2}});
        EXPECT_EQ(Record("Ana").IsDenied(), c.Denied);
        EXPECT_EQ(Record("Ana").LikeStatus(), c.Status);
    }
}

// The outcome depends on the new and secret flags. A new match goes to the end of the deck, so
// Bea, Cid becomes Bea, Cid, Ana. A chatted one is denied and stays out. A new secret one returns
// to the secret set with its status back at Default.
TEST_F(NpcSetDeckTest, AnUnmatchPutsANewMatchBackAndDeniesAChattedOne) {
    struct Case {
        const char* Label;
        bool Secret;
        bool Chatted;
        bool Denied;
        LikeStatus Status;
        Names Deck;
        Names SecretCalls;
    };
    for (const Case& c : {
             Case{"new match", false, false, false, LikeStatus::Disliked, {"Bea", "Cid", "Ana"}, {}},
             Case{"chatted match", false, true, true, LikeStatus::Disliked, {"Bea", "Cid"}, {}},
             Case{"new secret match", true, false, false, LikeStatus::Default, {"Bea", "Cid"}, {"AddAndSort Ana"}},
         }) {
        SCOPED_TRACE(c.Label);
        Fresh();
        Launch({{"Ana", 1, true, c.Secret}, {"Bea", 2}, {"Cid", 3}});
        if (c.Secret) {
            // Must follow Launch, since the pointer refers to a record that Launch creates.
            secretSet.Offered = &Record("Ana");
            set->OnSecretNpcRequest();
        } else {
            Like("Ana", true);
        }
        Like("Bea", false);
        Like("Cid", false); // the pass ends: the next one holds Bea and Cid
        Record("Ana").SetIsNew(!c.Chatted);
        ASSERT_TRUE(matched->Contains(Record("Ana")));
        // Drops the calls from start-up, the match and earlier cases, so that only those of the
        // unmatch are compared.
        secretSet.Calls.clear();

        Parlune::Npc::NpcData view("AnyView"); // callers hand in any view of the character
        view.FillData(Record("Ana"));
        Raise<Parlune::Types::IUnmatchRequestConfirmedListener>(
            [&](auto& listener) { listener.OnUnmatchRequestConfirmed(view); });
        const NpcModel& ana = Record("Ana");
        EXPECT_FALSE(ana.IsMatch());
        EXPECT_FALSE(matched->Contains(ana));
        EXPECT_EQ(ana.IsDenied(), c.Denied);
        EXPECT_EQ(ana.LikeStatus(), c.Status);
        EXPECT_EQ(DeckNames(), c.Deck);
        EXPECT_EQ(spy.ProfileCounts.back(), static_cast<int>(c.Deck.size()));
        EXPECT_EQ(secretSet.Calls, c.SecretCalls);
        EXPECT_EQ(spy.Unmatches, Names{"Ana"});
    }
}

// One like uses up the pass and leaves nobody to deal, so the count goes from 1 to 0. The unmatch
// then fills the front card without a further swipe or tick, and that card must refer to the
// roster's own record, not to a copy.
TEST_F(NpcSetDeckTest, AnEmptyDeckAnnouncesZeroAndAReAddDealsAtOnce) {
    Launch({{"Ana", 1}});
    Like("Ana", true);
    EXPECT_TRUE(DeckNames().empty());
    EXPECT_EQ(spy.ProfileCounts, (std::vector<int>{1, 0}));
    EXPECT_EQ(secretSet.Calls.back(), "SetNextTime"); // the first match of all starts the admirers' wait

    set->UnmatchNpc(Record("Ana"));
    EXPECT_EQ(DeckNames(), Names{"Ana"});
    EXPECT_EQ(spy.ProfileCounts.back(), 1);
    EXPECT_EQ(activeCard->Model().get(), &Record("Ana"));
}

// Zed is made but not added to the roster, so the three calls with that record give one warning
// each, and the missing admirer gives the fourth. The absent save file shows that neither the
// launch nor these calls wrote anything.
TEST_F(NpcSetDeckTest, ARequestOrSwipeThatFindsNoCharacterChangesNothing) {
    Launch({{"Ana", 1}, {"Bea", 2}});
    auto stranger = MakeRecord({"Zed", 99});
    Engine::LogCapture log;
    set->OnLike(*stranger, true);
    set->OnLike(*stranger, false);
    set->UnmatchNpc(*stranger);
    set->OnSecretNpcRequest(); // no admirer on offer
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    EXPECT_EQ(allNpc->NpcModels().size(), 2u);
    EXPECT_EQ(DeckNames(), (Names{"Ana", "Bea"}));
    EXPECT_EQ(activeCard->NpcName(), "Ana");
    EXPECT_TRUE(spy.Matches.empty());
    EXPECT_TRUE(spy.Unmatches.empty());
    EXPECT_FALSE(Parlune::Core::SaveManager::FileExists("NpcSet.sav"));
}

// The first holder keeps the id and the later one gets a new one, here one above the highest in
// use: 12 + 1 = 13. The expected errors are set up before Launch because they are logged during
// start-up.
TEST_F(NpcSetDeckTest, ADuplicatedIdIsRepairedInPlace) {
    Testing::ExpectedErrors expected({"Duplicated Id 5 at Bea. Same id has Ana", "Generated new id: 13"});
    Engine::LogCapture log;
    Launch({{"Ana", 5}, {"Bea", 5}, {"Cid", 12}});
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(Record("Bea").Id(), 13);
    EXPECT_EQ(allNpc->NpcModels()[1]->NpcName(), "Bea");
    Like("Bea", false); // found under its new id
    EXPECT_EQ(Record("Bea").LikeStatus(), LikeStatus::Disliked);
    // A swipe that still went by id 5 would have reached Ana, so her status is checked too.
    EXPECT_EQ(Record("Ana").LikeStatus(), LikeStatus::Default);
}

// Stored entries carry no ids and sit at other positions than in the roster, so they can only be
// paired by name. Each one has a gap or a leftover that loading has to settle.
TEST_F(NpcSetDeckTest, TheSaveIsMergedIntoAChangedRoster) {
    using Engine::DateTime;
    using Engine::TimeSpan;
    const DateTime wentOffline = now - TimeSpan::FromHours(2);
    std::vector<NpcModel> stored(5);
    stored[0].SetNpcName("Gone");
    stored[0].SetIsMatch(true);
    stored[1].SetNpcName("Ana"); // matched and new, without a match time
    stored[1].SetIsMatch(true);
    stored[1].SetRelation(6); // and a relation whose highest level was never written
    stored[1].SetPhotos(std::vector<Parlune::Npc::NpcPhoto>{{"00", false, false}, {"01", true, true}});
    stored[1].SetFreePhotos(std::vector<Parlune::Npc::NpcPhoto>{{"FREE-01", true, true}});
    stored[2].SetNpcName("Bea"); // offline without a back-online time
    stored[2].SetIsOnline(false);
    stored[2].SetOfflineTime(wentOffline);
    stored[2].SetStoryProgress(1);
    stored[3].SetNpcName("Cid"); // beyond the chapters the content has now
    stored[3].SetStoryProgress(5);
    stored[3].SetIsOnline(false);
    stored[3].SetBackToOnlineTime(now);
    stored[4].SetNpcName("Dee");
    // Six stored photos meet the two of a character with one chapter. The key xx is not in the
    // roster, so flags that carry over show that photos are paired by position.
    stored[4].SetPhotos(std::vector<Parlune::Npc::NpcPhoto>(6, {"xx", true, true}));
    // Sets up the process and folder as Launch does, so the file lands where the next start looks
    // for it.
    Engine::ProcessState::ResetAll();
    _folder.UseAsDataFolder();
    Parlune::Core::SaveManager::Save("NpcList", stored, "NpcSet.sav");

    Launch({{"Ana", 1}, {"Bea", 2}, {"Cid", 3}, {"Dee", 4, true, false, 1}, {"Eve", 5}});
    const NpcModel& ana = Record("Ana");
    EXPECT_EQ(ana.MaxReachedRelationLevel(), 6);
    // The missing match time becomes the time of loading, which gives the match a full day instead
    // of letting it lapse at once.
    EXPECT_EQ(ana.MatchTime(), now);
    ASSERT_EQ(matched->NpcModels().size(), 1u);
    EXPECT_EQ(matched->NpcModels()[0].get(), &ana);
    const auto& anaPhotos = *ana.Photos(); // by position; the first is opened whatever was stored
    EXPECT_TRUE(anaPhotos[0].IsAvailiable() && anaPhotos[0].IsUnlocked());
    EXPECT_TRUE(anaPhotos[1].IsAvailiable() && anaPhotos[1].IsUnlocked());
    EXPECT_FALSE(anaPhotos[2].IsAvailiable());
    ASSERT_EQ(ana.FreePhotos()->size(), 1u);
    EXPECT_EQ(ana.FreePhotos()->front(), Parlune::Npc::NpcPhoto("FREE-01", true, true));

    // Counted from when she went offline: 10:00 plus 8 hours is 18:00. The scene's six-hour
    // chapter timer plays no part.
    EXPECT_EQ(Record("Bea").BackToOnlineTime(), wentOffline + TimeSpan::FromHours(8));
    // Progress 5 is limited to the three chapters of the roster, which makes the story finished.
    // Cid therefore stays offline although the stored return time is already due.
    EXPECT_EQ(Record("Cid").StoryProgress(), 3);
    EXPECT_TRUE(Record("Cid").AllStoriesFinished());
    ASSERT_EQ(Record("Dee").Photos()->size(), 2u); // the shorter list decides
    EXPECT_TRUE((*Record("Dee").Photos())[1].IsUnlocked());
    EXPECT_TRUE((*Record("Eve").Photos())[0].IsUnlocked()); // new in the roster: fresh, first photo open
    EXPECT_TRUE(Record("Eve").IsOnline() && Record("Eve").IsNew());
    // Being offline does not keep Bea or Cid out of the deck; Ana is missing because she is
    // matched.
    EXPECT_EQ(DeckNames(), (Names{"Bea", "Cid", "Dee", "Eve"}));

    // Bea comes back 8 hours after she went offline, not a second before; finished Cid never does.
    now = wentOffline + TimeSpan::FromHours(8) - TimeSpan::FromSeconds(1);
    Tick();
    EXPECT_FALSE(Record("Bea").IsOnline());
    now += TimeSpan::FromSeconds(1);
    Tick();
    EXPECT_TRUE(Record("Bea").IsOnline());
    EXPECT_FALSE(Record("Cid").IsOnline());

    set->Save(); // the character who left the roster is gone from the save
    const auto saved = Parlune::Data::NpcListData::Load("NpcSet.sav");
    ASSERT_TRUE(saved.has_value());
    // The stored list also had five entries, so the name of the first one is what tells the two
    // apart.
    ASSERT_EQ(saved->size(), 5u);
    EXPECT_EQ(saved->front().NpcName(), "Ana");
}

} // namespace

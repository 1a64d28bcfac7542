/*
 * Checks the character record on its own, the holder and lists that refer to it, and what of it
 * survives saving. Records are owned by shared pointers, and holders and lists pass on the same
 * object, so a change made through one is seen through the others and membership goes by identity,
 * not by name or id. Saving keeps the play state, while the profile is left for the remote
 * configuration to fill again. No scene or frames are needed; only the two save tests touch the
 * disk, in a folder of their own.
 */
#include "characters/GradientData.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "foundation/save/SaveManager.h"
#include "foundation/types/NotificationData.h"
#include "tests/common/TestFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Parlune::Data::NpcListData;
using Parlune::Npc::NpcData;
using Parlune::Npc::NpcModel;
using Parlune::Npc::NpcPhoto;

// Makes records with a shared owner, because holders and lists recover that owner even when given
// a plain reference.
std::shared_ptr<NpcModel> Npc(const char* name, int id = 0) {
    auto npc = std::make_shared<NpcModel>();
    npc->SetNpcName(name);
    npc->SetId(id);
    return npc;
}

TEST(NpcRecordTest, ANewRecordIsOnlineAndNewWithNothingElseSet) {
    NpcModel npc;
    EXPECT_TRUE(npc.IsOnline());
    EXPECT_TRUE(npc.IsNew());
    EXPECT_FALSE(npc.IsMatch());
    EXPECT_EQ(npc.Relation(), 0);
    EXPECT_EQ(npc.StoryProgress(), 0);
    EXPECT_EQ(npc.LikeStatus(), Parlune::Types::LikeStatus::Default);
    EXPECT_EQ(npc.NotifyOnOnline(), Parlune::Types::NotifyOnlineStatus::Unknown);
    // A time that was never set has zero ticks, so zero is the mark for "not set".
    EXPECT_EQ(npc.OfflineTime().Ticks(), 0);
    EXPECT_EQ(npc.BackToOnlineTime().Ticks(), 0);
    EXPECT_EQ(npc.WantToKeepChatTime().Ticks(), 0);
    EXPECT_EQ(npc.MatchTime().Ticks(), 0);
    // A new record has no photo lists at all, which differs from having empty ones. Callers must
    // check before dereferencing.
    EXPECT_FALSE(npc.Photos().has_value());
    EXPECT_FALSE(npc.FreePhotos().has_value());
    EXPECT_TRUE(npc.Chapters().empty());
    EXPECT_EQ(npc.MaxNewMatchTime(), 86400);
    EXPECT_EQ(npc.NpcColor(), Parlune::Npc::NpcColorSet{});
    EXPECT_EQ(npc.NpcColor().ColorA, Ui::Color(1, 1, 1, 1));
}

TEST(NpcRecordTest, PhotoAddressesFindOrAddTheirRecordInTheRightList) {
    NpcModel npc;
    npc.SetNpcName("Anna Lee");
    npc.SetPhotos(std::vector<NpcPhoto>{{"00", true, true}, {"01", false, false}, {"02", false, false}});
    npc.SetFreePhotos(std::vector<NpcPhoto>{});

    // The name and its dash are stripped from the address, and the rest is the key. The returned
    // reference points into the list, so a later call that adds a record may leave it dangling.
    NpcPhoto& chapterPhoto = npc.GetPhotoWithName("ANNA-LEE-01");
    chapterPhoto.SetIsUnlocked(true);
    EXPECT_TRUE((*npc.Photos())[1].IsUnlocked()) << "the list hands out the record itself";
    EXPECT_EQ(npc.Photos()->size(), 3u);

    // The marker FREE sends this to the free list and stays part of the key. That keeps it apart
    // from chapter photo 02, which carries the same number.
    NpcPhoto& added = npc.GetPhotoWithName("ANNA-LEE-FREE-02");
    EXPECT_EQ(added.Key(), "FREE-02");
    EXPECT_TRUE(added.IsAvailiable());
    EXPECT_FALSE(added.IsUnlocked());
    ASSERT_EQ(npc.FreePhotos()->size(), 1u);
    npc.GetPhotoWithName("ANNA-LEE-FREE-02");
    EXPECT_EQ(npc.FreePhotos()->size(), 1u) << "a second call finds the record it added";

    // The marker is found in any letter case, but keys compare exactly.
    npc.GetPhotoWithName("Anna-Lee-Free-02");
    // "Free-02" differs from the stored "FREE-02", so a second record is added, while the chapter
    // list keeps its three.
    EXPECT_EQ(npc.FreePhotos()->size(), 2u);
    EXPECT_EQ((*npc.FreePhotos())[1].Key(), "Free-02");
    EXPECT_EQ(npc.Photos()->size(), 3u);

    // No chapter photo has key 07 yet, so one is appended and the list grows from 3 to 4.
    npc.GetPhotoWithName("ANNA-LEE-07");
    EXPECT_EQ(npc.Photos()->size(), 4u);
    EXPECT_EQ(npc.Photos()->back(), NpcPhoto("07", false, true));
}

TEST(NpcRecordTest, APhotoOfACharacterWithoutListsGetsAList) {
    NpcModel npc;
    npc.SetNpcName("Mira");
    // Only the list that is needed comes into being: the marker, here without a dash after it,
    // creates the free list and leaves the chapter list absent.
    EXPECT_EQ(npc.GetPhotoWithName("MIRA-free1").Key(), "free1");
    ASSERT_TRUE(npc.FreePhotos().has_value());
    EXPECT_FALSE(npc.Photos().has_value());
}

TEST(NpcRecordTest, HolderForwardsToTheRecordItWrapsAndAnnouncesEveryFill) {
    NpcData selected("Selected Npc");
    // An empty holder has no record to forward to and throws instead of returning a default, so it
    // must be filled before use.
    EXPECT_THROW(selected.NpcName(), std::logic_error);

    auto anna = Npc("Anna");
    // Two empty assets are enough, as only the number of chapters counts. Progress 2 of 2 is
    // finished, 1 is not, and 5 still counts as finished.
    anna->SetChapters({std::make_shared<Assets::TextAsset>(), std::make_shared<Assets::TextAsset>()});
    anna->SetStoryProgress(2);

    std::vector<std::string> filled;
    const auto id = selected.OnDataFilled.Subscribe([&](NpcModel& npc) { filled.push_back(npc.NpcName()); });
    selected.FillData(*anna);
    // Filling with the record already held is announced again, so listeners must cope with
    // repeats.
    selected.FillData(*anna);
    EXPECT_EQ(filled, (std::vector<std::string>{"Anna", "Anna"}));
    EXPECT_EQ(selected.Model(), anna);
    EXPECT_TRUE(selected.AllStoriesFinished());
    // Changed on the record, not through the holder: the holder keeps no copy and sees the new
    // progress at once.
    anna->SetStoryProgress(1);
    EXPECT_FALSE(selected.AllStoriesFinished());
    anna->SetStoryProgress(5);
    EXPECT_TRUE(selected.AllStoriesFinished()) << "a progress beyond the content counts as finished";

    NpcData front;
    front.FillData(selected);
    EXPECT_EQ(front.Model(), anna) << "a holder passes on its record, not itself";
    selected.OnDataFilled.Unsubscribe(id);

    // A record on the stack has no shared owner, so a holder cannot keep it alive and refuses it.
    NpcModel onTheStack;
    EXPECT_THROW(front.FillData(onTheStack), std::invalid_argument);
}

TEST(NpcRecordTest, ListsCompareByIdentityAndSortStably) {
    NpcListData list;
    int updates = 0;
    list.OnCharacterListUpdated.Subscribe([&] { ++updates; });
    auto a = Npc("A", 3), b = Npc("B", 1), c = Npc("C", 3), d = Npc("D", 2);
    for (const auto& npc : {a, b, c, d}) {
        list.Add(npc);
    }
    EXPECT_EQ(updates, 4);

    // Ids 3, 1, 3, 2 sort to B, D, A, C: A and C tie at 3 and keep the order in which they were
    // added. Sorting raises no update, as the count of 5 further down shows.
    list.SortById();
    std::vector<std::string> order;
    for (const auto& npc : list.NpcModels()) {
        order.push_back(npc->NpcName());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"B", "D", "A", "C"}));

    // Same name and id as the first record but another object, so the list neither contains nor
    // removes it.
    auto twin = Npc("A", 3);
    EXPECT_FALSE(list.Contains(*twin));
    list.Remove(*twin);
    EXPECT_EQ(list.NpcModels().size(), 4u);
    EXPECT_EQ(updates, 5) << "removing an absent record still announces it";

    NpcData holder;
    holder.FillData(a);
    // A holder counts as the record it wraps, so it can be used to find and remove that record.
    EXPECT_TRUE(list.Contains(holder));
    list.Remove(holder);
    EXPECT_FALSE(list.Contains(*a));

    NpcListData matches;
    // Adding by reference still shares ownership, so the record outlives its removal from the
    // other list.
    matches.Add(*d);
    EXPECT_EQ(matches.NpcModels().front(), d) << "both lists share the record";
    list.Clear();
    EXPECT_TRUE(list.NpcModels().empty());
    // Four additions and two removals make six. Clear adds nothing, so listeners do not hear of
    // it.
    EXPECT_EQ(updates, 6);
}

TEST(NpcRecordTest, RosterSavesThePlayStateAndLoadsItBack) {
    Testing::TestFolder folder("characters");
    folder.UseAsDataFolder();
    // A file that does not exist gives no value, whereas an existing file with other content gives
    // an empty list, as the next test shows.
    EXPECT_FALSE(NpcListData::Load("NpcSet.sav").has_value());

    auto anna = Npc("Anna Lee", 4);
    // The values differ from those of a new record, so a field lost in saving cannot pass by
    // falling back to its default. Online and new are therefore set to false, as both start as
    // true.
    anna->SetRelation(17);
    anna->SetMaxReachedRelationLevel(20);
    anna->SetMatchCount(2);
    anna->SetIsOnline(false);
    anna->SetIsNew(false);
    anna->SetIsMatch(true);
    anna->SetIsChapterInProgress(true);
    anna->SetWasShown(true);
    anna->SetStoryProgress(3);
    anna->SetDatingProgress(1);
    anna->SetOfflineAccelerationCount(2);
    // The colons and the line break must come through the save format unchanged.
    anna->SetLastPhrase("Anna Lee: See you :emo_wink:\n");
    anna->SetOfflineTime(Engine::DateTime(2025, 3, 1, 10, 0, 0));
    anna->SetBackToOnlineTime(Engine::DateTime(2025, 3, 1, 18, 0, 0));
    anna->SetMatchTime(Engine::DateTime(2025, 2, 27));
    anna->SetLikeStatus(Parlune::Types::LikeStatus::Liked);
    anna->SetNotifyOnOnline(Parlune::Types::NotifyOnlineStatus::Rejected);
    anna->SetPhotos(std::vector<NpcPhoto>{{"00", true, true}, {"01", false, true}});
    anna->SetFreePhotos(std::vector<NpcPhoto>{{"free1", true, true}});
    // Profile fields come from remote configuration on every start and are not saved.
    anna->SetDescription("Likes tea");
    anna->SetAge(29);
    anna->SetIsMatchable(true);
    anna->SetHasNewMessages(true);

    NpcListData roster;
    roster.Add(anna);
    roster.Add(Npc("Tobin", 1));
    roster.Save("NpcSet.sav");

    const auto loaded = NpcListData::Load("NpcSet.sav");
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->size(), 2u);
    // Refers into the loaded list, which has to stay alive as long as this is used.
    const NpcModel& back = (*loaded)[0];
    EXPECT_EQ(back.NpcName(), "Anna Lee");
    EXPECT_EQ(back.Relation(), 17);
    EXPECT_EQ(back.MaxReachedRelationLevel(), 20);
    EXPECT_EQ(back.MatchCount(), 2);
    EXPECT_FALSE(back.IsOnline());
    EXPECT_FALSE(back.IsNew());
    EXPECT_TRUE(back.IsMatch());
    EXPECT_TRUE(back.IsChapterInProgress());
    EXPECT_TRUE(back.WasShown());
    EXPECT_EQ(back.StoryProgress(), 3);
    EXPECT_EQ(back.DatingProgress(), 1);
    EXPECT_EQ(back.OfflineAccelerationCount(), 2);
    EXPECT_EQ(back.LastPhrase(), "Anna Lee: See you :emo_wink:\n");
    EXPECT_EQ(back.OfflineTime(), anna->OfflineTime());
    EXPECT_EQ(back.BackToOnlineTime(), anna->BackToOnlineTime());
    // Never set above, so it checks that an unset time comes back as zero.
    EXPECT_EQ(back.WantToKeepChatTime().Ticks(), 0);
    EXPECT_EQ(back.MatchTime(), anna->MatchTime());
    EXPECT_EQ(back.LikeStatus(), Parlune::Types::LikeStatus::Liked);
    EXPECT_EQ(back.NotifyOnOnline(), Parlune::Types::NotifyOnlineStatus::Rejected);
    EXPECT_EQ(back.Photos(), anna->Photos());
    EXPECT_EQ(back.FreePhotos(), anna->FreePhotos());
    EXPECT_EQ(back.Description(), "");
    // The id belongs to the profile, so 4 comes back as 0. A loaded record must be given its id
    // again before sorting by id means anything.
    EXPECT_EQ(back.Id(), 0);
    EXPECT_FALSE(back.IsMatchable());
    EXPECT_FALSE(back.HasNewMessages());
    EXPECT_FALSE((*loaded)[1].Photos().has_value()) << "a record without photo lists stays without them";
    // Loading returns separate records and does not touch the roster in memory, so merging the two
    // is up to the caller.
    EXPECT_EQ(roster.NpcModels().size(), 2u);
}

TEST(NpcRecordTest, ARosterOfAnotherShapeReadsAsEmpty) {
    Testing::TestFolder folder("characters");
    folder.UseAsDataFolder();
    // Puts a plain number under the key the roster uses, so the file and key are found but the
    // content is no list.
    Parlune::Core::SaveManager::Save("NpcList", 5, "NpcSet.sav");
    const auto loaded = NpcListData::Load("NpcSet.sav");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->empty());
}

TEST(NpcRecordTest, ColourSetsAreHandedOutInTurn) {
    Parlune::Npc::NpcColorSet red, green, blue;
    red.ColorA = Ui::Color(1, 0, 0);
    green.ColorA = Ui::Color(0, 1, 0);
    blue.ColorA = Ui::Color(0, 0, 1);
    Parlune::GradientData gradients({red, green, blue});
    std::vector<Ui::Color> handed;
    // Five requests on three sets go round once and begin again: red, green, blue, red, green.
    for (int i = 0; i < 5; ++i) {
        handed.push_back(gradients.GetNextGradient().ColorA);
    }
    EXPECT_EQ(handed, (std::vector<Ui::Color>{red.ColorA, green.ColorA, blue.ColorA, red.ColorA, green.ColorA}));
}

TEST(NpcRecordTest, MessageCountIsAnnouncedOnEveryWrite) {
    Parlune::NotificationData badge;
    std::vector<int> seen;
    badge.OnMessageCountChanged.Subscribe([&](int count) { seen.push_back(count); });
    badge.SetMessageCount(2);
    // Writing the same 2 again is announced again: the value is not compared first, so a listener
    // may hear a count it already has.
    badge.SetMessageCount(2);
    badge.SetMessageCount(0);
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(badge.MessageCount(), 0);
}

} // namespace

/*
 * Raises game events on the bus and checks what they do to the achievement totals, the gems, the
 * cell's texts and the save file. Launch resets the process state and builds the main scene's
 * achievement object again over the same folder, so a second Launch within a test acts as a
 * restart and shows what was saved. The fixture's manager, helper and gems belong to the latest
 * launch, and references taken from an earlier one must not be used after it. Events go through
 * Raise and DateWith rather than straight to the manager, so the event mapping is tested too.
 */
#include "EconomyTestFolder.h"
#include "characters/NpcModel.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementProvider.h"
#include "economy/achievements/AchievementStatsHelper.h"
#include "economy/achievements/AchievementsEventListener.h"
#include "economy/achievements/AchievenemtUICellView.h"
#include "economy/gems/GemData.h"
#include "economy/gems/PremiumItemId.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/DateState.h"
#include "foundation/types/IAppStatListener.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IFreePhotoGetListener.h"
#include "foundation/types/INpcMatchListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/types/IPremiumItemBoughtListener.h"
#include "foundation/types/IRelationMaxFillListener.h"
#include "foundation/types/IStoryProgressListener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/common/ExpectedErrors.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Parlune::AchievementSystem;
using Parlune::Core::SaveManager;
using Parlune::Core::Events::EventBus;
using Parlune::Types::AppStatsState;
using Parlune::Types::DateState;
using Parlune::Types::PremiumItemId;
using Parlune::UI::AchievenemtUICellView;
namespace T = Parlune::Types;

// Keeps the states in the order they were raised, so a test can compare the whole sequence and
// notice a repeated one.
struct FlagRecorder : T::IAppStatListener {
    void OnAppStatChanged(AppStatsState state) override { States.push_back(state); }
    std::vector<AppStatsState> States;
};

// The achievement object of the main scene (provider, manager, dates per character, event mapping) over the
// achievements the test gives, with the wallet; a launch is a run of the game over the same data folder.
class AchievementTest : public EconomyTesting::EconomyTest {
protected:
    // The bus holds the recorder's address, so it is taken off before the fixture and its member
    // go away.
    void TearDown() override {
        EventBus::Unsubscribe(&flags);
        EconomyTest::TearDown();
    }

    void Launch(std::vector<Achievement> achievements) {
        // The reset comes first, so that nothing of the previous run but the files in the folder
        // reaches the new one.
        Engine::ProcessState::ResetAll();
        ApplySettings();
        // Subscribed before the components exist, so that a state raised while they start is
        // recorded; the row test reads one right after Launch.
        EventBus::Subscribe(&flags);
        flags.States.clear();
        gems = std::make_shared<Parlune::Store::GemData>();
        gems->Enable();
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("Achievements");
        // The provider gets its achievements before the manager is added, and the manager its
        // wallet before the first frame.
        object.AddComponent<AchievementProvider>().SetAchievements(std::move(achievements));
        manager = &object.AddComponent<AchievementManager>();
        manager->SetGemData(gems);
        helper = &object.AddComponent<AchievementStatsHelper>();
        object.AddComponent<AchievementsEventListener>();
        // Runs one frame, so that the components have started before a test raises its first
        // event.
        Engine::FrameLoop::Step(0.02);
    }
    void LaunchAllTypes() {
        std::vector<Achievement> all;
        // Covers the types numbered 0 to 8, each with the same two levels: 10 gems at a total of
        // 3, and 25 at a total of 10.
        for (int type = 0; type <= 8; ++type) {
            all.emplace_back(static_cast<AchievementType>(type), "Do it # times",
                             std::vector<AchievementLevel>{{3, 10}, {10, 25}});
        }
        Launch(std::move(all));
    }
    // Totals of zero are left out, so a case lists just what its event changed and an empty map
    // means that nothing did.
    std::map<AchievementType, int> Totals() const {
        std::map<AchievementType, int> totals;
        for (IAchievement* achievement : manager->AchievementCollection()) {
            if (achievement->TotalValue() != 0) {
                totals[achievement->GetAchievementType()] = achievement->TotalValue();
            }
        }
        return totals;
    }
    // The listener type is named at the call, because it cannot be deduced from a lambda passed as
    // a std::function; this also lets callers write `auto&` for the listener.
    template <class L>
    static void Raise(std::function<void(L&)> action) {
        EventBus::RaiseEvent<L>(action);
    }
    // The selection must come before the end of the date, since the end event carries no character
    // of its own.
    void DateWith(Parlune::Npc::NpcModel& npc) {
        Raise<T::INpcSelectListener>([&](T::INpcSelectListener& l) { l.OnNpcSelected(npc); });
        Raise<T::IDateStateListener>([](T::IDateStateListener& l) { l.OnDateStateChanged(DateState::End); });
    }
    // The progress matters just to the chapter cases, which use 1 for the first chapter and 2 for
    // a later one.
    static Parlune::Npc::NpcModel Npc(const std::string& name, int storyProgress = 0) {
        Parlune::Npc::NpcModel npc;
        npc.SetNpcName(name);
        npc.SetStoryProgress(storyProgress);
        return npc;
    }

    // One recorder serves all launches of a test; Launch empties it each time.
    FlagRecorder flags;
    std::shared_ptr<Parlune::Store::GemData> gems;
    AchievementManager* manager = nullptr;
    AchievementStatsHelper* helper = nullptr;
};

TEST_F(AchievementTest, EachEventAddsToItsOwnTotals) {
    using A = AchievementType;
    // The cases below capture these characters by reference, so they must outlive the table.
    Parlune::Npc::NpcModel perla = Npc("Perla");
    // The same name with different progress, so that the number alone decides whether the
    // first-chapter total grows.
    Parlune::Npc::NpcModel first = Npc("Tobin", 1);
    Parlune::Npc::NpcModel later = Npc("Tobin", 2);
    struct Case {
        const char* Name;
        std::function<void()> Raise;
        std::map<AchievementType, int> Totals;
    };
    // Each case runs in a launch with all nine types, so an event that also reached a wrong total
    // would show as an extra entry.
    const std::vector<Case> cases = {
        {"date end",
         [&] { DateWith(perla); },
         {{A::CompleteDate, 1}, {A::AttendDates, 1}, {A::CompleteTwoDatesWithOneNpc, 1}}},
        {"date start",
         [] { Raise<T::IDateStateListener>([](auto& l) { l.OnDateStateChanged(DateState::Start); }); },
         {}},
        {"chat answer",
         [] {
             // This item and the next two are different purchases that add to one and the same
             // total.
             Raise<T::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::ChatAnswer, "a"); });
         },
         {{A::SelectPremiumOptions, 1}}},
        {"extra answer",
         [] {
             Raise<T::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::ExtraChatAnswer, "a"); });
         },
         {{A::SelectPremiumOptions, 1}}},
        {"date answer",
         [] {
             Raise<T::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::DateAnswer, "a"); });
         },
         {{A::SelectPremiumOptions, 1}}},
        {"photo bought",
         [] {
             // Goes through the same listener as the answers above, so it is the item id that
             // sends it to the photo total.
             Raise<T::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::ChatPhoto, "p"); });
         },
         {{A::BuyPhotos, 1}}},
        {"free photo",
         [] { Raise<T::IFreePhotoGetListener>([](auto& l) { l.OnFreePhotoGet("p"); }); },
         {{A::OpenFreePhotos, 1}}},
        {"match", [&] { Raise<T::INpcMatchListener>([&](auto& l) { l.OnNpcMatch(perla); }); }, {{A::GetMactches, 1}}},
        {"heart filled",
         [] { Raise<T::IRelationMaxFillListener>([](auto& l) { l.OnRelationMaxFill(); }); },
         {{A::FillLoveScales, 1}}},
        {"first chapter",
         [&] { Raise<T::IStoryProgressListener>([&](auto& l) { l.OnAfterStoryProgressAdded(first); }); },
         {{A::CompleteFirstChapters, 1}}},
        {"later chapter",
         [&] { Raise<T::IStoryProgressListener>([&](auto& l) { l.OnAfterStoryProgressAdded(later); }); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A launch per case, so the totals start at zero and no selected character is left from
        // the case before.
        LaunchAllTypes();
        SaveManager::Save("Marker", 1, Parlune::SaveStrings::Achievements); // to see the file written
        c.Raise();
        EXPECT_EQ(Totals(), c.Totals);
        // The process state is dropped before the folder is emptied, and the data path is set
        // again after the reset. Without the emptying, the saved totals would come back: the three
        // from "date end" would appear in the next case.
        Engine::ProcessState::ResetAll();
        Engine::Application::SetPersistentDataPath(_folder);
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            std::filesystem::remove_all(entry.path());
        }
    }

    // A type without an achievement warns, and the file is written all the same.
    Launch({Achievement(A::GetMactches, "Match # times", {{3, 10}})});
    // The capture starts after the launch, so the warning found must come from the event raised
    // next.
    Engine::LogCapture log;
    Raise<T::IFreePhotoGetListener>([](auto& l) { l.OnFreePhotoGet("p"); });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Thers is no achievement with id OpenFreePhotos"));
    // The key belongs to the matches, not to the photo event, so finding it shows that the
    // unmatched event still led to a write.
    EXPECT_TRUE(SaveManager::KeyExists("GetMactches Total Value", Parlune::SaveStrings::Achievements));
}

// A row over a real cell object, so the texts and the button can be read.
struct Row {
    // The pointers own nothing: the objects belong to the parent given to Make, and the row is of
    // use only while that scene lives.
    Engine::GameObject* Object;
    AchievenemtUICellView* View;
    Ui::Text *Caption, *Counter, *Collect, *Blocked;
    Ui::Button* Button;
    Engine::GameObject* Mark;

    static Row Make(Engine::GameObject& parent) {
        Row row{};
        row.Object = &parent.CreateChild("Row");
        row.Object->AddComponent<Ui::RectTransform>();
        AchievenemtUICellView::Parts parts;
        parts.TxtCaption = row.Caption = &row.Object->CreateChild("Caption").AddComponent<Ui::Text>();
        parts.TxtCounter = row.Counter = &row.Object->CreateChild("Counter").AddComponent<Ui::Text>();
        // "Collect" sits under the button's object and "Blocked" under the row, so the two texts
        // do not share a parent although they show the same words.
        Engine::GameObject& button = row.Object->CreateChild("BtnGetReward");
        parts.BtnGetReward = row.Button = &button.AddComponent<Ui::Button>();
        parts.TxtCollectReward = row.Collect = &button.CreateChild("Collect").AddComponent<Ui::Text>();
        parts.TxtBlockedCollectReward = row.Blocked = &row.Object->CreateChild("Blocked").AddComponent<Ui::Text>();
        parts.ImgChallenge = row.Mark = &row.Object->CreateChild("Mark");
        row.View = &row.Object->AddComponent<AchievenemtUICellView>();
        // The parts are set before the next frame runs, so the view has its button when it starts
        // to listen.
        row.View->SetParts(parts);
        return row;
    }
    bool ButtonShown() const { return Button->GetGameObject().ActiveSelf(); }
};

TEST_F(AchievementTest, ARowShowsItsOpenLevelAndCollectsItOnce) {
    // The starting total of 5 lies between the two levels: the first, at 3, is open to collect and
    // the second, at 10, is not reached.
    Launch({Achievement(AchievementType::GetMactches, "Get # matches", {{3, 10}, {10, 25}}, 5),
            Achievement(AchievementType::GetMactches, "A second of the type", {{1, 99}})});
    ASSERT_EQ(manager->AchievementCollection().size(), 1u); // only the first of a type counts
    // Raised during the launch, because the starting total already passes the first level.
    EXPECT_EQ(flags.States, std::vector{AppStatsState::HasUncollectedRewards});
    Row row = Row::Make(manager->GetGameObject());
    Engine::FrameLoop::Step(0.02); // the row listens to its button from its first frame
    row.View->SetData(*manager->AchievementCollection().front());
    EXPECT_EQ(row.Caption->GetText(), "Get 3 matches");
    // The counter stops at the level's target, so a total of 5 shows as 3/3.
    EXPECT_EQ(row.Counter->GetText(), "3/3");
    EXPECT_EQ(row.Collect->GetText(), "Collect 10");
    EXPECT_EQ(row.Blocked->GetText(), "Collect 10");
    EXPECT_TRUE(row.ButtonShown());
    EXPECT_TRUE(row.Mark->ActiveSelf());

    // Emptied so that the comparison below sees just what the press raises.
    flags.States.clear();
    row.Button->OnClick().Invoke();
    EXPECT_EQ(gems->Count(), 10);
    // With the first level paid, the total of 5 is short of 10 and nothing is left to collect.
    EXPECT_EQ(flags.States, std::vector{AppStatsState::HasNoUncollectedReward});
    EXPECT_EQ(row.Caption->GetText(), "Get 10 matches");
    // The total is not reduced by collecting: the next level counts on from the same 5.
    EXPECT_EQ(row.Counter->GetText(), "5/10");
    EXPECT_EQ(row.Collect->GetText(), "Collect 25");
    EXPECT_FALSE(row.ButtonShown());
    row.Button->OnClick().Invoke(); // a stale press pays nothing
    EXPECT_EQ(gems->Count(), 10);

    // Enabled again, the manager still pays once per collection.
    manager->GetGameObject().SetActive(false);
    manager->GetGameObject().SetActive(true);
    // Brings the total from 5 to 10, exactly the second target, which shows that reaching it is
    // enough.
    manager->AchievementCollection().front()->AddTotalValue(5);
    // The total was changed directly on the achievement, so the row is set up again before the
    // press.
    row.View->SetupUI();
    row.Button->OnClick().Invoke();
    // 10 and 25 make 35. Had enabling the manager again doubled its listening, the second reward
    // would have been paid twice, for 60.
    EXPECT_EQ(gems->Count(), 35);
    EXPECT_EQ(row.Caption->GetText(), "Get 10 matches"); // all collected: the last level, full, no mark
    EXPECT_EQ(row.Counter->GetText(), "10/10");
    EXPECT_FALSE(row.Mark->ActiveSelf());
    EXPECT_FALSE(row.ButtonShown());

    // Totals and collected levels come back after a restart; only the first of the type was saved.
    Launch({Achievement(AchievementType::GetMactches, "Get # matches", {{3, 10}, {10, 25}}, 1)});
    IAchievement& loaded = *manager->AchievementCollection().front();
    EXPECT_EQ(loaded.TotalValue(), 11); // the saved 10 added to the scene's starting 1
    // -1 stands for no level to collect: both targets are below 11, so the collected marks must
    // have been loaded along with the total.
    EXPECT_EQ(loaded.GetUncollectedLevel(), -1);
    EXPECT_FALSE(SaveManager::KeyExists("GetMactches2", Parlune::SaveStrings::Achievements));
}

TEST_F(AchievementTest, DatesPerCharacterSurviveARestart) {
    // Looks the manager up at each call, because every launch puts a new one in its place.
    const auto twoDates = [this] { return manager->AchievementCollection().front()->TotalValue(); };
    const std::vector<Achievement> scene = {Achievement(AchievementType::CompleteTwoDatesWithOneNpc, "#", {{2, 5}})};
    Parlune::Npc::NpcModel perla = Npc("Perla");
    Parlune::Npc::NpcModel tobin = Npc("Tobin");
    Launch(scene);
    DateWith(perla);
    EXPECT_EQ(twoDates(), 1);

    Launch(scene);
    // Checked before any event of this launch, so the 1 can only come from the save.
    EXPECT_EQ(helper->MaxDateProgress(), 1);
    DateWith(tobin); // a first date with another character passes nothing
    // The total follows the largest count of one character, not the sum: one date each with two
    // characters leaves it at 1.
    EXPECT_EQ(twoDates(), 1);
    DateWith(perla); // a second with one character raises the largest count to 2
    EXPECT_EQ(twoDates(), 2);
    // The first of the two dates with Perla took place before the restart, so her count joins both
    // runs.
    EXPECT_EQ(helper->NpcFinishedDates(), (std::map<std::string, int>{{"Perla", 2}, {"Tobin", 1}}));

    // Without a selected character the date counts only for the two totals.
    Launch({Achievement(AchievementType::CompleteDate, "#", {{2, 5}}),
            Achievement(AchievementType::CompleteTwoDatesWithOneNpc, "#", {{2, 5}})});
    Engine::LogCapture log;
    // Raised directly rather than through DateWith, which would select a character first.
    Raise<T::IDateStateListener>([](T::IDateStateListener& l) { l.OnDateStateChanged(DateState::End); });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no character selected"));
    // The earlier scene had no achievement of this type, so its total starts at zero and this one
    // date makes it 1.
    EXPECT_EQ(manager->AchievementCollection()[0]->TotalValue(), 1);
    // Still the 2 saved by the launch before: a date without a character raises no one's count.
    EXPECT_EQ(manager->AchievementCollection()[1]->TotalValue(), 2);
}

TEST_F(AchievementTest, AnAchievementWithoutLevelsIsRefusedByName) {
    // Declared before the launch, because the error is logged while the achievements are taken in.
    const Testing::ExpectedErrors expected({"The achievement BuyPhotos has no levels"});
    Launch({Achievement(AchievementType::BuyPhotos, "Buy # photos", {})});
    // The refused achievement is left out of the collection, so what reads the collection meets
    // none without levels.
    EXPECT_TRUE(manager->AchievementCollection().empty());
}

} // namespace

#include "app/ParluneApp.h"
#include "characters/NpcModel.h"
#include "characters/cards/Blocker.h"
#include "characters/cards/Card.h"
#include "economy/rewards/AdsBanner.h"
#include "economy/rewards/DailyBanner.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/IAvailableNpcProfileListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::UI::Blocker;

// The assembled game of a returning player with the built-in remote values: the sample roster's deck locks at
// the third distinct profile, for 600 s at 30 gems.
class DeckLockEndToEndTest : public Testing::AppHarness {
protected:
    static Blocker& Lock() { return *FindNamed("DeckLock")->GetComponent<Blocker>(); }
    static Parlune::Prototype::Card& Front() {
        return *FindNamed("ActiveCard")->GetComponent<Parlune::Prototype::Card>();
    }
    static std::string TextOf(std::string_view name) { return FindNamed(name)->GetComponent<Ui::Text>()->GetText(); }
    static GameScreenId ScreenShown() { return ScreenManager::Instance()->CurrentScreenId(); }
    // The name of what a touch at the named object's centre reaches.
    static std::string TouchReaches(std::string_view name) {
        Ui::Vector2 point;
        if (!CenterOf(name, point)) {
            return "";
        }
        const Engine::GameObject* hit = Ui::EventSystem::Raycast(point);
        return hit != nullptr ? hit->Name() : "";
    }
    // Passes on the front profile and waits until the next one rests in front.
    bool Pass() {
        const auto before = Front().NpcModel();
        return Drag("ActiveCard", {-500.0f, 0.0f}) &&
               FramesUntil([&] { return Front().NpcModel() != before && !Front().SwipeInProgress(); }, 120);
    }
    bool LockTheDeck() {
        if (!BootReturningPlayer("Robin")) {
            return false;
        }
        Frames(5);
        for (int pass = 0; pass < 4 && !Lock().IsBlockerActive(); ++pass) {
            if (!Pass()) {
                return false;
            }
        }
        Frames(2);
        return Lock().IsBlockerActive();
    }
};

TEST_F(DeckLockEndToEndTest, TheThirdProfileLocksTheDeckUntilItsTimeHasPassed) {
    ASSERT_TRUE(LockTheDeck());
    EXPECT_EQ(TextOf("TxtClock"), "00:10:00");
    EXPECT_EQ(TextOf("TxtUnlockPrice"), "30");
    ShootAndKeep("deck-locked.png");

    // The like button under the panel: the tap reaches the lock's veil, not the card.
    const auto front = Front().NpcModel();
    EXPECT_EQ(TouchReaches("BtnLike"), "BlockerBuy");
    ASSERT_TRUE(Tap("BtnLike"));
    Frames(30);
    EXPECT_EQ(Front().NpcModel(), front) << "the card was liked through the lock";
    EXPECT_EQ(ScreenShown(), GameScreenId::Select);

    // With the match list shown, the lock's time passes: the bar's card badge shows.
    ASSERT_TRUE(Tap("BtnChat"));
    ASSERT_TRUE(FramesUntil([] { return ScreenShown() == GameScreenId::MatchList; }, 60));
    EXPECT_FALSE(FindNamed("NotifyProfile")->ActiveInHierarchy());
    ASSERT_TRUE(AdvanceGameTime(Engine::TimeSpan(0, 10, 0)));
    ASSERT_TRUE(FramesUntil([] { return !Lock().IsBlockerActive(); }, 300)) << "the lock was never released";
    EXPECT_TRUE(FindNamed("NotifyProfile")->ActiveInHierarchy());

    // Back on the deck the panel is gone and the like button takes the touch again.
    ASSERT_TRUE(Tap("BtnSelect"));
    ASSERT_TRUE(FramesUntil([] { return ScreenShown() == GameScreenId::Select; }, 60));
    Frames(30);
    EXPECT_FALSE(FindNamed("BlockerBuy")->ActiveInHierarchy());
    EXPECT_EQ(TouchReaches("BtnLike"), "BtnLike");
}

TEST_F(DeckLockEndToEndTest, AnEmptyDeckShowsTheOutOfProfilesPanel) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    Frames(5);
    // The deck as it stands when every profile was shown.
    Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IAvailableNpcProfileListener>(
        [](auto& listener) { listener.OnProfileCountChanged(0); });
    Frames(20);
    EXPECT_TRUE(FindNamed("BlockerOutOfProfiles")->ActiveInHierarchy());
    ShootAndKeep("deck-out-of-profiles.png");
}

// The store's banners above its packs: ready on a fresh install, and counting down once both were taken.
TEST_F(DeckLockEndToEndTest, TheStoreBannersReadyAndCountingDown) {
    const auto openStore = [this] {
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Select; }));
        Frames(5);
        ASSERT_TRUE(Tap("BtnStore"));
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Store; }));
        Frames(20);
    };
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    ASSERT_NO_FATAL_FAILURE(openStore());
    EXPECT_TRUE(FindNamed("StoreBanners")->Find("DailyBanner/RewardGroup")->ActiveInHierarchy());
    EXPECT_TRUE(FindNamed("StoreBanners")->Find("AdsBanner/RewardGroup")->ActiveInHierarchy());
    ShootAndKeep("store-banners.png");

    using Parlune::Core::SaveManager;
    const Engine::DateTime now = Parlune::Timers::TimeManager::GetDateTime();
    ASSERT_TRUE(Reboot()); // the saves go in after the first game's own save on its way out
    SaveManager::Save(Parlune::UI::DailyBanner::RESTART_TIME_KEY, now - Engine::TimeSpan(3, 20, 15), "Application");
    SaveManager::Save(Parlune::UI::AdsBanner::RESTART_TIME_KEY, now - Engine::TimeSpan(0, 4, 30), "Application");
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_NO_FATAL_FAILURE(openStore());
    EXPECT_TRUE(FindNamed("StoreBanners")->Find("DailyBanner/Clock")->ActiveInHierarchy());
    // 10:30 left of the 15 minutes, less what the frames since have ticked away.
    EXPECT_EQ(
        FindNamed("StoreBanners")->Find("AdsBanner/Clock/TxtTime")->GetComponent<Ui::Text>()->GetText().substr(0, 6),
        "00:10:");
    ShootAndKeep("store-banners-counting.png");
}

} // namespace

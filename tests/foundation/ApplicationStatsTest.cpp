/*
 * Runs ApplicationStats in a scene and then restarts the game inside one process, to see which
 * flags come back from the save and which end with the run. The flags are static and read through
 * the class, while purchases and reward states are passed straight to the component's handlers.
 * The listener belongs to the fixture and outlives a restart, so its counts cover both runs.
 */
#include "foundation/stats/ApplicationStats.h"

#include "SaveManagerTestScene.h"
#include "economy/purchases/NoAdsItem.h"
#include "economy/purchases/PurchaseData.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/stats/Version.h"
#include "foundation/types/IAfterAppStatsChangedListener.h"
#include "foundation/types/IFirstStartListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace {

using Parlune::SaveStrings;
using Parlune::Core::ApplicationStats;
using Parlune::Core::SaveManager;
using Parlune::Core::Events::EventBus;
using Parlune::Types::AppStatsState;

// Records what the component announces. Badges gets one entry per announcement, repeats included,
// so both the number and the order can be checked.
struct StatsListener : Parlune::Types::IFirstStartListener, Parlune::Types::IAfterAppStatsChangedListener {
    void OnFirstStart() override { ++FirstStarts; }
    void OnAfterAppStatsChanged(const Parlune::Types::ApplicationStatsData& data) override {
        Badges.push_back(data.HasUncollectedAchievementRewards());
    }
    int FirstStarts = 0;
    std::vector<bool> Badges;
};

class ApplicationStatsTest : public SaveManagerTesting::SaveManagerSceneWithListener<StatsListener> {
protected:
    // The component as a scene starts it: enabled, then its first frame.
    ApplicationStats& StartStats() {
        auto& stats = _scene->CreateGameObject("ApplicationStats").AddComponent<ApplicationStats>();
        Engine::FrameLoop::Step(0.02);
        return stats;
    }
    // A later run of the game: the process-wide flags start over, the files stay, the settings are read again.
    ApplicationStats& Restart() {
        // The reset comes first, so that nothing set up below is lost to it. The listener is
        // subscribed before the component starts; otherwise a first start announced again would go
        // unheard and the test would pass wrongly.
        Engine::ProcessState::ResetAll();
        ApplySettings();
        EventBus::Subscribe(&_listener);
        // Later objects, the new component included, go into this scene, so a test has to use the
        // returned reference and not the one from the first run.
        _scene = &Engine::SceneManager::CreateScene("Restarted");
        return StartStats();
    }
    // Fills in just the product id and the matching item.
    static Parlune::Types::PurchaseData Purchase() {
        Services::PurchaseEventArgs args;
        args.PurchasedProduct.Definition.Id = "no_ads";
        return Parlune::Types::PurchaseData(args, std::make_shared<Parlune::Store::NoAdsItem>("no_ads"));
    }
};

TEST_F(ApplicationStatsTest, TheFirstStartIsAnnouncedOnceAndWritesTheFlags) {
    StartStats();
    EXPECT_EQ(_listener.FirstStarts, 1);
    EXPECT_TRUE(ApplicationStats::IsFirstStart());
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    for (const char* key : {"IsFirstStart", "HasAnyPurchases", "HasNoAds"}) {
        // Presence is checked apart from value: HasNoAds is written at the first start although it
        // is still false.
        EXPECT_TRUE(SaveManager::KeyExists(key, SaveStrings::Application)) << key;
    }
    EXPECT_FALSE(SaveManager::Load<bool>("HasNoAds", SaveStrings::Application));

    Restart();
    // Still 1 over both runs, as the counter was not reset.
    EXPECT_EQ(_listener.FirstStarts, 1);
    EXPECT_FALSE(ApplicationStats::IsFirstStart());
}

TEST_F(ApplicationStatsTest, TheFirstPurchaseTurnsAdvertsOffAndLaterOnesChangeNothing) {
    ApplicationStats& stats = StartStats();
    stats.OnCompletePurchase(Purchase());
    EXPECT_TRUE(ApplicationStats::HasAnyPurchases());
    EXPECT_TRUE(ApplicationStats::HasNoAds());

    // No pause comes between the purchase and the restart, so the flags do not depend on one to be
    // kept.
    ApplicationStats& restarted = Restart();
    EXPECT_TRUE(ApplicationStats::HasAnyPurchases());
    EXPECT_TRUE(ApplicationStats::HasNoAds());
    // Someone switched adverts back on in this run: a further purchase leaves that alone.
    ApplicationStats::SetHasNoAds(false);
    restarted.OnCompletePurchase(Purchase());
    EXPECT_FALSE(ApplicationStats::HasNoAds());
}

TEST_F(ApplicationStatsTest, AnUncollectedRewardIsShownUntilTheProcessEnds) {
    ApplicationStats& stats = StartStats();
    stats.OnAppStatChanged(AppStatsState::HasUncollectedRewards);
    stats.OnAppStatChanged(AppStatsState::HasUncollectedRewards);
    EXPECT_TRUE(ApplicationStats::AppStatsData().HasUncollectedAchievementRewards());
    stats.OnAppStatChanged(AppStatsState::HasNoUncollectedReward);
    // The same state reported twice is announced twice; changes are not filtered.
    EXPECT_EQ(_listener.Badges, (std::vector<bool>{true, true, false}));

    stats.OnAppStatChanged(AppStatsState::HasUncollectedRewards);
    // Restarts while the reward is still waiting, to show that this state is not carried over,
    // unlike the purchase flags.
    Restart();
    EXPECT_FALSE(ApplicationStats::AppStatsData().HasUncollectedAchievementRewards());
}

TEST_F(ApplicationStatsTest, ThePauseSavesTheFlagsWithEveryOtherSaveable) {
    StartStats();
    ApplicationStats::SetHasAnyPurchases(true);
    // The setter changed the flag in the running game; the pause must bring it into the save,
    // where the next line looks for it.
    Engine::Application::Pause(true);
    EXPECT_TRUE(SaveManager::Load<bool>("HasAnyPurchases", SaveStrings::Application));
}

TEST_F(ApplicationStatsTest, TheVersionComesFromTheSettingsAndItsLabelShowsIt) {
    Engine::Settings::Current().Set("app.version", "1.2.3");
    EXPECT_EQ(ApplicationStats::GetAppVersion(), "1.2.3");

    Engine::GameObject& label = _scene->CreateGameObject("Version");
    Ui::Text& text = label.AddComponent<Ui::Text>();
    // Version is given the text it writes to, so the Text component has to exist first. The label
    // is read after one frame.
    label.AddComponent<Parlune::Version>(text);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(text.GetText(), "ver. 1.2.3");
}

} // namespace

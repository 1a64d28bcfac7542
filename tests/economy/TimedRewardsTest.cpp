/*
 * Checks how the store's banners turn a collection into gems and a countdown, and how that state
 * survives restarts, pauses and clock changes. Launch rebuilds the whole scene over the same
 * folder, so a later run knows only what an earlier one saved there. The remote values are handed
 * over during Launch, so a test sets the reward list and period before calling it. Tests then move
 * the clock, press buttons by object path and read the visible texts.
 */
#include "app/scenes/MainSceneBanners.h"
#include "app/scenes/SceneContext.h"
#include "app/scenes/SceneLayout.h"
#include "economy/notifications/NotificationManager.h"
#include "economy/notifications/PushScheduler.h"
#include "economy/rewards/AdsBanner.h"
#include "economy/rewards/DailyBanner.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/ITimerListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/common/FakeAdsService.h"
#include "tests/common/FakePlayerInfo.h"
#include "tests/common/FakeRemoteConfig.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Parlune::Core::SaveManager;
using Place = Testing::FakeAdsService::Place;

// In seconds, the unit that the period, Tick and PauseFor share.
constexpr int DAY = 86400;

// The store's two banners, built by the scene's own builder in a container of the test's, over the wallet, the
// push scheduler with a notification centre of the test's own, the remote values and an advert service of the
// test's, on a clock the test moves. Each Launch is a run of the game over the test's data folder.
class TimedRewardsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    // The device clock is a lambda that captures this fixture, so it is removed before the fixture
    // goes. The runtime is reset first because its notification manager was handed the centre that
    // is released last.
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        Parlune::Timers::TimeManager::SetDeviceClockForTests(nullptr);
        center.reset();
    }

    // The reset comes first, so the previous run's scene is gone before its centre and context are
    // replaced. The services are added before the banners are built over them.
    void Launch() {
        Engine::ProcessState::ResetAll();
        folder.UseAsDataFolder();
        Ui::Screen::SetResolution(720, 1280);
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
        // This clock and the centre's both read the member at each call, so a change to it moves
        // the two together without a new Launch.
        Parlune::Timers::TimeManager::SetDeviceClockForTests([this] { return now; });
        center = std::make_unique<::Services::LocalNotificationCenter>(
            ::Services::LocalNotificationCenter::Options{folder.Path(), true, [this] { return now; }});
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        Engine::GameObject& services = scene.CreateGameObject("Services");
        Testing::FakeRemoteConfig& remote = services.AddComponent<Testing::FakeRemoteConfig>();
        // Set before the banners are built, so they find this test's values from the start.
        remote.Data.SetDailyRewardList(rewardList);
        remote.Data.SetDailyTimer(period);
        ads = &services.AddComponent<Testing::FakeAdsService>();
        services.AddComponent<Parlune::NotificationManager>().SetNotificationCenter(*center);
        services.AddComponent<Testing::FakePlayerInfo>().Name = "Odalie";
        Parlune::PushScheduler& scheduler = services.AddComponent<Parlune::PushScheduler>();
        context = std::make_unique<Parlune::App::SceneContext>();
        context->Gems->Enable();
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        Engine::GameObject& container = canvas.CreateChild("StoreBanners");
        Parlune::App::SceneLayout::Centred(container, {720.0f, 316.0f});
        banners = Parlune::App::BuildStoreBanners(container, *context, &scheduler);
        // One frame lets the new components do their first-frame work before a test reads them.
        Engine::FrameLoop::Step(0.02);
    }

    // However many seconds pass, listeners get a single tick. Tick(60) therefore moves the clock a
    // minute but lowers a running countdown by one second.
    void Tick(int seconds) {
        now += Engine::TimeSpan(0, 0, seconds);
        Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Timers::ITimerListener>(
            [](auto& listener) { listener.OnTimerTick(); });
    }
    // The game paused while the clock moves on, then resumed.
    void PauseFor(int seconds) {
        Engine::Application::Pause(true);
        now += Engine::TimeSpan(0, 0, seconds);
        Engine::Application::Pause(false);
    }
    // Searches under the roots of the loaded scenes and returns the first match. A wrong path
    // throws with its name instead of handing a null pointer to the helpers below.
    static Engine::GameObject& Named(std::string_view path) {
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
            for (Engine::GameObject* root : scene->RootGameObjects()) {
                if (Engine::GameObject* found = root->Find(path)) {
                    return *found;
                }
            }
        }
        throw std::runtime_error("no object at " + std::string(path));
    }
    static std::string TextOf(std::string_view path) { return Named(path).GetComponent<Ui::Text>()->GetText(); }
    static void Click(std::string_view path) { Named(path).GetComponent<Ui::Button>()->OnClick().Invoke(); }
    // "ready" or the countdown's text.
    static std::string State(const char* banner) {
        // The reward group and the clock group exclude each other, so each reading also checks
        // that exactly one of them is switched on.
        const std::string root = std::string("StoreBanners/") + banner;
        const bool ready = Named(root + "/RewardGroup").ActiveSelf();
        EXPECT_NE(ready, Named(root + "/Clock").ActiveSelf()) << banner << ": one group at a time";
        return ready ? "ready" : TextOf(root + "/Clock/TxtTime");
    }
    // Gives "title | text | seconds", with the seconds counted from the fixed start and not from
    // the moving clock. A push due one day after the start ends in 86400.
    std::vector<std::string> Scheduled() const {
        std::vector<std::string> scheduled;
        for (const auto& entry : center->Scheduled()) {
            scheduled.push_back(
                entry.Notification.Title + " | " + entry.Notification.Text + " | " +
                std::to_string((entry.Notification.FireTime - start).Ticks() / Engine::TimeSpan::TICKS_PER_SECOND));
        }
        return scheduled;
    }

    // Lives as long as the fixture, so all launches of one test share the saved data.
    Testing::TestFolder folder{"timed-rewards"};
    const Engine::DateTime start{2026, 3, 5, 12, 0, 0};
    Engine::DateTime now = start;
    std::vector<int> rewardList = {20, 25, 30, 35, 40, 50, 80};
    int period = DAY;
    std::unique_ptr<::Services::LocalNotificationCenter> center;
    std::unique_ptr<Parlune::App::SceneContext> context;
    Parlune::App::StoreBanners banners;
    // Owned by the scene. Each Launch points it at the new run's component, so a pointer copied
    // from an earlier run must not be kept.
    Testing::FakeAdsService* ads = nullptr;
};

TEST_F(TimedRewardsTest, TheDailyRewardPaysTheListInTurnThenItsLastEntry) {
    struct Case {
        const char* Name;
        std::vector<int> List;
        std::vector<int> Payments;
    };
    const std::vector<Case> cases = {
        {"the list in turn, then its last entry", {5, 7, 9}, {5, 7, 9, 9, 9}},
        {"an empty list pays the daily reward", {}, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Makes each case a fresh install. Otherwise the five collections of the first case would
        // still count when the second one starts.
        std::filesystem::remove_all(folder.Path());
        rewardList = c.List;
        Launch();
        int balance = 0;
        for (size_t i = 0; i < c.Payments.size(); ++i) {
            ASSERT_EQ(State("DailyBanner"), "ready") << "collection " << i;
            EXPECT_EQ(TextOf("StoreBanners/DailyBanner/TxtReward"), std::to_string(c.Payments[i]));
            Click("StoreBanners/DailyBanner/RewardGroup/BtnGet");
            balance += c.Payments[i];
            // The wallet holds the running sum: 5, 12, 21, 30, 39 for the first case and 30, 60
            // for the second.
            EXPECT_EQ(context->Gems->Count(), balance);
            // Exactly one period passes, and the next round expects "ready": the reward is due at
            // the full period, not a second later.
            PauseFor(DAY);
        }
        EXPECT_EQ(banners.Daily->CollectedCount(), static_cast<int>(c.Payments.size()));
    }
}

TEST_F(TimedRewardsTest, TheDailyCountdownIsMeasuredFromTheCollection) {
    Launch();
    EXPECT_EQ(State("DailyBanner"), "ready") << "a fresh install";
    Click("StoreBanners/DailyBanner/RewardGroup/BtnGet");
    EXPECT_EQ(State("DailyBanner"), "00:00:00") << "a whole day shows no hours of the day";
    // The collection itself schedules the push, one period ahead and with the player's name in
    // front.
    EXPECT_EQ(Scheduled(), std::vector<std::string>{"Odalie, You daily reward is available. | Collect! | 86400"});
    Tick(1);
    EXPECT_EQ(State("DailyBanner"), "23:59:59");

    struct Step {
        const char* Name;
        int Move; // seconds the clock moves before it
        bool Restart;
        const char* Shown;
    };
    // The moves add up. Measured from the collection, the clock stands at 3600 s, then 7200 s,
    // then -3601 s, then 86400 s. That leaves 82800 s (23:00:00), then 79200 s (22:00:00). The
    // third step would leave 90001 s, which is cut to 86400 s and shows as 00:00:00, and the last
    // leaves nothing.
    const std::vector<Step> steps = {
        {"after a restart", 3599, true, "23:00:00"},
        {"after a pause with the clock moved on", 3600, false, "22:00:00"},
        {"the clock moved back caps at the period", -3 * 3600 - 1, true, "00:00:00"},
        {"the period over", DAY + 3601, true, "ready"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        now += Engine::TimeSpan(0, 0, step.Move);
        if (step.Restart) {
            Launch();
        } else {
            // The clock has already moved, so a pause of no length is enough to make the banner
            // measure again.
            PauseFor(0);
        }
        EXPECT_EQ(State("DailyBanner"), step.Shown);
    }
    EXPECT_EQ(TextOf("StoreBanners/DailyBanner/TxtReward"), "25") << "the second collection pays the next entry";
}

TEST_F(TimedRewardsTest, APeriodOfZeroIsReadyAgainAtOnce) {
    period = 0;
    Launch();
    Click("StoreBanners/DailyBanner/RewardGroup/BtnGet");
    // No tick, pause or restart is needed in between, and the 20 gems are one payment of the
    // list's first entry.
    EXPECT_EQ(State("DailyBanner"), "ready");
    EXPECT_EQ(context->Gems->Count(), 20);
}

TEST_F(TimedRewardsTest, TheRemindMeButtonGoesForGoodOnlyWhenPressed) {
    Launch();
    Engine::GameObject& warnMe = Named("StoreBanners/DailyBanner/Clock/BtnWarnMe");
    // The button's own flag is checked because its parent, the clock group, is hidden while the
    // reward is ready.
    EXPECT_TRUE(warnMe.ActiveSelf());
    // A save-all while the reward is ready (its countdown group hidden) keeps the button.
    SaveManager::SaveAllStatic();
    Launch();
    Click("StoreBanners/DailyBanner/RewardGroup/BtnGet");
    // Collecting shows the clock group, so the button must now be visible through all its parents.
    // It is looked up again because the earlier reference belongs to the previous run's scene.
    EXPECT_TRUE(Named("StoreBanners/DailyBanner/Clock/BtnWarnMe").ActiveInHierarchy());

    Click("StoreBanners/DailyBanner/Clock/BtnWarnMe");
    EXPECT_FALSE(Named("StoreBanners/DailyBanner/Clock/BtnWarnMe").ActiveSelf());
    // The one entry is the push from the collection above.
    EXPECT_EQ(Scheduled().size(), 1u) << "the button schedules nothing of its own";
    // The button is still hidden in a new run, so the press was saved without an explicit save-all
    // here.
    Launch();
    EXPECT_FALSE(Named("StoreBanners/DailyBanner/Clock/BtnWarnMe").ActiveSelf());
}

TEST_F(TimedRewardsTest, TheAdvertBannerPaysOnlyForItsOwnAdvert) {
    Launch();
    EXPECT_EQ(State("AdsBanner"), "ready");
    EXPECT_EQ(TextOf("StoreBanners/AdsBanner/TxtReward"), "10");

    ads->RewardedReady = false;
    Click("StoreBanners/AdsBanner/RewardGroup/BtnGet");
    EXPECT_TRUE(ads->Shown.empty()) << "no advert loaded: nothing happens";
    EXPECT_EQ(State("AdsBanner"), "ready");

    // Rewards for other places reach the game while the banner is waiting. It must tell them apart
    // by place, or it would pay for an advert shown elsewhere.
    for (const Place other : {Place::Chat, Place::ChapterEnd, Place::SelectScreenBlocker}) {
        ads->Grant(other);
    }
    EXPECT_EQ(context->Gems->Count(), 0);
    EXPECT_EQ(State("AdsBanner"), "ready");

    ads->RewardedReady = true;
    Click("StoreBanners/AdsBanner/RewardGroup/BtnGet");
    EXPECT_EQ(ads->Shown, std::vector<Place>{Place::Store});
    // The gems and the countdown are checked once the reward is granted, which is a separate step
    // from showing the advert.
    ads->Grant(Place::Store);
    EXPECT_EQ(context->Gems->Count(), 10);
    EXPECT_EQ(State("AdsBanner"), "00:15:00");
    // The countdown moves one second a tick; a start or a resume measures it again from the saved time.
    Tick(60);
    EXPECT_EQ(State("AdsBanner"), "00:14:59");
    // With the minute above, 14 of the 15 minutes have passed on the clock, so the restart shows
    // 00:01:00 although the ticking countdown stood at 00:14:59. The pause then uses up the last
    // minute.
    now += Engine::TimeSpan(0, 13, 0);
    Launch();
    EXPECT_EQ(State("AdsBanner"), "00:01:00");
    PauseFor(60);
    EXPECT_EQ(State("AdsBanner"), "ready");
}

} // namespace

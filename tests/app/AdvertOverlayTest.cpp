#include "app/scenes/AdvertOverlay.h"

#include "app/ParluneApp.h"
#include "economy/ads/IAdsService.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using Parlune::Advertisement::AdsRewardPlace;
using Parlune::Advertisement::IAdsService;
using Parlune::App::AdvertOverlay;
using Parlune::App::ParluneApp;
using Services::AdKind;
using Services::AdsMediation;

// The game booted off screen to its main scene, its adverts shown through its advert service and watched,
// closed and tapped the way a player does.
class AdvertOverlayTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        ASSERT_NE(app->Desktop(), nullptr) << "no off-screen window";
        _ads = Parlune::Core::ServiceLocator::GetService<IAdsService>();
        ASSERT_NE(_ads, nullptr);
        _rewardId = _ads->SubscribeOnRewardReceived([this] { ++_rewards; });
    }
    void TearDown() override {
        if (_ads != nullptr) {
            _ads->UnsubscribeOnRewardReceived(_rewardId);
        }
        AppHarness::TearDown();
    }

    // A rewarded advert, once the service has one loaded; false when it never loads.
    bool ShowRewarded() {
        if (!FramesUntil([this] { return _ads->IsRewardedReady(); })) {
            return false;
        }
        _ads->ShowRewarded(AdsRewardPlace::Store);
        Frame();
        return true;
    }
    void Wait(double seconds) {
        for (double run = 0.0; run < seconds; run += ParluneApp::FAST_STEP_SECONDS) {
            Frame();
        }
    }
    static bool OverlayShown() { return FindNamed("AdvertView")->ActiveSelf(); }
    static std::string Text(const char* name) { return FindNamed(name)->GetComponent<Ui::Text>()->GetText(); }
    // The countdown shows the seconds the service has left, in whole seconds.
    static void ExpectCountdownOfTheService() {
        const auto showing = AdsMediation::Instance().Showing();
        ASSERT_TRUE(showing.has_value());
        EXPECT_EQ(Text("TxtAdvertSeconds"), AdvertOverlay::SecondsText(showing->SecondsLeft));
    }

    IAdsService* _ads = nullptr;
    IAdsService::SubscriptionId _rewardId = 0;
    int _rewards = 0;
};

TEST_F(AdvertOverlayTest, ARewardedAdvertClosedEarlyGoesWithoutItsReward) {
    ASSERT_FALSE(OverlayShown());
    ASSERT_TRUE(ShowRewarded());
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(Text("TxtAdvertMessage"), AdvertOverlay::REWARDED_TEXT);
    EXPECT_EQ(Text("TxtAdvertSeconds"), "5");
    Wait(2.0);
    ExpectCountdownOfTheService();
    EXPECT_EQ(Text("TxtAdvertSeconds"), "3");

    // The veil takes the taps meant for the game under it.
    Ui::Vector2 barButton;
    ASSERT_TRUE(CenterOf("BtnChat", barButton));
    EXPECT_EQ(Ui::EventSystem::Raycast(barButton), FindNamed("AdvertView"));

    const Testing::Picture picture = ShootAndKeep("advert.png");
    ASSERT_TRUE(picture.Loaded()) << IMG_GetError();

    ASSERT_TRUE(Tap("BtnCloseAdvert"));
    EXPECT_FALSE(AdsMediation::Instance().Showing().has_value());
    EXPECT_FALSE(OverlayShown());
    Wait(6.0);
    EXPECT_EQ(_rewards, 0);
}

TEST_F(AdvertOverlayTest, AnAdvertWatchedToTheEndGoesByItself) {
    ASSERT_TRUE(ShowRewarded());
    ASSERT_TRUE(FramesUntil([] { return !OverlayShown(); }, 200));
    EXPECT_EQ(_rewards, 1);

    // An interstitial says the game goes on after it, and goes the same way.
    ASSERT_TRUE(FramesUntil([] { return AdsMediation::Instance().IsReady(AdKind::Interstitial); }));
    AdsMediation::Instance().Show(AdKind::Interstitial, "interstitial");
    Frame();
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(Text("TxtAdvertMessage"), AdvertOverlay::INTERSTITIAL_TEXT);
    ExpectCountdownOfTheService();
    ASSERT_TRUE(FramesUntil([] { return !OverlayShown(); }, 200));
    EXPECT_EQ(_rewards, 1);
}

} // namespace

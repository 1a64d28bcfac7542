/*
 * Runs the advert service and the offline bonus in a scene stepped by hand, and checks what
 * listeners hear, how failed loads are retried, what the no-ads flag blocks and what survives a
 * restart. Launch wires a mediation with a 1 s load and a 3 s show into the advert object, and
 * time then moves in frames of 0.25 s. Direct subscriptions and the event bus write to one shared
 * journal, so their relative order can be compared. Restart resets the process state but leaves
 * the folder, so the Launch after it reads the saved files.
 */
#include "economy/ads/Ads.h"

#include "EconomyTestFolder.h"
#include "characters/NpcModel.h"
#include "economy/ads/AdsBonus.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/types/IAdsRewardCollectedListener.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/services/ads/AdsMediation.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Parlune::Advertisement::Ads;
using Parlune::Advertisement::AdsBonus;
using Parlune::Advertisement::AdsRewardPlace;
using Services::AdKind;
using Services::AdsMediation;

constexpr const char* SDK_KEY = "test-sdk-key-0123456789-abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123";
constexpr const char* INTERSTITIAL_ID = "0123456789abcdef";
constexpr const char* REWARDED_ID = "fedcba9876543210";
constexpr double FRAME = 0.25;

// What the advert service tells, in order.
struct AdsJournal : Parlune::Advertisement::IAdsRewardCollectedListener {
    void OnRewardReceived(AdsRewardPlace place) override {
        // The place is written as its enum number, so ChapterEnd shows up as "bus 2" in the
        // expected lines.
        Lines.push_back("bus " + std::to_string(static_cast<int>(place)));
    }
    std::vector<std::string> Lines;
};

// The advert object of the main scene over a stand-in of the test's own, with a short latency and show.
class AdsScene : public EconomyTesting::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ApplyAdsSettings();
    }
    void TearDown() override {
        // The journal is a member of this fixture, so it must leave the bus before it is
        // destroyed. The mediation goes last because the advert object was given a reference to
        // it.
        Parlune::Core::Events::EventBus::Unsubscribe(&_journal);
        EconomyTest::TearDown();
        _mediation.reset();
    }

    static void ApplyAdsSettings() {
        Engine::Settings::Current().Set("ads.interstitialUnitId", INTERSTITIAL_ID);
        Engine::Settings::Current().Set("ads.rewardedUnitId", REWARDED_ID);
    }

    // A new process: a scene with the save manager, the bonus and the advert service; steps `frames` frames.
    void Launch(int frames = 2) {
        AdsMediation::Options options;
        options.SdkKey = SDK_KEY;
        options.DataFolder = _folder;
        options.LoadLatencySeconds = 1.0;
        options.ShowSeconds = 3.0;
        _mediation = std::make_unique<AdsMediation>(options);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        scene.CreateGameObject("SaveManager").AddComponent<Parlune::Core::SaveManager>();
        Engine::GameObject& object = scene.CreateGameObject("Ads");
        // The object stays inactive while its components are added and wired, and is switched on
        // only once the references and the journal's subscriptions are in place.
        object.SetActive(false);
        _bonus = &object.AddComponent<AdsBonus>();
        _ads = &object.AddComponent<Ads>();
        _ads->SetReferences(*_mediation, *_bonus);
        _ads->SubscribeOnRewardReceived([this] { _journal.Lines.push_back("received"); });
        _ads->SubscribeOnRewardDismissed([this] { _journal.Lines.push_back("dismissed"); });
        Parlune::Core::Events::EventBus::Subscribe(&_journal);
        object.SetActive(true);
        Steps(frames);
    }

    // The end of the process; the files stay.
    void Restart() {
        // The same order as in TearDown, with the settings applied again after the reset so that
        // the next Launch finds them. _ads and _bonus are not renewed here: do not use them until
        // Launch has set them.
        Parlune::Core::Events::EventBus::Unsubscribe(&_journal);
        Engine::ProcessState::ResetAll();
        _mediation.reset();
        ApplySettings();
        ApplyAdsSettings();
        _journal = AdsJournal();
    }

    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(FRAME);
        }
    }
    // The cast drops a partial frame: 1.5 s gives 6 frames, 3.5 s gives 14, and less than 0.25 s
    // gives none.
    static void Seconds(double seconds) { Steps(static_cast<int>(seconds / FRAME)); }

    std::unique_ptr<AdsMediation> _mediation;
    Ads* _ads = nullptr;
    AdsBonus* _bonus = nullptr;
    AdsJournal _journal;
};

TEST_F(AdsScene, RewardedAdvertWatchedOrClosedEarly) {
    Launch();
    Seconds(1.5);
    ASSERT_TRUE(_ads->IsInitialized());
    ASSERT_TRUE(_ads->IsRewardedReady());

    _ads->ShowRewarded(AdsRewardPlace::ChapterEnd);
    // The show takes 3 s, so about half a second is left for the next load, which needs 1 s. That
    // is why the advert is not ready below, and is after another 1.5 s.
    Seconds(3.5);
    EXPECT_EQ(_journal.Lines, (std::vector<std::string>{"received", "bus 2", "dismissed"}));
    EXPECT_EQ(_ads->AdsRewardPlace(), AdsRewardPlace::ChapterEnd);
    EXPECT_FALSE(_ads->IsRewardedReady()); // a new one is loading
    Seconds(1.5);
    ASSERT_TRUE(_ads->IsRewardedReady());

    _journal.Lines.clear();
    _ads->ShowRewarded(AdsRewardPlace::Chat);
    Seconds(1.0);
    // Both outcomes are queued before Close, so the load that follows the show meets them. Closing
    // 1 s into a 3 s show earns no reward, which leaves the dismissal alone in the journal.
    _mediation->QueueLoadOutcome(AdKind::Rewarded, 204); // the next one fails twice: still loading below
    _mediation->QueueLoadOutcome(AdKind::Rewarded, 204);
    _mediation->Close();
    Seconds(4.0);
    EXPECT_EQ(_journal.Lines, (std::vector<std::string>{"dismissed"}));

    // Nothing loaded: nothing shows and nothing follows, but the place is stored.
    _journal.Lines.clear();
    ASSERT_FALSE(_ads->IsRewardedReady());
    _ads->ShowRewarded(AdsRewardPlace::Store);
    // The second call replaces the stored place although neither call showed an advert.
    _ads->ShowRewarded(AdsRewardPlace::SelectScreenBlocker);
    Seconds(4.0);
    EXPECT_EQ(_ads->AdsRewardPlace(), AdsRewardPlace::SelectScreenBlocker);
    EXPECT_TRUE(_journal.Lines.empty());
}

TEST_F(AdsScene, LoadFailuresWaitLongerUpToAMinuteAndASuccessResets) {
    // No frame runs yet: the outcomes and the failure listener must be in place before loading
    // begins.
    Launch(0);
    for (int i = 0; i < 7; ++i) {
        _mediation->QueueLoadOutcome(AdKind::Interstitial, 204);
    }
    std::vector<double> failures;
    _mediation->OnLoadFailed.AddListener([&](AdKind kind, int) {
        if (kind == AdKind::Interstitial) {
            failures.push_back(Engine::Time::UnscaledTime());
        }
    });
    Steps(2);
    // The waits after seven failures add up to 190 s, and eight loads of 1 s each, the last one
    // successful, make 198 s.
    Seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8);
    // Fatal on a mismatch, because the loop below reads up to failures[6].
    ASSERT_EQ(failures.size(), 7u);
    const std::vector<double> waits = {2, 4, 8, 16, 32, 64};
    for (size_t i = 0; i < waits.size(); ++i) {
        const double gap = failures[i + 1] - failures[i] - 1.0; // less the load's latency
        EXPECT_GE(gap, waits[i]) << "after failure " << i + 1;
        // A retry can fire only on a frame, so it may come up to one frame late, but not early.
        EXPECT_LE(gap, waits[i] + FRAME) << "after failure " << i + 1;
    }
    // Doubling alone would give 128 s for the seventh attempt; the cap holds it at 64.
    EXPECT_DOUBLE_EQ(Ads::RetryDelaySeconds(7), 64.0);
    EXPECT_TRUE(_ads->IsInterstitialReady());
    EXPECT_EQ(_ads->InterstitialRetryAttempt(), 0);
}

TEST_F(AdsScene, NoAdsStopsInterstitialsOnly) {
    Launch();
    Seconds(1.5);
    // Set after the loads have had time to finish, so the refusal below comes from the flag and
    // not from a missing advert.
    Parlune::Core::ApplicationStats::SetHasNoAds(true);
    EXPECT_FALSE(_ads->IsInterstitialAllowed());
    _ads->ShowInterstitial();
    EXPECT_FALSE(_mediation->Showing().has_value());
    _ads->ShowRewarded(AdsRewardPlace::Store);
    ASSERT_TRUE(_mediation->Showing().has_value());
    EXPECT_EQ(_mediation->Showing()->Kind, AdKind::Rewarded);
}

TEST_F(AdsScene, OfflineBonusCountsFallToZeroSurviveARestartAndRefill) {
    Launch();
    // Counts are kept per name and start at 4: four decreases bring Selka to 0, while Orin,
    // untouched, still reports 4.
    for (int i = 0; i < 4; ++i) {
        _bonus->DecreaseOfflineTimeBonusCount("Selka");
    }
    EXPECT_EQ(_bonus->GetOfflineTimeBonusCount("Selka"), 0);
    {
        // The capture covers just the fifth decrease, which must warn once and leave the count at
        // 0.
        Engine::LogCapture log;
        _bonus->DecreaseOfflineTimeBonusCount("Selka");
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                            "Offline time bonus count for npc Selka is below zero. That should not be happened."),
                  1u);
    }
    EXPECT_EQ(_bonus->GetOfflineTimeBonusCount("Selka"), 0);
    EXPECT_EQ(_bonus->GetOfflineTimeBonusCount("Orin"), 4);

    // Asked before its first frame, the next run already answers the saved count.
    Restart();
    Launch(0);
    EXPECT_EQ(_bonus->GetOfflineTimeBonusCount("Selka"), 0);
    Steps(2);
    EXPECT_EQ(_bonus->GetOfflineTimeBonusCount("Selka"), 0);

    // Going offline or back online refills the count, for this run only.
    Parlune::Npc::NpcModel selka;
    // A fresh model with the same name is enough, since the count is looked up by name.
    selka.SetNpcName("Selka");
    Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::INpcOnlineStatusListener>(
        [&](Parlune::Types::INpcOnlineStatusListener& listener) { listener.OnOnlineStatusChanged(selka); });
    EXPECT_EQ(_bonus->GetOfflineTimeBonusCount("Selka"), 4);
}

TEST_F(AdsScene, NeitherTheRecordNorTheLogHoldsTheKeyOrAUnitId) {
    Engine::LogCapture log;
    Launch();
    Seconds(1.5);
    _ads->ShowRewarded(AdsRewardPlace::Store);
    Seconds(3.5);
    _ads->ShowInterstitial();
    Seconds(3.5);
    // Called before the file is read, so that anything it records is searched too.
    _ads->SetConsent(true);
    std::ifstream file(_folder / AdsMediation::RECORD_FILENAME);
    std::stringstream record;
    record << file.rdbuf();
    // Proves that the record was read and has content; on an empty text the searches below would
    // pass without testing anything.
    ASSERT_NE(record.str().find("\"call\":\"reward\""), std::string::npos);
    for (const char* secret : {SDK_KEY, INTERSTITIAL_ID, REWARDED_ID}) {
        EXPECT_EQ(record.str().find(secret), std::string::npos) << secret;
        EXPECT_EQ(log.CountAny(secret), 0u) << secret;
    }
    // Likewise shows that the capture did take log lines, so the zero counts above mean something.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Interstitial dismissed"));
}

} // namespace

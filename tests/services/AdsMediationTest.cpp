#include "platform/services/ads/AdsMediation.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "tests/common/TestFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Services::AdKind;
using Services::AdsMediation;

constexpr const char* UNIT = "00112233aabbccdd";

// A stand-in over the test's own folder, with every notification written down as a short line.
class AdsMediationTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override {
        // The instance goes before the process-wide state is reset, so it never runs against the
        // reset state.
        _mediation.reset();
        Engine::ProcessState::ResetAll();
    }

    // Replaces any earlier instance, so references from a previous call no longer hold. The data
    // folder stays the same, which lets a second call act as the next run; _lines is not cleared.
    AdsMediation& Make(std::string key = "a-key") {
        AdsMediation::Options options;
        options.SdkKey = std::move(key);
        options.DataFolder = _folder.Path();
        // With quarter-second frames a load takes four frames and a show eight.
        options.LoadLatencySeconds = 1.0;
        options.ShowSeconds = 2.0;
        _mediation = std::make_unique<AdsMediation>(options);
        AdsMediation& m = *_mediation;
        m.OnSdkInitialized.AddListener([this] { _lines.push_back("started"); });
        m.OnLoaded.AddListener(
            [this](AdKind k) { _lines.push_back(std::string("loaded ") + Services::AdKindName(k)); });
        m.OnLoadFailed.AddListener(
            [this](AdKind, int code) { _lines.push_back("load failed " + std::to_string(code)); });
        m.OnDisplayFailed.AddListener(
            [this](AdKind, int code) { _lines.push_back("display failed " + std::to_string(code)); });
        m.OnHidden.AddListener(
            [this](AdKind k) { _lines.push_back(std::string("hidden ") + Services::AdKindName(k)); });
        m.OnRewardReceived.AddListener([this] { _lines.push_back("reward"); });
        return m;
    }

    // Frames of a quarter of a second, each pumping the stand-in as the advert service does.
    void Seconds(double seconds) {
        // The cast drops any part of a frame: 0.75 gives three frames, and less than 0.25 gives
        // none.
        for (int i = 0; i < static_cast<int>(seconds * 4); ++i) {
            // Time moves first, so the pump already sees the new frame.
            Engine::FrameLoop::Step(0.25);
            _mediation->Pump();
        }
    }
    // Starts and loads both kinds.
    void StartAndLoad() {
        _mediation->Initialize();
        // Starting takes effect on a later frame, so one has to pass before the loads.
        Seconds(0.25);
        _mediation->Load(AdKind::Interstitial, UNIT);
        _mediation->Load(AdKind::Rewarded, UNIT);
        Seconds(1.0);
        _lines.clear();
    }

    Testing::TestFolder _folder{"ads-mediation"};
    // The listeners write to _lines, which is declared later and so destroyed earlier; TearDown
    // therefore releases the instance itself.
    std::unique_ptr<AdsMediation> _mediation;
    std::vector<std::string> _lines;
};

TEST_F(AdsMediationTest, StartsOnALaterFrameAndLoadsAsScripted) {
    AdsMediation& ads = Make();
    ads.Initialize();
    EXPECT_TRUE(_lines.empty());
    ads.Pump(); // the same frame
    EXPECT_TRUE(_lines.empty());
    Seconds(0.25);
    EXPECT_EQ(_lines, (std::vector<std::string>{"started"}));

    // Outcomes are used up in order, one for each load: two fail with 204, then the empty one lets
    // the third succeed.
    ads.QueueLoadOutcome(AdKind::Rewarded, 204);
    ads.QueueLoadOutcome(AdKind::Rewarded, 204);
    ads.QueueLoadOutcome(AdKind::Rewarded, std::nullopt);
    for (int i = 0; i < 3; ++i) {
        ads.Load(AdKind::Rewarded, UNIT);
        // Three frames fall short of the one-second latency; the fourth, below, completes the
        // load.
        Seconds(0.75);
        EXPECT_FALSE(ads.IsReady(AdKind::Rewarded)) << "before its latency, load " << i;
        Seconds(0.25);
    }
    EXPECT_EQ(_lines, (std::vector<std::string>{"started", "load failed 204", "load failed 204", "loaded rewarded"}));
    EXPECT_TRUE(ads.IsReady(AdKind::Rewarded));
    EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
}

TEST_F(AdsMediationTest, WithoutAKeyItNeverStarts) {
    Engine::LogCapture log;
    AdsMediation& ads = Make("");
    ads.Initialize();
    // One frame is enough to start with a key, so four leave no doubt.
    Seconds(1.0);
    EXPECT_TRUE(_lines.empty());
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no SDK key"));
}

TEST_F(AdsMediationTest, ShowsEndAsTheyShould) {
    struct Case {
        const char* Name;
        AdKind Kind;
        double CloseAfter; // 0: watched to the end
        bool FailDisplay;
        bool RewardLate;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases = {
        {"interstitial", AdKind::Interstitial, 0, false, false, {"hidden interstitial"}},
        {"rewarded watched", AdKind::Rewarded, 0, false, false, {"reward", "hidden rewarded"}},
        {"rewarded closed early", AdKind::Rewarded, 1.0, false, false, {"hidden rewarded"}},
        {"display fails", AdKind::Rewarded, 0, true, false, {"display failed 7"}},
        {"reward after hide", AdKind::Rewarded, 0, false, true, {"hidden rewarded", "reward"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new instance for each case keeps a scripted failure or late reward from reaching the
        // next one.
        Make();
        StartAndLoad();
        if (c.FailDisplay) {
            _mediation->FailNextDisplay(c.Kind, 7);
        }
        if (c.RewardLate) {
            _mediation->RewardAfterHide();
        }
        _mediation->Show(c.Kind, UNIT);
        // Showing uses up the loaded advert at once, even when its display fails.
        EXPECT_FALSE(_mediation->IsReady(c.Kind));
        if (c.CloseAfter > 0) {
            Seconds(c.CloseAfter);
            ASSERT_TRUE(_mediation->Showing().has_value());
            // Closed after 1.0 of its 2.0 seconds, the advert has 1.0 left; quarter seconds are
            // exact in binary, so no error builds up.
            EXPECT_DOUBLE_EQ(_mediation->Showing()->SecondsLeft, 2.0 - c.CloseAfter);
            _mediation->Close();
        } else {
            Seconds(1.75);
            // After seven of the eight frames nothing has been reported, except that a failed
            // display is already in the list.
            EXPECT_EQ(_lines.empty(), !c.FailDisplay); // still on screen just before its length
            Seconds(0.25);
        }
        EXPECT_EQ(_lines, c.Lines);
        EXPECT_FALSE(_mediation->Showing().has_value());
    }
}

TEST_F(AdsMediationTest, ConsentIsKeptAcrossRunsAndMuteIsHeld) {
    Make().SetHasUserConsent(true);
    // Make builds the new instance before it destroys the old one, so consent has to be saved when
    // it is set; saving in the destructor could come too late.
    EXPECT_TRUE(Make().HasUserConsent());
    _mediation->SetHasUserConsent(false);
    EXPECT_FALSE(Make().HasUserConsent());
    _mediation->SetMuted(true);
    EXPECT_TRUE(_mediation->IsMuted());
}

} // namespace

/*
 * Tests the consent overlay and the review prompt in small scenes, with their files kept in the
 * test's folder. The consent tests start in a chosen culture, press a button and check that the
 * answer reached the save data, the analytics opt-out and the advert mediation, then start again
 * to see that it lasts. The review tests raise a profile count on the event bus and read the
 * resulting store calls back from a record file. In both fixtures Launch builds the scene and
 * Steps runs the frames that deferred work needs, so checks come after the frames.
 */
#include "AnalyticsTestRecords.h"
#include "EconomyTestFolder.h"
#include "economy/ads/Ads.h"
#include "economy/ads/AdsBonus.h"
#include "economy/analytics/ProductAnalyticsManager.h"
#include "economy/consent/GDPRScreen.h"
#include "economy/consent/Review.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/IFirstStartListener.h"
#include "foundation/types/IGdprDestroyListener.h"
#include "foundation/types/IUniqueNpcShownListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/services/analytics/ProductAnalytics.h"
#include "platform/services/review/InAppReview.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/ExpectedErrors.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Parlune;
using Engine::LogLevel;
using Screens::GDPRScreen;
using State = GDPRScreen::GDRPState;
namespace Bus = Parlune::Core::Events;

// Counts the announcements that the consent screen has ended, so a test can tell one from none and
// from a repeated one.
struct DestroyJournal : Types::IGdprDestroyListener {
    void OnGdprDestroy() override { ++Count; }
    int Count = 0;
};

// A start of the main scene with its advert service (over a mediation stand-in of the test's own), the
// analytics and the consent overlay, in a culture.
class ConsentScene : public EconomyTesting::EconomyTest {
protected:
    // Plain pointers into the scene of the latest Launch, which fills them anew. They are no
    // longer usable once the screen has left the scene, so a test presses buttons or reads the
    // group before that.
    struct Overlay {
        GDPRScreen* Screen = nullptr;
        Ui::CanvasGroup* Group = nullptr;
        Ui::Button* Agree = nullptr;
        Ui::Button* AgreeContinue = nullptr;
        Ui::Button* Decline = nullptr;
    };

    void TearDown() override {
        // The bus was given the address of a member, so the journal is taken off while it still
        // exists.
        Bus::EventBus::Unsubscribe(&_journal);
        EconomyTest::TearDown();
        // The advert service in the scene was given a reference to the mediation. The base
        // TearDown unloads that scene, so the mediation is freed after it.
        _mediation.reset();
    }

    void Launch(const std::string& culture, bool withAds = true) {
        // A second Launch in one test plays a restart: the reset drops the scene and the state in
        // memory, while the files in _folder stay and carry the saved answer over. It also has to
        // come before the old mediation is freed, as the old scene still refers to it.
        Engine::ProcessState::ResetAll();
        _mediation.reset();
        // The reset forgot the save pass phrase, so it is set again before the save manager is
        // created.
        ApplySettings();
        Engine::Application::SetCultureName(culture);
        // A new journal makes Count tell about this start alone. It subscribes before the scene
        // exists, because an exempt culture ends the screen within the first frames and the
        // announcement would be missed.
        _journal = DestroyJournal();
        Bus::EventBus::Subscribe(&_journal);
        ::Services::AdsMediation::Options options;
        // The mediation keeps its files in the test folder, so the instance built by a later
        // Launch finds what the earlier one stored.
        options.DataFolder = _folder;
        _mediation = std::make_unique<::Services::AdsMediation>(options);

        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        scene.CreateGameObject("SaveManager").AddComponent<Core::SaveManager>();
        scene.CreateGameObject("Analytics").AddComponent<ProductAnalyticsManager>();
        if (withAds) {
            Engine::GameObject& ads = scene.CreateGameObject("Ads");
            // The object stays inactive while it is put together, so the advert service is not
            // enabled before it has its mediation and bonus.
            ads.SetActive(false);
            auto& bonus = ads.AddComponent<Advertisement::AdsBonus>();
            ads.AddComponent<Advertisement::Ads>().SetReferences(*_mediation, bonus);
            ads.SetActive(true);
        }
        Engine::GameObject& object = scene.CreateGameObject("GDPRScreen");
        _overlay.Group = &object.AddComponent<Ui::CanvasGroup>();
        // Starting from 0 means that an alpha of 1 after the launch can only come from the screen
        // showing itself.
        _overlay.Group->SetAlpha(0.0f);
        _overlay.Agree = &object.CreateChild("BtnAgree").AddComponent<Ui::Button>();
        _overlay.AgreeContinue = &object.CreateChild("BtnAgreeContinue").AddComponent<Ui::Button>();
        _overlay.Decline = &object.CreateChild("BtnDepersonalize").AddComponent<Ui::Button>();
        _overlay.Screen = &object.AddComponent<GDPRScreen>();
        _overlay.Screen->SetParts({_overlay.Agree, _overlay.AgreeContinue, _overlay.Decline, _overlay.Group});
        // Two frames are enough for the screen to start and, where there is nothing to ask, to be
        // gone again.
        Steps(2);
    }

    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(0.02);
        }
    }
    // Asks the scene by the name given in Launch, since the plain pointer in _overlay would not
    // turn null when the object is destroyed.
    static bool Gone() { return Engine::SceneManager::GetActiveScene()->Find("GDPRScreen") == nullptr; }
    static bool Saved() { return Core::SaveManager::KeyExists(GDPRScreen::GDPR_KEY, SaveStrings::Application); }
    static State SavedState() { return Core::SaveManager::Load<State>(GDPRScreen::GDPR_KEY, SaveStrings::Application); }
    static bool OptedOut() { return ::Services::ProductAnalytics::DefaultInstance().OptOut(); }

    std::unique_ptr<::Services::AdsMediation> _mediation;
    DestroyJournal _journal;
    Overlay _overlay;
};

TEST_F(ConsentScene, ExemptCulturesEndAtOnceAndTheOthersAreAsked) {
    // The same cultures appear in different letter case, so the exemption must hold whatever the
    // case.
    for (const char* culture : {"en-US", "EN-us", "ru-RU", "ru-Ru"}) {
        Launch(culture);
        EXPECT_EQ(_journal.Count, 1) << culture;
        EXPECT_TRUE(Gone()) << culture;
        // An exemption leaves no answer behind, so the culture is judged anew at the next start.
        EXPECT_FALSE(Saved()) << culture;
    }
    // The launches can share one folder because no button is pressed in them; a saved answer would
    // end the next screen at once.
    for (const char* culture : {"de-DE", "fr-FR", ""}) {
        Launch(culture);
        EXPECT_EQ(_journal.Count, 0) << culture;
        // Stops the test here on failure, because the checks below read a group that would be gone
        // with the screen.
        ASSERT_FALSE(Gone()) << culture;
        EXPECT_EQ(_overlay.Group->Alpha(), 1.0f) << culture;
        EXPECT_TRUE(_overlay.Group->BlocksRaycasts() && _overlay.Group->Interactable()) << culture;
    }
}

// Each button's answer, and the next start of an answered player ends the screen at once without asking.
TEST_F(ConsentScene, EachAnswerSetsTheServicesSavesAndEndsTheScreen) {
    // One row per button. The two switches run in opposite directions: accepting gives OptOut
    // false and AdsConsent true, declining gives OptOut true and AdsConsent false.
    struct Case {
        const char* Button;
        State Saved;
        bool OptOut;
        bool AdsConsent;
    };
    for (const Case& c :
         {Case{"agree", State::Accepted, false, true}, Case{"agree and continue", State::Accepted, false, true},
          Case{"depersonalize", State::Declined, true, false}}) {
        Engine::ProcessState::ResetAll(); // first: the scene's unload must not write into the next case's folder
        // The answer of the previous case lies in this folder and would end the screen before a
        // button could be pressed.
        std::filesystem::remove_all(_folder);
        Launch("de-DE");
        // Held as a std::string because == on two character pointers would compare addresses. A
        // name other than "agree" and "depersonalize" falls through to AgreeContinue, so a row for
        // a new button needs a branch of its own.
        const std::string button = c.Button;
        Ui::Button* pressed = button == "agree"           ? _overlay.Agree
                              : button == "depersonalize" ? _overlay.Decline
                                                          : _overlay.AgreeContinue;
        pressed->OnClick().Invoke();
        Steps(1);
        EXPECT_EQ(SavedState(), c.Saved) << c.Button;
        EXPECT_EQ(OptedOut(), c.OptOut) << c.Button;
        EXPECT_EQ(_mediation->HasUserConsent(), c.AdsConsent) << c.Button;
        EXPECT_EQ(_journal.Count, 1) << c.Button;
        EXPECT_TRUE(Gone()) << c.Button;

        // The next start: both services remember the answer, and the screen is not shown again.
        Launch("de-DE");
        // Launch replaced the journal, so this 1 is the new start's own announcement and not the
        // one counted above.
        EXPECT_EQ(_journal.Count, 1) << c.Button;
        EXPECT_TRUE(Gone()) << c.Button;
        EXPECT_EQ(OptedOut(), c.OptOut) << c.Button;
        EXPECT_EQ(_mediation->HasUserConsent(), c.AdsConsent) << c.Button;
    }
}

TEST_F(ConsentScene, ADeclinedPlayerSendsNoEventAlsoAfterARestart) {
    Launch("de-DE");
    _overlay.Decline->OnClick().Invoke();
    Steps(1);
    const auto raiseFirstStart = [] {
        Bus::EventBus::RaiseEvent<Types::IFirstStartListener>([](auto& l) { l.OnFirstStart(); });
    };
    // Raised once in the run where the player declined and once after a restart, when the refusal
    // has to come from stored data. The folder is not emptied in between, so the final check
    // covers both runs.
    raiseFirstStart();
    Launch("de-DE");
    raiseFirstStart();
    EXPECT_TRUE(EconomyTesting::AnalyticsEvents(_folder).empty());
}

// An answer given while no advert service is registered is still saved and still switches the analytics.
TEST_F(ConsentScene, AnAnswerWithoutAnAdvertServiceIsLoggedAndKept) {
    // Declared before the launch and alive to the end of the test, so it covers the errors
    // wherever in the run they are logged.
    Testing::ExpectedErrors expected({"Can't find service", "cannot reach the advert service"});
    Launch("de-DE", false);
    _overlay.Decline->OnClick().Invoke();
    Steps(1);
    EXPECT_EQ(SavedState(), State::Declined);
    EXPECT_TRUE(OptedOut());
    EXPECT_EQ(_journal.Count, 1);
    EXPECT_TRUE(Gone());
}

// The review prompt: asked once, at the ninth distinct profile; a failing step names its code.
class ReviewScene : public EconomyTesting::EconomyTest {
protected:
    // Unlike the consent fixture's Launch this resets nothing; SetUp, or the test itself between
    // two cases, does that beforehand.
    void Launch() {
        Engine::SceneManager::CreateScene("Main").CreateGameObject("Review").AddComponent<Review>();
        Steps(1);
    }
    static void Shown(int count) {
        Bus::EventBus::RaiseEvent<Types::IUniqueNpcShownListener>([count](auto& l) { l.OnUniqueNpcShown(count); });
        // The request and the launch complete over later frames, not within the event; four frames
        // see both through.
        Steps(4);
    }
    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(0.02);
        }
    }
    // Reads the record file anew at each call and keeps the names in file order, so the result
    // shows the sequence of the steps.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& line : EconomyTesting::RecordLines(_folder / "review.jsonl")) {
            calls.push_back(line["call"].get<std::string>());
        }
        return calls;
    }
};

TEST_F(ReviewScene, TheNinthProfileAsksForOneReview) {
    Launch();
    Engine::LogCapture log;
    // The count 8 is too low, 9 asks, and 10 must not ask again. The four expected records are
    // therefore one request and one launch, each with its completion.
    for (int count : {8, 9, 10}) {
        Shown(count);
    }
    EXPECT_EQ(Calls(), (std::vector<std::string>{"requestReviewFlow", "requestReviewFlowComplete", "launchReviewFlow",
                                                 "launchReviewFlowComplete"}));
    EXPECT_EQ(log.Count(LogLevel::Info, "Requesting review..."), 1u);
}

TEST_F(ReviewScene, AFailedStepLogsOneErrorWithTheCodesName) {
    // The error is set at one of the two steps. A failed request ends the flow before the launch,
    // so Launched is false; a failed launch was still called and leaves its record.
    struct Case {
        ::Services::ReviewErrorCode Request;
        ::Services::ReviewErrorCode Launch;
        const char* Error;
        bool Launched;
    };
    using Code = ::Services::ReviewErrorCode;
    for (const Case& c :
         {Case{Code::NetworkUnavailable, Code::NoError, "Error occured while requesting review NetworkUnavailable",
               false},
          Case{Code::NoError, Code::InternalError, "Error occured while preforming review InternalError", true}}) {
        // The reset runs before the errors are set below, so it cannot clear them.
        Engine::ProcessState::ResetAll();
        ApplySettings();
        // The previous case's review.jsonl goes with the folder, so Calls() sees this case alone.
        std::filesystem::remove_all(_folder);
        ::Services::InAppReview::Instance().SetRequestError(c.Request);
        ::Services::InAppReview::Instance().SetLaunchError(c.Launch);
        Launch();
        Engine::LogCapture log;
        {
            // The inner scope limits the expected error to the prompt itself, while the log
            // capture outside it lives on for the count below.
            Testing::ExpectedErrors expected({c.Error});
            Shown(9);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.Error;
        const std::vector<std::string> calls = Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "launchReviewFlow"), c.Launched ? 1 : 0) << c.Error;
    }
}

} // namespace

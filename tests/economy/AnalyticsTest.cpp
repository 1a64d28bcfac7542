/*
 * Raises game events, purchases and service starts, then compares what the components wrote to the
 * record files in the test folder. The event tests use a fixed selected character, the purchase
 * test carries a bought pack through a crash and a second start, and the starter tests watch
 * start-up calls and the dependency answer. Components need a frame after being added before their
 * clients accept events, so the launch helpers step one or more. Results are read back through
 * RecordLines, which removes the time so that lines can be compared exactly.
 */
#include "AnalyticsTestRecords.h"
#include "PurchaserTestScene.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "economy/ads/AdsRewardPlace.h"
#include "economy/analytics/AttributionManager.h"
#include "economy/analytics/CrashReportingInit.h"
#include "economy/analytics/ProductAnalyticsManager.h"
#include "economy/analytics/SocialActivationInit.h"
#include "economy/analytics/StatsAnalyticsInit.h"
#include "economy/gems/PremiumItemId.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/DateState.h"
#include "foundation/types/OnboardingState.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/analytics/AppServices.h"
#include "platform/services/analytics/SocialPlatform.h"
#include "tests/common/ExpectedErrors.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Parlune;
using EconomyTesting::AnalyticsEvents;
using EconomyTesting::CountNamed;
using EconomyTesting::RecordLines;
using Engine::LogLevel;
using nlohmann::ordered_json;
namespace Bus = Parlune::Core::Events;

// The analytics object of the main scene over a selected character of the test's own.
class AnalyticsScene : public EconomyTesting::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        _npc = std::make_shared<Npc::NpcModel>();
        _npc->SetNpcName("Selka");
        // The expectations rest on these values: progress 1 makes a paid date answer report
        // chapter 2, and of the photo ids raised below "03" is found while "3" is not.
        _npc->SetStoryProgress(1);
        _npc->Photos() = std::vector<Npc::NpcPhoto>{{"00", false, true}, {"03", false, true}};
        _selected = std::make_shared<Npc::NpcData>("SelectedNpc");
        // The test keeps its own pointer to the model and changes the progress through it later,
        // after the selected character has been filled.
        _selected->FillData(_npc);
    }

    void Launch() {
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("Analytics");
        object.AddComponent<ProductAnalyticsManager>().SetSelectedNpc(_selected);
        object.AddComponent<AttributionManager>();
        // One frame lets the components start. Without it the product client would drop the events
        // raised next.
        Engine::FrameLoop::Step(0.02);
    }

    // Listener has to be named by the caller, because it cannot be deduced from a generic lambda.
    template <class Listener, class Action>
    static void Raise(Action action) {
        Bus::EventBus::RaiseEvent<Listener>(action);
    }

    std::shared_ptr<Npc::NpcModel> _npc;
    std::shared_ptr<Npc::NpcData> _selected;
};

// ordered_json compares keys in their order as well as their values, so name, type and value must
// stand here in the order the record writes them.
ordered_json Text(const char* name, const std::string& value) {
    return {{"name", name}, {"type", "text"}, {"value", value}};
}
ordered_json Int(const char* name, int64_t value) {
    return {{"name", name}, {"type", "int"}, {"value", value}};
}
ordered_json Bool(const char* name, bool value) {
    return {{"name", name}, {"type", "bool"}, {"value", value}};
}
// The properties key is written even for an empty list. An event sent without a map has no such
// key, so first_start is spelled out by hand in the cases instead of using this helper.
ordered_json Event(const char* name, std::vector<ordered_json> properties) {
    return {{"name", name}, {"properties", properties}};
}

// Every listener event against what reaches the record: names, properties in order, typed values.
TEST_F(AnalyticsScene, EachGameEventSendsItsNamedEventWithTypedPropertiesInOrder) {
    Launch();
    using Types::DateState;
    using Types::PremiumItemId;
    // What labels a failure, Raise fires the bus event, and Expected holds all the events that
    // must follow. An empty Expected means that nothing may be sent.
    struct Case {
        const char* What;
        std::function<void(Npc::NpcModel&)> Raise;
        std::vector<ordered_json> Expected;
    };
    const std::vector<Case> cases = {
        {"advert reward",
         [](Npc::NpcModel&) {
             Raise<Advertisement::IAdsRewardCollectedListener>(
                 [](auto& l) { l.OnRewardReceived(Advertisement::AdsRewardPlace::SelectScreenBlocker); });
         },
         {Event("ads_reward_received", {Text("ads_reward_type", "SelectScreenBlocker")})}},
        {"date start",
         [](Npc::NpcModel&) {
             // The bus event carries just the state, so the name must come from the selected
             // character, Selka.
             Raise<Types::IDateStateListener>([](auto& l) { l.OnDateStateChanged(DateState::Start); });
         },
         {Event("date_start", {Text("name", "Selka")})}},
        {"date end",
         [](Npc::NpcModel&) {
             Raise<Types::IDateStateListener>([](auto& l) { l.OnDateStateChanged(DateState::End); });
         },
         {Event("date_end", {Text("name", "Selka")})}},
        {"date load failed",
         [](Npc::NpcModel&) {
             // Of the date states raised here, Start and End are sent. This one and DateRequest
             // reach the same listener but must leave no event.
             Raise<Types::IDateStateListener>([](auto& l) { l.OnDateStateChanged(DateState::LoadFailed); });
         },
         {}},
        {"date request",
         [](Npc::NpcModel&) {
             Raise<Types::IDateStateListener>([](auto& l) { l.OnDateStateChanged(DateState::DateRequest); });
         },
         {}},
        {"onboarding",
         [](Npc::NpcModel&) {
             Raise<Types::IOnboardingStateListener>(
                 [](auto& l) { l.OnOnboardingStateChanged(Types::OnboardingState::PickWoman); });
         },
         {Event("onboarding", {Text("action_type", "PickWoman")})}},
        {"photo bought",
         [](Npc::NpcModel&) {
             Raise<Types::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::ChatPhoto, "03"); });
         },
         {Event("photo_bought", {Text("name", "Selka"), Text("photo", "03")})}},
        {"photo the character lacks",
         [](Npc::NpcModel&) {
             // Photo ids are matched as text: "3" is not the same as "03", so the character has no
             // such photo and nothing is sent.
             Raise<Types::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::ChatPhoto, "3"); });
         },
         {}},
        {"paid date answer at progress 1",
         [](Npc::NpcModel&) {
             // The chapter is the story progress plus one: progress 1 from SetUp gives 2.
             Raise<Types::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::DateAnswer, "Kiss me"); });
         },
         {Event("answer_bought_date", {Text("name", "Selka"), Int("chapter", 2), Text("answer", "Kiss me")})}},
        {"paid chat answer",
         [](Npc::NpcModel&) {
             // Both chat answer kinds must stay silent, although they arrive through the same
             // listener as the photo and the date answer.
             Raise<Types::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::ChatAnswer, "Hi"); });
         },
         {}},
        {"extra chat answer",
         [](Npc::NpcModel&) {
             Raise<Types::IPremiumItemBoughtListener>(
                 [](auto& l) { l.OnPremiumItemBought(PremiumItemId::ExtraChatAnswer, "Hi"); });
         },
         {}},
        {"card first shown",
         [](Npc::NpcModel& npc) {
             Raise<Types::INpcFirstTimeShowedListener>([&npc](auto& l) { l.OnNpcFirstTimeShowed(npc); });
         },
         {Event("npc_showed", {Text("name", "Mira")})}},
        {"like",
         [](Npc::NpcModel& npc) { Raise<Types::ILikeListener>([&npc](auto& l) { l.OnLike(npc, true); }); },
         {Event("npc_swiped", {Text("name", "Mira"), Bool("is_liked", true)})}},
        {"nope",
         [](Npc::NpcModel& npc) { Raise<Types::ILikeListener>([&npc](auto& l) { l.OnLike(npc, false); }); },
         {Event("npc_swiped", {Text("name", "Mira"), Bool("is_liked", false)})}},
        {"first start",
         [](Npc::NpcModel&) { Raise<Types::IFirstStartListener>([](auto& l) { l.OnFirstStart(); }); },
         {{{"name", "first_start"}}}},
        {"photo debug",
         [](Npc::NpcModel&) {
             // The four arguments map to the properties by position, and the balance stays text:
             // "120" is not turned into an int.
             Raise<Types::IDebugEventListener>([](auto& l) { l.OnStoreDebug("03", "120", "spend", "ok"); });
         },
         {Event("photo_debug",
                {Text("photoName", "03"), Text("balance", "120"), Text("stage", "spend"), Text("callPlace", "ok")})}},
        {"store debug",
         [](Npc::NpcModel&) {
             // The names cross over: OnStoreDebug above sends photo_debug, while this listener
             // sends store_debug.
             Raise<Types::ITryPurchaseDebugListener>([](auto& l) { l.OnTryPurchaseDebug("gems_100"); });
         },
         {Event("store_debug", {Text("info", "gems_100")})}},
    };
    // A name other than the selected character's shows where an event took its name from: Mira for
    // a model passed along with the event, Selka for the selected one.
    Npc::NpcModel other;
    other.SetNpcName("Mira");
    for (const Case& c : cases) {
        // The record grows from case to case, so the count taken before raising marks where this
        // case's events begin. With two events already there, sent starts at index 2. No frame is
        // stepped in between, so an event must be in the file by the time Raise returns.
        const size_t before = AnalyticsEvents(_folder).size();
        c.Raise(other);
        const auto events = AnalyticsEvents(_folder);
        const std::vector<ordered_json> sent(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
        // Both sides become JSON arrays, so a missing, extra or reordered event or a wrong type
        // fails the same comparison.
        EXPECT_EQ(ordered_json(sent), ordered_json(c.Expected)) << c.What;
    }
}

// The first chapter counts 1 at its start and 1 at its end: the progress is raised in between.
TEST_F(AnalyticsScene, TheFirstChapterStartsAndEndsAsChapterOne) {
    // The start reports the progress plus one, 0 + 1, and the end reports the progress as it
    // stands, 1. Adding one in both places would end the first chapter as 2.
    _npc->SetStoryProgress(0);
    Launch();
    Raise<Types::IChapterStartListener>([](auto& l) { l.OnChapterStarted(); });
    _npc->SetStoryProgress(1);
    Raise<Types::IStoryProgressListener>([this](auto& l) { l.OnAfterStoryProgressAdded(*_npc); });
    // The whole list is compared, so no other event may have been sent since the launch.
    EXPECT_EQ(ordered_json(AnalyticsEvents(_folder)),
              ordered_json({Event("chapter_start", {Text("name", "Selka"), Int("chapter", 1)}),
                            Event("chapter_end", {Text("name", "Selka"), Int("chapter", 1)})}));
}

// Before its start the client is not initialised: the event is dropped, and the warning names it.
TEST_F(AnalyticsScene, AnEventBeforeTheStartIsDroppedWithAWarningNamingIt) {
    Engine::LogCapture log;
    // No frame follows. The component already hears the bus, as the warning below shows, but its
    // client has not been started.
    Engine::SceneManager::CreateScene("Main").CreateGameObject("Analytics").AddComponent<ProductAnalyticsManager>();
    Raise<Types::IFirstStartListener>([](auto& l) { l.OnFirstStart(); });
    EXPECT_TRUE(AnalyticsEvents(_folder).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"first_start\" is dropped"));
}

// The store's price and currency reach the analytics and the attribution once, also when the store delivers
// the purchase again after a crash before its confirmation.
class AnalyticsPurchases : public EconomyTesting::PurchaserScene {
protected:
    // The analytics must be running before the store is launched: the second start delivers the
    // unconfirmed purchase again, and the product client would drop an event that came before its
    // own first frame.
    void LaunchWithAnalytics() {
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Analytics").CreateGameObject("Analytics");
        object.AddComponent<ProductAnalyticsManager>();
        object.AddComponent<AttributionManager>();
        Engine::FrameLoop::Step(0.02);
        Launch();
    }
};

TEST_F(AnalyticsPurchases, APackBoughtIsReportedOnceWithTheCataloguePriceAcrossARedelivery) {
    LaunchWithAnalytics();
    // With its confirmation dropped, the purchase stays pending, so the crash leaves it to be
    // delivered a second time.
    Store().SetDropConfirmations(true);
    Buy("gems_500");
    Crash();
    LaunchWithAnalytics();
    // Without this, a count of one below could simply mean that the second delivery never came.
    ASSERT_TRUE(Store().PendingPurchases().empty()) << "the second start confirmed the delivery";

    EXPECT_EQ(CountNamed(AnalyticsEvents(_folder), "store_buy"), 1u);
    for (const auto& event : AnalyticsEvents(_folder)) {
        if (event["name"] == "store_buy") {
            // The pack name is the only property expected here; price and currency are checked in
            // the attribution record.
            EXPECT_EQ(event["properties"],
                      ordered_json::parse(R"([{"name":"pack_name","type":"text","value":"gems_500"}])"));
        }
    }
    const auto attribution = RecordLines(_folder / "attribution.jsonl");
    // One line over both starts. The check is fatal because the lines below read the first entry.
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["partnerParameters"], ordered_json::parse(R"({"pack_name":"gems_500"})"));
    EXPECT_DOUBLE_EQ(attribution[0]["revenue"].get<double>(), 4.99);
    EXPECT_EQ(attribution[0]["currency"], "USD");
}

// The three starters, each over a fresh process of its services.
class ServiceStarters : public EconomyTesting::EconomyTest {
protected:
    // The callback adds the components under test to one new object before any frame runs. The
    // dependency test passes a single frame, to stop before the answer is handled.
    static void Start(const std::function<void(Engine::GameObject&)>& add, int frames = 3) {
        add(Engine::SceneManager::CreateScene("Main").CreateGameObject("Starter"));
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(0.02);
        }
    }
    // Reads the file anew on each call, so the result holds what has been written up to then.
    std::vector<ordered_json> Services() const { return RecordLines(_folder / "services.jsonl"); }
};

TEST_F(ServiceStarters, EachStarterRecordsItsStart) {
    Engine::Settings::Current().Set("analytics.statsAndroidAppId", "00000000-0000-0000-0000-00000000000a");
    Engine::Settings::Current().Set("analytics.statsAndroidAppSecret", "abcdefghijABCDEFGHIJ012345678901");
    Start([](Engine::GameObject& object) {
        object.AddComponent<StatsAnalyticsInit>();
        object.AddComponent<SocialActivationInit>();
        object.AddComponent<CrashReportingInit>();
    });
    std::vector<std::string> calls;
    for (const auto& line : Services()) {
        // Joining service and call into one text lets the whole list be compared at once, where a
        // repeated start would show as an extra entry.
        calls.push_back(line["service"].get<std::string>() + " " + line["call"].get<std::string>());
    }
    // The services answer in their own time: what matters is that each start is there, once.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"appServices analyticsCollection", "appServices checkDependencies",
                                               "appServices defaultInstance", "social activateApp", "social init",
                                               "social initComplete", "statsAnalytics init"}));
    for (const auto& line : Services()) {
        if (line["service"] == "statsAnalytics") {
            // The record may tell that the id and the secret are set, but must not hold their
            // values.
            EXPECT_EQ(line["appId"], "configured");
            EXPECT_EQ(line["appSecret"], "configured");
        }
    }
    // Crash reporting has no line of its own in the list above, so its start is asked from the
    // service itself.
    EXPECT_TRUE(::Services::AppServices::Instance().CrashReportingStarted());
}

TEST_F(ServiceStarters, AFailingSocialStartLogsItsErrorAndReportsNoActivation) {
    ::Services::SocialPlatform::Instance().SetInitSucceeds(false);
    // Declared before Start, because the error is logged while the frames run in there.
    Testing::ExpectedErrors expected({"Failed to Initialize the social platform"});
    Start([](Engine::GameObject& object) { object.AddComponent<SocialActivationInit>(); });
    for (const auto& line : Services()) {
        // Only the activation is ruled out; the attempt to initialise may still leave its line.
        EXPECT_NE(line["call"], "activateApp");
    }
}

// A failing check names its status and takes no instance, with collection already on; an answer from a
// worker thread is handled on the main thread.
TEST_F(ServiceStarters, TheDependencyAnswerIsHandledOnTheMainThreadCollectionFirst) {
    struct Case {
        ::Services::DependencyStatus Status;
        bool FromWorker;
    };
    for (const Case c : {Case{::Services::DependencyStatus::UnavailableUpdating, false},
                         Case{::Services::DependencyStatus::Available, true}}) {
        // AppServices is one instance for the whole process, so each case begins with a reset:
        // collection has to be off again before the second case checks it. The settings are
        // applied afterwards, and the instance is fetched only then.
        Engine::ProcessState::ResetAll();
        ApplySettings();
        ::Services::AppServices& platform = ::Services::AppServices::Instance();
        // The status and the answering thread are chosen before Start, since the check is sent
        // from within it.
        platform.SetStatus(c.Status);
        platform.SetAnswerFromWorker(c.FromWorker);
        const bool fails = c.Status != ::Services::DependencyStatus::Available;
        Engine::LogCapture log;
        // Only the failing case has an error to expect. The object lives to the end of the loop
        // pass and so covers the later frames, in which the answer is handled and the error
        // logged.
        const auto expected =
            fails ? std::make_unique<Testing::ExpectedErrors>(std::vector<std::string>{"UnavailableUpdating"})
                  : nullptr;
        // A single frame sends the check but does not handle its answer, so the state before it
        // can still be looked at.
        Start([](Engine::GameObject& object) { object.AddComponent<CrashReportingInit>(); }, 1);
        // The answer waits in the main-thread queue (posted by the stand-in or from the worker) until a frame
        // drains it: nothing is switched before.
        for (int i = 0; i < 2000 && Engine::MainThreadQueue::Main().Pending() == 0; ++i) {
            // Gives a worker up to 2000 waits of at least 1 ms each, about two seconds or more. No
            // frame runs meanwhile, so an answer that arrives stays in the queue.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(platform.AnalyticsCollectionEnabled());
        for (int i = 0; i < 3; ++i) {
            Engine::FrameLoop::Step(0.02);
        }
        // Collection goes on whatever the status. Crash reporting depends on it: the unavailable
        // case logs the status and starts nothing, the available one starts it and logs no such
        // error.
        EXPECT_TRUE(platform.AnalyticsCollectionEnabled());
        EXPECT_EQ(platform.CrashReportingStarted(), !fails);
        EXPECT_EQ(log.Contains(LogLevel::Error, "UnavailableUpdating"), fails);
    }
}

// Distinct marker texts in every key, id, secret and token, and a receipt: none reaches a log line or a record.
TEST_F(ServiceStarters, NoKeyIdSecretTokenOrReceiptIsLoggedOrRecorded) {
    // Each pair is a setting's name and its marker. Both the Android and the iOS values are
    // planted, so the test does not depend on which of them the starter reads. A new confidential
    // setting is covered here only once it has been added to this list.
    const std::vector<std::pair<const char*, const char*>> secrets = {
        {"analytics.productApiKey", "marker0api0key0000000000000000aa"},
        {"analytics.storeBuyToken", "mrktok"},
        {"analytics.statsAndroidAppId", "marker00-and0-id00-0000-000000000000"},
        {"analytics.statsAndroidAppSecret", "MarkerAndroidSecret0000000000000"},
        {"analytics.statsIosAppId", "marker00-ios0-id00-0000-000000000000"},
        {"analytics.statsIosAppSecret", "MarkerIosSecret00000000000000000"},
    };
    for (const auto& [key, value] : secrets) {
        Engine::Settings::Current().Set(key, value);
    }
    const std::string receipt = "marker-receipt-signed-by-the-store";
    // The capture begins before the components exist, so what they log while starting is searched
    // too.
    Engine::LogCapture log(false);
    Start([](Engine::GameObject& object) {
        object.AddComponent<ProductAnalyticsManager>();
        object.AddComponent<AttributionManager>();
        object.AddComponent<StatsAnalyticsInit>();
        object.AddComponent<SocialActivationInit>();
        object.AddComponent<CrashReportingInit>();
    });
    ::Services::PurchaseEventArgs args;
    args.PurchasedProduct.Definition.Id = "gems_100";
    args.PurchasedProduct.Metadata = {"$0.99", 0.99, "USD"};
    // The purchase is built by hand, with no store running. The receipt is flagged as present and
    // carries its marker, so the listeners are really handed the text they must not write out.
    args.PurchasedProduct.HasReceipt = true;
    args.PurchasedProduct.Receipt = receipt;
    const Types::PurchaseData data(args, std::make_shared<Store::StoreItem>("gems_100", 100));
    // Raised after Start has run its frames, when the clients accept events.
    Bus::EventBus::RaiseEvent<Types::IPurchaseListener>([&data](auto& l) { l.OnCompletePurchase(data); });
    Engine::FrameLoop::Step(0.02);

    std::vector<std::string> markers = {receipt};
    for (const auto& secret : secrets) {
        markers.emplace_back(secret.second);
    }
    // Shows that the purchase did reach the attribution record; otherwise finding no marker would
    // prove little.
    ASSERT_FALSE(RecordLines(_folder / "attribution.jsonl").empty());
    for (const std::string& marker : markers) {
        EXPECT_EQ(log.CountAny(marker), 0u) << marker;
        // Walks the whole folder and not just the known records, so a file that a component newly
        // starts to write is searched as well.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text.find(marker), std::string::npos) << marker << " in " << entry.path();
        }
    }
}

} // namespace

/*
 * Drives the deck lock through a small scene and checks what the player would see: whether the
 * panel covers the card, what its clock and price read, and which events go out. A profile count
 * raised on the event bus engages the lock, and a tick event makes it compare the test's clock
 * with the saved start. Launch builds a fresh scene, context and services over the same data
 * folder, so a lock survives from one Launch to the next through the save files alone. The remote
 * steps are handed over inside Launch, so a test changes them before calling it.
 */
#include "characters/cards/Blocker.h"

#include "app/scenes/MainSceneDeckLock.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/SceneContext.h"
#include "app/scenes/SceneLayout.h"
#include "economy/notifications/NotificationManager.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/DeliveryElement.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/IAvailableNpcProfileListener.h"
#include "foundation/types/INewProfileAvailableListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/ITimerListener.h"
#include "foundation/types/IUniqueNpcShownListener.h"
#include "foundation/ui/SelectScreen.h"
#include "foundation/ui/widgets/TextTimeProgressView.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/FakeAdsService.h"
#include "tests/common/FakePlayerInfo.h"
#include "tests/common/FakeRemoteConfig.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Parlune::Core::SaveManager;
using Parlune::Core::Events::EventBus;
using Parlune::UI::Blocker;
using Place = Testing::FakeAdsService::Place;

// Listens on the event bus for exactly as long as it lives, because the constructor subscribes it
// and the destructor takes it off again. A null or dropped Recorder therefore counts nothing.
struct Recorder : Parlune::Types::INewProfileAvailableListener, Parlune::Types::IOutOfGemsListener {
    Recorder() { EventBus::Subscribe(this); }
    ~Recorder() override { EventBus::Unsubscribe(this); }
    int NewProfiles = 0;
    int OutOfGems = 0;
    void OnNewProfileAvailable() override { ++NewProfiles; }
    void OnOutOfGems(int) override { ++OutOfGems; }
};

// The swipe screen as far as the lock needs it: a card where the deck lies, the deck lock built over it by the
// scene's own builder, the push scheduler over a notification centre of the test's own, the wallet, the
// remote steps and an advert service of the test's; on a clock the test moves. Each Launch is a run of the
// game over the test's data folder.
class BlockerTest : public ::testing::Test {
protected:
    // Launch is left to the tests, because some of them first set the remote steps or write save
    // files that the first frame has to find.
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    // The clock function captures this test object, so it is taken out before the object dies. The
    // notification centre goes after the reset, since the scene's notification manager was handed
    // a reference to it.
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        Parlune::Timers::TimeManager::SetDeviceClockForTests(nullptr);
        center.reset();
    }

    void Launch() {
        // The old recorder goes before the reset, so its destructor unsubscribes from the run it
        // belonged to. It stays null until the new scene stands.
        recorder.reset();
        Engine::ProcessState::ResetAll();
        folder.UseAsDataFolder();
        Ui::Screen::SetResolution(720, 1280);
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
        // The clock reads the member at each call, so changing now moves the game's time at once,
        // even between two Launches.
        Parlune::Timers::TimeManager::SetDeviceClockForTests([this] { return now; });
        center = std::make_unique<::Services::LocalNotificationCenter>(
            ::Services::LocalNotificationCenter::Options{folder.Path(), true, [this] { return now; }});
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        Engine::GameObject& services = scene.CreateGameObject("Services");
        // Remote steps are copied from the test's members here, and the order a few lines below. A
        // later change to either member has no effect before the next Launch.
        services.AddComponent<Testing::FakeRemoteConfig>().Data.SetDeliveryElements(elements);
        ads = &services.AddComponent<Testing::FakeAdsService>();
        services.AddComponent<Parlune::NotificationManager>().SetNotificationCenter(*center);
        services.AddComponent<Testing::FakePlayerInfo>().Name = "Odalie";
        Parlune::App::MainSceneScreens screens;
        screens.Scheduler = &services.AddComponent<Parlune::PushScheduler>();

        context = std::make_unique<Parlune::App::SceneContext>();
        context->DeliveryOrder->Data = order;
        context->Gems->Enable();
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        Engine::GameObject& select = canvas.CreateChild("Select");
        Parlune::App::SceneLayout::Stretch(select);
        screens.ScreensById[Parlune::Screens::GameScreenId::Select] =
            &select.AddComponent<Parlune::Screens::SelectScreen>();
        // A plain image that gives a raycast something to hit, so UnderTheFinger can tell a bare
        // deck from a covered one.
        Engine::GameObject& card = select.CreateChild("Card");
        Parlune::App::SceneLayout::Centred(card, {600.0f, 750.0f}, {0.0f, 150.0f});
        card.AddComponent<Ui::Image>();
        blocker = Parlune::App::BuildDeckLock(screens, *context);
        // Subscribed before the first frame, because a lock whose time ran out during a restart is
        // released on that frame and its event has to be counted.
        recorder = std::make_unique<Recorder>();
        Engine::FrameLoop::Step(0.02);
    }

    // The count is the running total of profiles shown, not an increment. With the default step of
    // id 5, a count of 5 engages the lock.
    static void Shown(int count) {
        EventBus::RaiseEvent<Parlune::Types::IUniqueNpcShownListener>(
            [count](auto& listener) { listener.OnUniqueNpcShown(count); });
    }
    // Moves the clock by the given seconds but raises a single tick, however large the jump.
    // Tick(598) therefore works only if the lock measures time from the clock and does not count
    // ticks.
    void Tick(int seconds) {
        now += Engine::TimeSpan(0, 0, seconds);
        EventBus::RaiseEvent<Parlune::Timers::ITimerListener>([](auto& listener) { listener.OnTimerTick(); });
    }
    // Depth first, the object itself before its children, and the first match wins. Active state
    // is not looked at, so a hidden panel is still found. Null means that this subtree has no such
    // name.
    static Engine::GameObject* FindIn(Engine::GameObject& object, std::string_view name) {
        if (object.Name() == name) {
            return &object;
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            if (Engine::GameObject* found = FindIn(object.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
    // Throws when no root holds the name, so the helpers below can use the result without a null
    // test and a renamed object ends the test with its name in the message.
    static Engine::GameObject& Named(const char* name) {
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
            for (Engine::GameObject* root : scene->RootGameObjects()) {
                if (Engine::GameObject* found = FindIn(*root, name)) {
                    return *found;
                }
            }
        }
        throw std::runtime_error(std::string("no object named ") + name);
    }
    static std::string TextOf(const char* name) { return Named(name).GetComponent<Ui::Text>()->GetText(); }
    // Asks for activity in the hierarchy, so a panel under a hidden parent counts as hidden even
    // if its own flag is on.
    static bool LockShown() { return Named("BlockerBuy").ActiveInHierarchy(); }
    // Invokes the handler directly, without a raycast. It proves what the button does, not that a
    // finger can reach it; UnderTheFinger covers that side.
    static void Click(const char* name) { Named(name).GetComponent<Ui::Button>()->OnClick().Invoke(); }
    // What a touch at the deck's centre would reach.
    static std::string UnderTheFinger() {
        Ui::Vector2 centre;
        EXPECT_TRUE(Ui::EventSystem::ScreenCenterOf(Named("Card"), centre));
        const Engine::GameObject* hit = Ui::EventSystem::Raycast(centre);
        // An empty name means that the ray met nothing.
        return hit ? hit->Name() : "";
    }

    Testing::TestFolder folder{"blocker"};
    Engine::DateTime now{2026, 3, 5, 12, 0, 0};
    std::vector<int> order = {5};
    // Id, price in gems, length in seconds. The id is the profile count at which the lock engages,
    // so by default the fifth profile locks the deck for ten minutes at 150 gems.
    std::vector<DeliveryElement> elements = {{5, 150, 600}};
    std::unique_ptr<::Services::LocalNotificationCenter> center;
    std::unique_ptr<Parlune::App::SceneContext> context;
    std::unique_ptr<Recorder> recorder;
    Testing::FakeAdsService* ads = nullptr;
    Blocker* blocker = nullptr;
};

// Calls the static builder alone, without a scene. Both result maps are compared whole, so an id
// that should have been dropped fails the case as surely as a wrong value.
TEST(BlockerThresholds, TheOrderPicksTheFirstElementOfEachIdAndDropsWhatCannotBePaid) {
    struct Case {
        const char* Name;
        std::vector<int> Order;
        std::vector<DeliveryElement> Elements;
        std::map<int, int> Times;
        std::map<int, int> Prices;
        std::vector<std::string> Errors;
        std::string Warning;
    };
    // In the case with order {3, 3}, the first pass stores 600 s and 30 gems for id 3; the second
    // logs the duplicate and leaves both values alone, so 99 and 9 never appear. An id without an
    // element is left out with no log at all, while a negative price leaves out the time as well
    // as the price.
    const std::vector<Case> cases = {
        {"both ids found, list order",
         {3, 5},
         {{5, 60, 1800}, {3, 30, 600}},
         {{3, 600}, {5, 1800}},
         {{3, 30}, {5, 60}},
         {},
         ""},
        {"the first element of an id wins", {3}, {{3, 30, 600}, {3, 99, 9}}, {{3, 600}}, {{3, 30}}, {}, ""},
        {"an id listed twice keeps the first",
         {3, 3},
         {{3, 30, 600}, {3, 99, 9}},
         {{3, 600}},
         {{3, 30}},
         {"Element with id 3 is duplicated. Check source data."},
         ""},
        {"an id without an element", {3, 4}, {{3, 30, 600}}, {{3, 600}}, {{3, 30}}, {}, ""},
        {"a negative price is dropped",
         {3, 5},
         {{3, -1, 600}, {5, 60, 1800}},
         {{5, 1800}},
         {{5, 60}},
         {},
         "deck-lock step with id 3 has a negative price"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::LogCapture log;
        // Created before the builder runs, since the error is logged during that call, and kept to
        // the end of the case.
        std::unique_ptr<Testing::ExpectedErrors> expected;
        if (!c.Errors.empty()) {
            expected = std::make_unique<Testing::ExpectedErrors>(c.Errors);
        }
        const Blocker::Thresholds thresholds = Blocker::BuildThresholds(c.Order, c.Elements);
        EXPECT_EQ(thresholds.TimeById, c.Times);
        EXPECT_EQ(thresholds.PriceById, c.Prices);
        // Counted in all cases by the shared words, so a case without a warning also proves that
        // none was logged.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "negative price"), c.Warning.empty() ? 0u : 1u);
        if (!c.Warning.empty()) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.Warning));
        }
    }
}

TEST_F(BlockerTest, TheThresholdProfileLocksTheDeckAndTheClockReleasesIt) {
    struct Case {
        int Time;
        int Price;
        const char* Clock;
    };
    // The second case lasts 25 hours, yet its clock starts at 01:00:00: the hours wrap at a day,
    // and the label has no place for days.
    for (const Case& c : {Case{600, 150, "00:10:00"}, Case{25 * 3600, 30, "01:00:00"}}) {
        SCOPED_TRACE(c.Clock);
        elements = {{5, c.Price, c.Time}};
        Launch();
        // Counts 1 to 4 stay below the step's id, so the card must remain reachable.
        for (int shown = 1; shown <= 4; ++shown) {
            Shown(shown);
        }
        EXPECT_FALSE(LockShown());
        EXPECT_EQ(UnderTheFinger(), "Card");

        Shown(5);
        EXPECT_TRUE(LockShown());
        EXPECT_EQ(UnderTheFinger(), "LockCard") << "the lock panel takes the touch, not the card";
        EXPECT_EQ(TextOf("TxtClock"), c.Clock);
        EXPECT_EQ(TextOf("TxtUnlockPrice"), std::to_string(c.Price));
        // For 600 s the three ticks reach 1, 599 and 600 s. The lock must hold with one second
        // left and go when the elapsed time equals its length.
        Tick(1);
        EXPECT_EQ(TextOf("TxtClock"), Parlune::UI::TextTimeProgressView::Format(c.Time - 1));
        Tick(c.Time - 2);
        EXPECT_TRUE(blocker->IsBlockerActive());
        EXPECT_EQ(recorder->NewProfiles, 0);
        Tick(1);
        EXPECT_FALSE(blocker->IsBlockerActive());
        EXPECT_FALSE(LockShown());
        EXPECT_EQ(recorder->NewProfiles, 1);
        Tick(1);
        EXPECT_EQ(recorder->NewProfiles, 1) << "a released lock is released once";
        // Otherwise the next case would launch over the saves of this one.
        std::filesystem::remove_all(folder.Path());
    }
}

TEST_F(BlockerTest, TheLockResumesAfterARestart) {
    // Engaged 700 s before the restart, for 600 s: released on the first frame.
    Launch();
    Shown(5);
    // The clock moves without a tick, as if the game had been closed meanwhile.
    now += Engine::TimeSpan(0, 0, 700);
    Launch();
    EXPECT_FALSE(blocker->IsBlockerActive());
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(recorder->NewProfiles, 1);

    // A saved engaged lock without its length counts 600 s.
    std::filesystem::remove_all(folder.Path());
    // The state of the first run is cleared before the save is written by hand, and the data
    // folder is set again so that the two values land where Launch will look.
    Engine::ProcessState::ResetAll();
    folder.UseAsDataFolder();
    SaveManager::Save(Blocker::IS_ACTIVE_KEY, true, Blocker::FILE_NAME);
    SaveManager::Save(Blocker::LOCK_TIME_KEY, now, Blocker::FILE_NAME);
    Launch();
    EXPECT_TRUE(LockShown());
    Tick(1);
    EXPECT_EQ(TextOf("TxtClock"), "00:09:59");
    // No price was saved either; the label shows 150, the same as the step in elements.
    EXPECT_EQ(TextOf("TxtUnlockPrice"), "150");

    // An advert's free profile keeps the panel hidden across a restart; the lock stays.
    ads->Grant(Place::SelectScreenBlocker);
    // Scene and context are built anew here, so both the lock and the free profile have to come
    // from the save. The clock stands 1 s after the start, far from the release.
    Launch();
    EXPECT_TRUE(blocker->IsBlockerActive());
    EXPECT_FALSE(LockShown());
}

// The button merely asks for an advert, and the panel hides when the reward arrives, which Grant
// plays.
TEST_F(BlockerTest, AnAdvertLetsOneProfileThroughWhileTheLockStays) {
    Launch();
    Shown(5);
    Click("BtnOneMoreProfile");
    EXPECT_EQ(ads->Shown, std::vector<Place>{Place::SelectScreenBlocker});

    ads->Grant(Place::Chat);
    EXPECT_TRUE(LockShown()) << "a reward for another place changes nothing";

    ads->Grant(Place::SelectScreenBlocker);
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(UnderTheFinger(), "Card");
    EXPECT_TRUE(blocker->IsBlockerActive());

    Tick(100);
    // No step has id 6. Using up the free profile is what brings the panel back, with 600 s again
    // instead of the 500 s that were left.
    Shown(6);
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(TextOf("TxtClock"), "00:10:00") << "the next new profile restarts the full countdown";
    Tick(1);
    EXPECT_EQ(TextOf("TxtClock"), "00:09:59");

    // Once released, a late reward grants nothing.
    Tick(600);
    ASSERT_FALSE(blocker->IsBlockerActive());
    ads->Grant(Place::SelectScreenBlocker);
    EXPECT_FALSE(blocker->OneFreeProfileAvailable());
}

TEST_F(BlockerTest, PayingThePriceReleasesTheLockAndAShortageKeepsIt) {
    struct Case {
        int Gems;
        bool Released;
        int GemsLeft;
        int OutOfGems;
    };
    // The price is 150. Exactly that amount pays and leaves 0; one gem less keeps the lock, leaves
    // the 149 untouched and raises the shortage event.
    for (const Case& c : {Case{150, true, 0, 0}, Case{149, false, 149, 1}}) {
        SCOPED_TRACE(c.Gems);
        Launch();
        // The wallet belongs to the context that Launch has just made, so gems can be added only
        // after it.
        context->Gems->Add(c.Gems);
        Shown(5);
        Click("BtnBuyProfiles");
        EXPECT_EQ(blocker->IsBlockerActive(), !c.Released);
        EXPECT_EQ(LockShown(), !c.Released);
        EXPECT_EQ(context->Gems->Count(), c.GemsLeft);
        EXPECT_EQ(recorder->OutOfGems, c.OutOfGems) << "the wallet's shortage opens the store";
        EXPECT_EQ(recorder->NewProfiles, c.Released ? 1 : 0);
        std::filesystem::remove_all(folder.Path());
    }
}

TEST_F(BlockerTest, NotifyMeSchedulesTheEndOfTheLock) {
    Launch();
    Shown(5);
    const Engine::DateTime lockTime = now;
    // The click comes 30 s into the lock to tell two start points apart: locked at 12:00:00, the
    // notification is due at 12:10:00, not at 12:10:30.
    Tick(30);
    Click("BtnNotify");
    // Stops the test here if nothing was scheduled, because front() on an empty list is undefined.
    ASSERT_EQ(center->Scheduled().size(), 1u);
    const auto& entry = center->Scheduled().front();
    EXPECT_EQ(entry.Notification.Title, "Odalie, New characters are available.");
    EXPECT_EQ(entry.Notification.Text, "Check them out!");
    EXPECT_EQ(entry.Notification.FireTime, lockTime + Engine::TimeSpan(0, 10, 0));

    // Paying afterwards leaves the notification scheduled.
    context->Gems->Add(150);
    Click("BtnBuyProfiles");
    EXPECT_EQ(center->Scheduled().size(), 1u);
}

TEST_F(BlockerTest, AnEmptyDeckShowsTheOutOfProfilesPanel) {
    Launch();
    // Shown and hidden alternate, so each count has to change the panel and a stale state cannot
    // pass. A negative count is treated like zero.
    for (const auto& [count, shown] :
         std::vector<std::pair<int, bool>>{{0, true}, {2, false}, {-1, true}, {1, false}}) {
        EventBus::RaiseEvent<Parlune::Types::IAvailableNpcProfileListener>(
            [count](auto& listener) { listener.OnProfileCountChanged(count); });
        EXPECT_EQ(Named("BlockerOutOfProfiles").ActiveInHierarchy(), shown) << count;
    }
}

} // namespace

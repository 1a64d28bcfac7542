#pragma once

#include "characters/ISecretNpcSet.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcSet.h"
#include "characters/SelectedNpc.h"
#include "economy/notifications/NotificationManager.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/IAvailableNpcProfileListener.h"
#include "foundation/types/IInputBlockListener.h"
#include "foundation/types/INpcMatchListener.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "foundation/types/IStoryProgressListener.h"
#include "foundation/types/ITimerListener.h"
#include "foundation/types/IUniqueNpcShownListener.h"
#include "foundation/types/IUnmatchListener.h"
#include "foundation/types/NotificationData.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "tests/common/FakePlayerInfo.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NpcSetTesting {

using Parlune::Npc::NpcModel;
using Parlune::Types::INpcModel;

// Remote configuration with a chapter timer of the test's choice.
class FakeRemoteConfig : public Engine::Component, public Parlune::Remote::IRemoteConfig {
public:
    // Handed out by reference, so a value written after the component was added still reaches
    // later readers. Launch relies on this for the chapter timer.
    Parlune::Remote::RemoteConfigData Data;
    const Parlune::Remote::IRemoteConfigData& ConfigData() const override { return Data; }
    // The handler is dropped and never called; code that waited for it would wait forever.
    int SubscribeOnConfigInitialized(ConfigInitializedHandler) override { return 0; }
    void UnsubscribeOnConfigInitialized(int) override {}
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IRemoteConfig>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IRemoteConfig>(); }
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
};

// The secret-admirer set as far as the character set drives it: it records the calls and offers whom the
// test says.
class FakeSecretSet : public Parlune::Npc::ISecretNpcSet {
public:
    // One entry per recorded call, in order, with the name or count appended where there is one.
    // The two const queries leave no entry.
    std::vector<std::string> Calls;
    // Not owned. Null means no admirer is on offer; otherwise it must point into the current
    // roster.
    INpcModel* Offered = nullptr;
    bool Revealed = false;

    void Initialize(const std::vector<std::shared_ptr<NpcModel>>& npcModels) override {
        Calls.push_back("Initialize " + std::to_string(npcModels.size()));
    }
    void RemoveMatchedOrDeniedNpc() override { Calls.push_back("RemoveMatchedOrDenied"); }
    void SetNextSecretNpcTime() override { Calls.push_back("SetNextTime"); }
    bool IsAnySecretRevealed() const override { return Revealed; }
    void SetSecretNpcRevealed() override {
        Revealed = true;
        Calls.push_back("Revealed");
    }
    void AddAndSort(INpcModel& npc) override { Calls.push_back("AddAndSort " + npc.NpcName()); }
    INpcModel* FirstSecretNpc() const override { return Offered; }
};

// What the character set announces, in the order it did.
struct EventSpy : Parlune::Types::IUniqueNpcShownListener,
                  Parlune::Types::IAvailableNpcProfileListener,
                  Parlune::Types::INpcMatchListener,
                  Parlune::Types::IUnmatchListener,
                  Parlune::Types::IInputBlockListener,
                  Parlune::Types::INpcOnlineStatusListener,
                  Parlune::Types::IStoryProgressListener {
    std::vector<int> UniqueShown;
    std::vector<int> ProfileCounts;
    std::vector<std::string> Matches;
    std::vector<std::string> Unmatches;
    std::vector<bool> InputBlocks;
    std::vector<std::string> OnlineChanges; // "<name> online" / "<name> offline"
    std::vector<std::string> ProgressAdded;

    void OnUniqueNpcShown(int value) override { UniqueShown.push_back(value); }
    void OnProfileCountChanged(int count) override { ProfileCounts.push_back(count); }
    // Names are copied instead of keeping pointers, so the lists stay readable after a Launch has
    // replaced the records.
    void OnNpcMatch(INpcModel& npc) override { Matches.push_back(npc.NpcName()); }
    void OnUnmatch(INpcModel& npc) override { Unmatches.push_back(npc.NpcName()); }
    void OnInputBlock(bool isBlock) override { InputBlocks.push_back(isBlock); }
    // The state is turned into text during the call, because the character may be online again by
    // the time the test looks.
    void OnOnlineStatusChanged(INpcModel& npc) override {
        OnlineChanges.push_back(npc.NpcName() + (npc.IsOnline() ? " online" : " offline"));
    }
    void OnAfterStoryProgressAdded(INpcModel& npc) override { ProgressAdded.push_back(npc.NpcName()); }
};

// One roster character as the start-up assembly would make it.
struct Character {
    // Tests fill this struct by position, as in {"Ana", 1, true, false, 3}, so the order of the
    // members matters and new ones belong at the end.
    std::string Name;
    int Id = 0;
    bool Matchable = true;
    bool Secret = false;
    int Chapters = 3; // photos "00" .. chapter count for a matchable character
    // Minutes to wait after each chapter, by index. When empty, the configured chapter timer
    // decides.
    std::vector<int> Timers = {};
    std::optional<Parlune::Types::Gender> Gender = {};
    int MatchCount = 0;
};

// A main scene with the character set, the selected-character writer, the push scheduler over a
// notification centre of the test's own, and remote configuration, on a clock the test moves. Each Launch
// is a run of the game: a fresh roster over the save files of the test's data folder.
class NpcSetScene : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    // The scene goes first, because its notification manager was given a reference to the centre.
    // The clock is withdrawn as well, since its function captures this fixture.
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        Parlune::Timers::TimeManager::SetDeviceClockForTests(nullptr);
        _center.reset();
    }

    // A player who never played: no save files.
    void Fresh() {
        // Ends the old run before its files are deleted. Launch has to follow before set is used
        // again; now and chapterTimer keep their values.
        Engine::ProcessState::ResetAll();
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
    }

    void Launch(const std::vector<Character>& roster) {
        // Ends the previous run before its centre and roster are replaced below. The files on disk
        // stay.
        Engine::ProcessState::ResetAll();
        _folder.UseAsDataFolder();
        // The function reads now at each call, so a plain assignment moves time. The notification
        // centre gets the same kind of clock, which keeps the two in step.
        Parlune::Timers::TimeManager::SetDeviceClockForTests([this] { return now; });
        spy = EventSpy{};
        // Subscribed before any component is added, so that announcements made during start-up are
        // recorded too.
        Parlune::Core::Events::EventBus::Subscribe(&spy);
        _center = std::make_unique<::Services::LocalNotificationCenter>(
            ::Services::LocalNotificationCenter::Options{_folder.Path(), true, [this] { return now; }});
        allNpc = std::make_shared<Parlune::Data::NpcListData>();
        for (const Character& c : roster) {
            allNpc->Add(MakeRecord(c));
        }
        selected = std::make_shared<Parlune::Npc::NpcData>("SelectedNpc");
        activeCard = std::make_shared<Parlune::Npc::NpcData>("ActiveCard");
        backgroundCard = std::make_shared<Parlune::Npc::NpcData>("BackgroundCard");
        matched = std::make_shared<Parlune::Data::NpcListData>();

        Engine::GameObject& object = Engine::SceneManager::CreateScene("Main").CreateGameObject("Characters");
        object.AddComponent<Testing::FakePlayerInfo>();
        object.AddComponent<FakeRemoteConfig>().Data.SetChapterTimer(chapterTimer);
        object.AddComponent<Parlune::NotificationManager>().SetNotificationCenter(*_center);
        auto& scheduler = object.AddComponent<Parlune::PushScheduler>();
        object.AddComponent<Parlune::Npc::SelectedNpc>().SetReferences(&scheduler, selected);
        // Made before the character set, which takes it as one of its references.
        Parlune::Npc::ISecretNpcSet* secret = AddSecretSet(object, scheduler);
        set = &object.AddComponent<Parlune::Npc::NpcSet>();
        set->SetReferences(
            {&scheduler, secret, activeCard, backgroundCard, selected, nullptr, notifications, allNpc, matched});
        // One short frame runs after the references are set, so tests find the deck dealt when
        // Launch returns.
        Engine::FrameLoop::Step(0.02);
    }

    // The secret-admirer set the character set drives: the recording stand-in unless a fixture adds its own.
    virtual Parlune::Npc::ISecretNpcSet* AddSecretSet(Engine::GameObject&, Parlune::PushScheduler&) {
        return &secretSet;
    }

    // Only builds the record; adding it to the roster is up to the caller, which lets a test make
    // a stranger.
    static std::shared_ptr<NpcModel> MakeRecord(const Character& c) {
        auto record = std::make_shared<NpcModel>();
        record->SetNpcName(c.Name);
        record->SetId(c.Id);
        record->SetIsMatchable(c.Matchable);
        record->SetIsSecret(c.Secret);
        record->SetTimers(c.Timers);
        if (c.Gender) {
            record->SetGender(*c.Gender);
        }
        record->SetMatchCount(c.MatchCount);
        // A character who is not matchable gets neither chapters nor photos here, so tests should
        // not count on either.
        if (c.Matchable) {
            record->SetChapters(Parlune::Types::ChapterList(static_cast<size_t>(c.Chapters)));
            std::vector<Parlune::Npc::NpcPhoto> photos;
            // Runs up to and including the chapter count, which gives one photo more than
            // chapters: 3 makes 00, 01, 02 and 03. Both flags start false, so an open photo is the
            // work of the code under test.
            for (int i = 0; i <= c.Chapters; ++i) {
                photos.emplace_back((i < 10 ? "0" : "") + std::to_string(i), false, false);
            }
            record->SetPhotos(photos);
        }
        return record;
    }

    // Returns the shared record itself, so changes made through it reach the character set. Hold
    // the reference no longer than the next Launch. An unknown name throws, which fails the test
    // on the spot.
    NpcModel& Record(const std::string& name) const {
        for (const auto& record : allNpc->NpcModels()) {
            if (record->NpcName() == name) {
                return *record;
            }
        }
        throw std::out_of_range("no character " + name);
    }

    std::vector<std::string> DeckNames() const {
        std::vector<std::string> names;
        for (const auto& record : set->ActiveNpc()) {
            names.push_back(record->NpcName());
        }
        return names;
    }

    // The titles the notification centre holds for that fire time.
    std::vector<std::string> ScheduledAt(Engine::DateTime fireTime) const {
        // Compares the exact instant. An empty result says nothing about entries for other times;
        // check the size of the whole schedule for that.
        std::vector<std::string> titles;
        for (const auto& entry : _center->Scheduled()) {
            if (entry.Notification.FireTime == fireTime) {
                titles.push_back(entry.Notification.Title);
            }
        }
        return titles;
    }

    // Calls the set directly, so a roster character can be swiped without being on the front card.
    void Like(const std::string& name, bool isLiked) { set->OnLike(Record(name), isLiked); }
    // Does not move the clock: change now first, then call this.
    void Tick() {
        Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Timers::ITimerListener>(
            [](auto& listener) { listener.OnTimerTick(); });
    }
    template <class Listener, class Call>
    void Raise(Call call) {
        Parlune::Core::Events::EventBus::RaiseEvent<Listener>(call);
    }

    // A chatted match whose chat is open: matched, past its first chat, selected.
    void OpenChatOf(const std::string& name) {
        NpcModel& record = Record(name);
        set->AddToMatchList(record, false);
        // Without this the character would count as a new match, which lapses after a day and
        // returns to the deck on an unmatch instead of being denied.
        record.SetIsNew(false);
        set->OnNpcSelected(record);
    }

    // Launch leaves this alone, so time carries on across a restart.
    Engine::DateTime now{2026, 3, 5, 12, 0, 0};
    // In seconds, here six hours. Launch reads it once, so a change takes effect at the next one.
    int chapterTimer = 21600;
    EventSpy spy;
    // Not renewed by Launch, unlike spy: recorded calls and the offered pointer carry over until
    // the test changes them.
    FakeSecretSet secretSet;
    // Made once per test, so subscriptions on it belong to the test and not to a single launch.
    std::shared_ptr<Parlune::NotificationData> notifications = std::make_shared<Parlune::NotificationData>();
    std::shared_ptr<Parlune::Data::NpcListData> allNpc;
    std::shared_ptr<Parlune::Data::NpcListData> matched;
    std::shared_ptr<Parlune::Npc::NpcData> selected;
    std::shared_ptr<Parlune::Npc::NpcData> activeCard;
    std::shared_ptr<Parlune::Npc::NpcData> backgroundCard;
    // Not owned: it points to a component of the scene, and Launch sets it anew.
    Parlune::Npc::NpcSet* set = nullptr;
    std::unique_ptr<::Services::LocalNotificationCenter> _center;
    // Declared last and therefore destroyed first. TearDown has dropped the centre by then, which
    // was given this folder's path.
    Testing::TestFolder _folder{"npcset"};
};

} // namespace NpcSetTesting

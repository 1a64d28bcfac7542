/*
 * Runs the roster assembly frame by frame against a fake remote configuration and real chapter and
 * photo services that read from a temporary folder. A test writes that folder and the asset
 * catalogue with Content, builds and wires the scene with Scene, raises the configuration outcome
 * by hand, then steps frames until the spy on the event bus has a result. Content goes before
 * Scene so that the catalogue and loaders exist when the first frame runs. The roster and delivery
 * data are shared with the tool, so the tests read the outcome from their own pointers.
 */
#include "characters/assembly/NpcDataAssignTool.h"

#include "characters/photos/AvatarData.h"
#include "characters/photos/SmallAvatarData.h"
#include "conversations/ChapterData.h"
#include "conversations/ChapterDataProvider.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IDataAssginResultListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Engine::FrameLoop;
using Engine::LogLevel;
using nlohmann::json;
using Parlune::Remote::ConfigInitResult;
using Parlune::Remote::RemoteNpcData;

// Remote configuration as the roster assembly sees it: a record and the outcome, raised when the test says.
class FakeRemoteConfig : public Engine::Component, public Parlune::Remote::IRemoteConfig {
public:
    // Scene fills this before an outcome is raised. ConfigData hands out a reference to this same
    // object, not a snapshot.
    Parlune::Remote::RemoteConfigData Data;

    const Parlune::Remote::IRemoteConfigData& ConfigData() const override { return Data; }
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer handler.
    int SubscribeOnConfigInitialized(ConfigInitializedHandler handler) override {
        _handlers.emplace_back(++_lastId, std::move(handler));
        return _lastId;
    }
    void UnsubscribeOnConfigInitialized(int id) override {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IRemoteConfig>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IRemoteConfig>(); }
    // Registration follows the enabled state, so the service can be found only while this
    // component is enabled.
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }

    void Raise(ConfigInitResult result) {
        // Iterating over a copy lets a handler subscribe or unsubscribe during the call without
        // invalidating the loop. A handler removed midway is still called in this round.
        const auto handlers = _handlers;
        for (const auto& [id, handler] : handlers) {
            handler(result);
        }
    }
    // Shows whether the tool has subscribed and, after its destruction, whether it has let go.
    size_t HandlerCount() const { return _handlers.size(); }

private:
    std::vector<std::pair<int, ConfigInitializedHandler>> _handlers;
    int _lastId = 0;
};

// Keeps each result in order rather than just the last, so a test can tell one announcement from
// two.
struct ResultSpy : Parlune::Types::IDataAssginResultListener {
    std::vector<bool> Results;
    void OnDataAssigned(bool result) override { Results.push_back(result); }
};

// Builds a record whose age follows from its id, so 3 gives 23 and an assertion on the age also
// shows which of two records with the same name was used. Timers, prices and gender are the same
// for each character.
RemoteNpcData Npc(std::string name, int id, bool matchable, std::string hashTags = "", bool secret = false) {
    RemoteNpcData npc;
    npc.Name = std::move(name);
    npc.Id = id;
    npc.Age = 20 + id;
    npc.IsMatchable = matchable;
    npc.HashTags = std::move(hashTags);
    npc.IsSecret = secret;
    npc.Timers = {60, 120};
    npc.PhotoPrices = {{"01", 300}};
    npc.Gender = Parlune::Types::Gender::Female;
    return npc;
}

// A loading scene with the roster assembly, a real chapter provider and photo service over a content folder
// of our own: chapters (empty slots) and card avatars for the names the test gives.
class NpcDataAssignToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the subscription below, because the reset also clears the event bus
        // and would drop the spy.
        Engine::ProcessState::ResetAll();
        folder = _tempFolder.Path();
        std::filesystem::create_directories(folder);
        // The one picture on disk. Card avatars and small avatars both point at it, so only the
        // catalogue entries differ between characters.
        std::ofstream(folder / "face.png") << "face";
        Parlune::Core::Events::EventBus::Subscribe(&spy);
    }
    void TearDown() override {
        // The bus holds a bare pointer to a member of this fixture, so it must be withdrawn before
        // the fixture goes away.
        Parlune::Core::Events::EventBus::Unsubscribe(&spy);
        Engine::ProcessState::ResetAll();
    }

    // chapters: name -> chapter count (no entry: no chapters); avatars: names with a card avatar.
    void Content(const std::map<std::string, int>& chapters, const std::vector<std::string>& avatars,
                 bool withChapterData = true, bool withSmallAvatars = true) {
        json assets = json::object();
        json chapterMap = json::object();
        // Each temporary stream closes at the end of its statement, so the files are complete on
        // disk before the store reads them.
        std::ofstream(folder / "chapter.json") << "{}";
        for (const auto& [name, count] : chapters) {
            // A count of 3 gives three entries naming the same file: the number of chapters
            // matters here, not their content. The count must not be negative, as the cast would
            // turn it into a huge size.
            chapterMap[name] = json(std::vector<std::string>(static_cast<size_t>(count), "chapter.json"));
        }
        std::ofstream(folder / "chapters.json") << json{{"chapters", chapterMap}};
        // The file is written in either case. Leaving out the catalogue entry makes the asset
        // unknown to the store rather than unreadable.
        if (withChapterData) {
            assets["ChapterData"] = {{"file", "chapters.json"}, {"type", "ChapterData"}};
        }
        json small = json::object();
        int index = 0;
        for (const std::string& name : avatars) {
            // The manifest is named by a running number, not by the character, so spaces or
            // slashes in a name cannot change the path.
            const std::string manifest = "avatar" + std::to_string(index++) + ".json";
            std::ofstream(folder / manifest) << json{{"name", name}, {"cardAvatar", "face.png"}};
            // The address is the name followed by " Avatar". A character not in the list has no
            // such entry, which is what leads to the "resource location not found" warning.
            assets[name + " Avatar"] = {{"file", manifest}, {"type", "AvatarData"}};
            small[name] = "face.png";
        }
        std::ofstream(folder / "small.json") << json{{"smallAvatars", small}};
        if (withSmallAvatars) {
            assets["SmallAvatars"] = {{"file", "small.json"}, {"type", "SmallAvatarData"}};
        }
        Assets::AssetStore& store = Assets::AssetStore::Instance();
        // The failure test calls Content once per case, so each call starts from a reset store
        // before loading its own catalogue.
        store.Reset();
        // A failed ASSERT returns only from this helper, not from the calling test, and would
        // leave the loaders below unregistered.
        ASSERT_TRUE(store.LoadCatalogue(json{{"assets", assets}}.dump(), folder));
        Parlune::Tools::ChapterData::RegisterLoader(store, folder);
        Parlune::Npc::AvatarData::RegisterLoader(store, folder);
        Parlune::Npc::SmallAvatarData::RegisterLoader(store, folder);
    }

    // Creates the services first and the tool last, then hands the tool its collaborators before
    // any frame runs. The configuration already holds its data at that point, but its outcome is
    // not raised until the test does so.
    void Scene(std::vector<RemoteNpcData> remote, std::vector<DeliveryElement> elements = {}) {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Loading");
        config = &scene.CreateGameObject("RemoteConfig").AddComponent<FakeRemoteConfig>();
        config->Data.SetRemoteData(Parlune::Remote::RemoteData{std::move(remote)});
        config->Data.SetDeliveryElements(std::move(elements));
        photos = &scene.CreateGameObject("Photos").AddComponent<Parlune::Tools::PhotoDataService>();
        auto& provider =
            scene.CreateGameObject("Chapters").AddComponent<Parlune::Tools::ChapterDataProvider>("ChapterData");
        tool = &scene.CreateGameObject("Assembly").AddComponent<Parlune::Tools::NpcDataAssignTool>();
        tool->SetChapterDataProvider(provider);
        tool->SetAvatarDataService(*photos);
        tool->SetNpcList(roster);
        tool->SetDeliveryOrderData(delivery);
        FrameLoop::Step(0.0); // the first frame: the tool subscribes
    }

    // Steps at most count frames of a thirtieth of a second and stops once the spy holds a result,
    // so the default is a limit of one second of engine time.
    void Frames(int count = 30) {
        for (int i = 0; i < count && spy.Results.empty(); ++i) {
            FrameLoop::Step(1.0 / 30.0);
        }
    }

    std::vector<std::string> RosterNames() const {
        std::vector<std::string> names;
        for (const auto& model : roster->NpcModels()) {
            names.push_back(model->NpcName());
        }
        return names;
    }
    // Throws for an unknown name, so a character missing from the roster fails the test with that
    // name instead of leading to a null access. The reference is good while the roster keeps the
    // record.
    const Parlune::Npc::NpcModel& Record(const std::string& name) const {
        for (const auto& model : roster->NpcModels()) {
            if (model->NpcName() == name) {
                return *model;
            }
        }
        throw std::out_of_range(name);
    }

    Testing::TestFolder _tempFolder{"assembly"};
    std::filesystem::path folder;
    ResultSpy spy;
    // Held here as well as given to the tool, so the roster can still be inspected whatever
    // happens to the tool.
    std::shared_ptr<Parlune::Data::NpcListData> roster = std::make_shared<Parlune::Data::NpcListData>();
    std::shared_ptr<Parlune::Remote::DeliveryOrderData> delivery =
        std::make_shared<Parlune::Remote::DeliveryOrderData>();
    // These three point to components that belong to the scene. They are null until Scene has run,
    // and each new call to Scene replaces them.
    FakeRemoteConfig* config = nullptr;
    Parlune::Tools::PhotoDataService* photos = nullptr;
    Parlune::Tools::NpcDataAssignTool* tool = nullptr;
};

TEST_F(NpcDataAssignToolTest, TheRosterIsBuiltSortedGivenChaptersAndPhotosAndThinnedWithAWarningEach) {
    const Testing::ExpectedErrors expectedErrors;
    // Each name probes one rule. Fynn has neither chapters nor an avatar, Noa has a chapter but no
    // avatar, and Dex and Otto have avatars but no chapters, which is allowed because they are not
    // matchable.
    Content({{"Anna", 12}, {"Bea", 2}, {"Cleo", 3}, {"Sly", 3}, {"Noa", 1}},
            {"Anna", "Bea", "Cleo", "Sly", "Dex", "Otto"});
    // The order counts: Anna with id 3 comes before Anna with id 1, and Bea comes before Cleo with
    // the same id 7, so both the duplicate rule and the stable sort show in the result.
    Scene({Npc("Bea", 7, true), Npc("Anna", 3, true, "sun,,sea,"), Npc("Anna", 1, false), Npc("Cleo", 7, true),
           Npc("Dex", 5, false), Npc("Fynn", 6, true), Npc("Otto", 9, false, "", true), Npc("Sly", 8, true, "", true),
           Npc("Noa", 10, true)});
    Engine::LogCapture log;
    config->Raise(ConfigInitResult::REMOTE);
    Frames();

    ASSERT_EQ(spy.Results, std::vector<bool>{true});
    // The first Anna wins; ids 3, 5, 7, 7 (remote order kept), 8, 9; Fynn (no chapters) and Noa (no avatar)
    // are dropped.
    EXPECT_EQ(RosterNames(), (std::vector<std::string>{"Anna", "Dex", "Bea", "Cleo", "Sly", "Otto"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "Duplicated npc with name Anna"), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "npc Fynn removed because chapters not found!"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "npc Noa removed because resource location not found!"));
    // Fynn lacks an avatar too, but the chapter check comes first and a dropped character is not
    // reported a second time.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "npc Fynn removed because resource location"));
    // The photo service ends up with the same names in the same order as the finished roster, so
    // neither dropped character is left in it.
    EXPECT_EQ(photos->NpcNames(), RosterNames());

    const auto& anna = Record("Anna");
    EXPECT_EQ(anna.Id(), 3);
    EXPECT_FLOAT_EQ(anna.Age(), 23.0f);
    // The text is split at each comma and empty pieces are kept: "sun,,sea," gives "sun", "",
    // "sea" and a last "" after the final comma. An entirely empty text gives no tags at all, as
    // Bea shows below.
    EXPECT_EQ(anna.HashTags(), (std::vector<std::string>{"sun", "", "sea", ""}));
    EXPECT_EQ(anna.Chapters().size(), 12u);
    ASSERT_TRUE(anna.Photos().has_value());
    std::vector<std::string> keys;
    for (const auto& photo : *anna.Photos()) {
        EXPECT_FALSE(photo.IsUnlocked());
        EXPECT_FALSE(photo.IsAvailiable());
        keys.push_back(photo.Key());
    }
    // Twelve chapters give thirteen keys: 00 and then one per chapter, padded to two digits.
    // Twelve is enough to cross from 09 to 10, where padding stops adding a zero.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
    // A matchable character starts with a free list that is present but empty, which differs from
    // the absent list of Dex and Otto.
    ASSERT_TRUE(anna.FreePhotos().has_value());
    EXPECT_TRUE(anna.FreePhotos()->empty());
    EXPECT_EQ(anna.Timers(), (std::vector<int>{60, 120}));
    EXPECT_EQ(anna.PhotoPrices().at("01"), 300);
    EXPECT_EQ(anna.Gender(), Parlune::Types::Gender::Female);
    EXPECT_TRUE(anna.IsOnline());
    EXPECT_TRUE(anna.IsNew());

    // Characters that cannot be matched need no chapters and get no photo lists, secret or not.
    EXPECT_TRUE(Record("Dex").Chapters().empty());
    EXPECT_FALSE(Record("Dex").Photos().has_value());
    EXPECT_FALSE(Record("Otto").FreePhotos().has_value());
    EXPECT_TRUE(Record("Otto").IsSecret());
    // A matchable secret character is assembled like any other.
    EXPECT_TRUE(Record("Sly").IsSecret());
    // Three chapters and the extra 00 make four.
    EXPECT_EQ(Record("Sly").Photos()->size(), 4u);
    EXPECT_TRUE(Record("Bea").HashTags().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Roster assembled with 6 characters"));
}

TEST_F(NpcDataAssignToolTest, DeckLockStepsKeepTheIdsBelowTheRosterSize) {
    std::vector<RemoteNpcData> remote;
    std::vector<std::string> names;
    // Ids run from 0 to 19 and no one is matchable, so Content needs avatars only and all twenty
    // survive the assembly.
    for (int id = 0; id < 20; ++id) {
        remote.push_back(Npc("N" + std::to_string(id), id, false));
        names.push_back("N" + std::to_string(id));
    }
    Content({}, names);
    // The first numbers are 12, 3 and 40. Against a roster of 20, 12 and 3 are kept and come out
    // ascending as 3, 12, while 40 is left out and causes the warning.
    Scene(remote, {{12, 10, 60}, {3, 5, 30}, {40, 50, 90}});
    Engine::LogCapture log;
    config->Raise(ConfigInitResult::DEFAULT);
    // Checked before any further frame, so the delivery data must be filled within Raise itself,
    // ahead of the steps that need frames.
    EXPECT_EQ(delivery->Data, (std::vector<int>{3, 12}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is more elements in deliveryOrder then NpcModels contains"));
    Frames(60);
    EXPECT_EQ(spy.Results, std::vector<bool>{true});
    EXPECT_EQ(roster->NpcModels().size(), 20u);
}

TEST_F(NpcDataAssignToolTest, EveryFailureEndsInOneFalseResult) {
    const Testing::ExpectedErrors expectedErrors;
    // A null Logged marks the case where the configuration itself failed: no message is looked
    // for, and the roster must be left alone instead.
    struct Case {
        const char* Name;
        ConfigInitResult Config;
        bool WithChapterData;
        bool WithSmallAvatars;
        std::vector<std::string> Avatars;
        const char* Logged;
    };
    // Each row breaks one thing and leaves the rest intact. In the last row the data loads, but
    // Anna has no avatar, so removing her empties the roster.
    const std::vector<Case> cases = {
        {"remote configuration failed", ConfigInitResult::FAILED, true, true, {"Anna"}, nullptr},
        {"chapter data missing", ConfigInitResult::REMOTE, false, true, {"Anna"}, "The chapter data cannot be used"},
        {"small avatars missing", ConfigInitResult::REMOTE, true, false, {"Anna"}, "Can't load small avatar data!"},
        {"nobody left", ConfigInitResult::REMOTE, true, true, {}, "No character is left in the roster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::ProcessState::ResetAll(); // the bus forgets the spy as well
        Parlune::Core::Events::EventBus::Subscribe(&spy);
        spy.Results.clear();
        roster->Clear();
        // One blank record stands in the roster beforehand, so an untouched roster (size 1) can be
        // told from one that was cleared.
        roster->Add(std::make_shared<Parlune::Npc::NpcModel>());
        // Comes after the reset at the top of the loop, so the catalogue and loaders set here are
        // those this case uses.
        Content({{"Anna", 3}}, c.Avatars, c.WithChapterData, c.WithSmallAvatars);
        Scene({Npc("Anna", 1, true)});
        Engine::LogCapture log;
        config->Raise(c.Config);
        Frames();
        EXPECT_EQ(spy.Results, std::vector<bool>{false});
        if (c.Logged != nullptr) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.Logged));
        } else {
            EXPECT_EQ(roster->NpcModels().size(), 1u); // untouched
        }
        // Nothing later raises a second result.
        config->Raise(ConfigInitResult::REMOTE);
        Frames();
        EXPECT_EQ(spy.Results.size(), 1u);
    }
}

TEST_F(NpcDataAssignToolTest, NamesThatAreNoAddressOrFileNameOnlyMissWithAWarningNamingThem) {
    // The odd names do have chapters, so they pass the chapter check and can be dropped only for
    // the missing avatar. The address is compared as written: "Anna/../Anna" does not resolve to
    // Anna. The empty name is not matchable and so needs no chapters.
    Content({{"Anna", 3}, {"../Anna", 3}, {"Anna/../Anna", 3}}, {"Anna"});
    Scene({Npc("Anna", 1, true), Npc("../Anna", 2, true), Npc("Anna/../Anna", 3, true), Npc("", 4, false)});
    Engine::LogCapture log;
    config->Raise(ConfigInitResult::REMOTE);
    Frames();
    EXPECT_EQ(spy.Results, std::vector<bool>{true});
    EXPECT_EQ(RosterNames(), std::vector<std::string>{"Anna"});
    for (const char* name : {"../Anna", "Anna/../Anna", ""}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("npc ") + name + " removed because resource location"))
            << name;
    }
}

TEST_F(NpcDataAssignToolTest, TheToolLetsGoOfEverythingWhenDestroyed) {
    Content({{"Anna", 3}}, {"Anna"});
    Scene({Npc("Anna", 1, true)});
    EXPECT_EQ(config->HandlerCount(), 1u);
    Engine::Destroy(tool->GetGameObject());
    // The checks follow one more frame. From here on the tool pointer refers to a destroyed
    // component and must not be used.
    FrameLoop::Step(0.0);
    EXPECT_EQ(config->HandlerCount(), 0u);
    EXPECT_FALSE(photos->OnSmallAvatarsLoaded.HasSubscribers());
    // The outcome now reaches no handler, so Frames runs through its full thirty steps without a
    // result.
    config->Raise(ConfigInitResult::REMOTE);
    Frames();
    EXPECT_TRUE(spy.Results.empty());
}

} // namespace

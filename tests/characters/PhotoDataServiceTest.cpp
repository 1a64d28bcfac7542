/*
 * Runs the photo service against a temporary content folder and checks what it announces, what it
 * caches and which asset handles it still holds. Content writes the files and fills the asset
 * store, Service builds the component and routes its events into the fixture's recording fields,
 * and Frames steps the loop so that pending loads can end. A service test fills the store first,
 * then asks, then steps frames. An answer that comes from the cache is checked before the next
 * frame, which is how the tests tell it from a load.
 */
#include "characters/photos/PhotoDataService.h"

#include "characters/photos/AsyncImageLoader.h"
#include "characters/photos/AvatarData.h"
#include "characters/photos/NpcPhotoData.h"
#include "characters/photos/SmallAvatarData.h"
#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IPhotoShowedListener.h"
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
using Parlune::Tools::PhotoDataService;
using Parlune::Tools::SpritePtr;

// The order is part of the expectations: Ed is followed by Fay and Gus, and Gus is last, so a walk
// from there finds no successor.
const std::vector<std::string> ROSTER = {"Ada", "Bo", "Cy", "Di", "Ed", "Fay", "Gus"};

// Keeps the names in order of arrival with repeats, so two requests for one photo show up as two
// entries.
struct PhotoShowedSpy : Parlune::Types::IPhotoShowedListener {
    std::vector<std::string> Shown;
    void OnPhotoShowed(const std::string& photoName) override { Shown.push_back(photoName); }
};

// A content folder of card avatars (every roster name but those left out), a small-avatar table and two
// chat photos, loaded into the store with the game's loaders.
class PhotoDataServiceTest : public ::testing::Test {
protected:
    // Process-wide state is reset before the test as well as after it, so a singleton filled
    // elsewhere can't affect the counts checked here.
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        folder = _tempFolder.Path();
        std::filesystem::create_directories(folder / "img");
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // A name in withoutAvatar keeps its picture and its small-avatar row but gets no avatar file
    // and no catalogue entry, so just its card avatar fails to load. Content({"Fay"}) leaves six
    // card avatars for seven roster names.
    void Content(const std::vector<std::string>& withoutAvatar = {}, bool withSmallAvatars = true) {
        json assets = json::object();
        json small = json::object();
        for (const std::string& name : ROSTER) {
            // The file holds plain text instead of an image, which makes its size predictable. The
            // stream is a temporary that closes at the end of the statement, so the content is on
            // disk before the store reads it.
            std::ofstream(folder / "img" / (name + ".png")) << "picture of " << name;
            small[name] = "img/" + name + ".png";
            if (std::find(withoutAvatar.begin(), withoutAvatar.end(), name) == withoutAvatar.end()) {
                std::ofstream(folder / (name + ".avatar.json"))
                    << json{{"name", name}, {"cardAvatar", "img/" + name + ".png"}};
                // The key must have the form that CardAvatarAddress builds, such as "Ed Avatar",
                // or the service would ask for an address the catalogue doesn't have.
                assets[name + " Avatar"] = {{"file", name + ".avatar.json"}, {"type", "AvatarData"}};
            }
        }
        std::ofstream(folder / "small.json") << json{{"smallAvatars", small}};
        // The table file is written in both cases; leaving out the catalogue entry is what makes
        // it missing for the store.
        if (withSmallAvatars) {
            assets["SmallAvatars"] = {{"file", "small.json"}, {"type", "SmallAvatarData"}};
        }
        for (const char* photo : {"ADA-01", "ADA-02"}) {
            std::ofstream(folder / "img" / (std::string(photo) + ".png")) << photo;
            assets[photo] = {{"file", std::string("img/") + photo + ".png"}, {"type", "Sprite"}};
        }
        Assets::AssetStore& store = Assets::AssetStore::Instance();
        store.Reset();
        // A failed ASSERT returns from this helper alone, not from the test that called it, so the
        // test body would carry on without the loaders.
        ASSERT_TRUE(store.LoadCatalogue(json{{"assets", assets}}.dump(), folder));
        Parlune::Npc::AvatarData::RegisterLoader(store, folder);
        Parlune::Npc::SmallAvatarData::RegisterLoader(store, folder);
    }

    // The subscriptions capture the fixture, so the service must not raise events once the fixture
    // is gone; TearDown resets the engine while the fields still exist. The service belongs to its
    // scene object, and the caller gets a plain reference.
    PhotoDataService& Service() {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Loading");
        PhotoDataService& service = scene.CreateGameObject("Photos").AddComponent<PhotoDataService>();
        service.AssignNpcList(ROSTER);
        service.OnCardAvatarLoaded().Subscribe([this](const std::string& name, const SpritePtr& image) {
            EXPECT_NE(image, nullptr);
            cardAvatars.push_back(name);
        });
        service.OnAvatarDataLoadFailed().Subscribe([this] { ++avatarFailures; });
        service.OnChatPhotoLoaded().Subscribe([this](const SpritePtr& image) { chatPhotos.push_back(image->Name); });
        service.OnChatPhotoLoadFailed().Subscribe(
            [this](const std::string& address) { failedPhotos.push_back(address); });
        return service;
    }

    // Steps a fixed 1/30 s each time, so the 12 frames used for three queued avatars are 0.4 s of
    // game time.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameLoop::Step(1.0 / 30.0);
        }
    }

    Testing::TestFolder _tempFolder{"photos"};
    std::filesystem::path folder;
    std::vector<std::string> cardAvatars;
    int avatarFailures = 0;
    std::vector<std::string> chatPhotos;
    std::vector<std::string> failedPhotos;
};

TEST_F(PhotoDataServiceTest, CardAvatarsLoadOneAtATimeWithTheNextTwoRosterNamesBehind) {
    Content();
    PhotoDataService& service = Service();

    service.UpdateCardAvatarForNpcAsync("Ed");
    // The name being loaded stays at the front until its load ends, so all three are listed
    // although Ed is already in progress. No frame has run yet.
    EXPECT_EQ(service.AvatarLoadingQueue(), (std::deque<std::string>{"Ed", "Fay", "Gus"}));
    EXPECT_TRUE(service.IsAvatarLoadInProgress());
    service.UpdateCardAvatarForNpcAsync("Fay"); // already queued: nothing changes
    EXPECT_EQ(service.AvatarLoadingQueue().size(), 3u);

    Frames(12);
    EXPECT_EQ(cardAvatars, (std::vector<std::string>{"Ed", "Fay", "Gus"}));
    EXPECT_FALSE(service.IsAvatarLoadInProgress());
    EXPECT_TRUE(service.AvatarLoadingQueue().empty());

    // Loaded once per run: a second request answers inside the call, without a load.
    service.UpdateCardAvatarForNpcAsync("Fay");
    // The cached answer goes through the same event as a finished load, which makes it the fourth
    // entry.
    EXPECT_EQ(cardAvatars.back(), "Fay");
    EXPECT_EQ(cardAvatars.size(), 4u);
    EXPECT_TRUE(service.AvatarLoadingQueue().empty());

    // From the last roster character the walk queues only that name (no wrap); from a name outside the
    // roster, nothing.
    service.AddNextAvatarsToQueue("Nobody", 3);
    EXPECT_TRUE(service.AvatarLoadingQueue().empty());
    // Gus was delivered above and is still queued, so this walk doesn't skip names that are
    // already cached. The count of 3 includes the starting name and is an upper limit.
    service.AddNextAvatarsToQueue("Gus", 3);
    EXPECT_EQ(service.AvatarLoadingQueue(), std::deque<std::string>{"Gus"});
}

// A disable stops the running load with the component; the queue must pick up again on enable, and a
// request made meanwhile must neither start a load on the disabled service nor be lost.
TEST_F(PhotoDataServiceTest, TheCardAvatarQueueResumesWhenTheServiceIsEnabledAgain) {
    // Both ways of switching the service off must behave alike. The lambdas capture nothing, so
    // they convert to the plain function pointers of the table.
    const struct {
        const char* Way;
        void (*Switch)(PhotoDataService&, bool);
    } ways[] = {
        {"component", [](PhotoDataService& s, bool on) { s.SetEnabled(on); }},
        {"object", [](PhotoDataService& s, bool on) { s.GetGameObject().SetActive(on); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        // TearDown runs once, after both passes, so the second pass has to clear the engine state
        // and the recorded names itself.
        Engine::ProcessState::ResetAll();
        cardAvatars.clear();
        Content();
        PhotoDataService& service = Service();

        service.UpdateCardAvatarForNpcAsync("Ed");
        way.Switch(service, false);
        // The load is dropped but its name isn't: Ed was not delivered and must stay at the front
        // to be loaded again.
        EXPECT_FALSE(service.IsAvatarLoadInProgress());
        service.UpdateCardAvatarForNpcAsync("Ed");
        EXPECT_FALSE(service.IsAvatarLoadInProgress());
        EXPECT_EQ(service.AvatarLoadingQueue(), (std::deque<std::string>{"Ed", "Fay", "Gus"}));

        way.Switch(service, true);
        // The restart happens inside the enabling call, before a frame has run.
        EXPECT_TRUE(service.IsAvatarLoadInProgress());
        service.UpdateCardAvatarForNpcAsync("Ed"); // loading: answered once, when it ends
        Frames(12);
        EXPECT_EQ(cardAvatars, (std::vector<std::string>{"Ed", "Fay", "Gus"}));
        EXPECT_TRUE(service.AvatarLoadingQueue().empty());
    }
}

TEST_F(PhotoDataServiceTest, AFailedCardAvatarIsReportedAndTheQueueGoesOn) {
    const Testing::ExpectedErrors expectedErrors;
    Content({"Fay"});
    PhotoDataService& service = Service();
    Engine::LogCapture log;

    service.UpdateCardAvatarForNpcAsync("Ed");
    Frames(12);
    // Gus arriving after the failure of Fay shows that a failed entry leaves the queue instead of
    // blocking it. The failure event carries no name, so the test can only count it.
    EXPECT_EQ(cardAvatars, (std::vector<std::string>{"Ed", "Gus"}));
    EXPECT_EQ(avatarFailures, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't load avatar data!"));
    EXPECT_FALSE(service.HasCardAvatar("Fay"));

    // Not cached, so asking again tries again.
    service.UpdateCardAvatarForNpcAsync("Fay");
    EXPECT_EQ(service.AvatarLoadingQueue().front(), "Fay");
    Frames(4);
    EXPECT_EQ(avatarFailures, 2);
}

TEST_F(PhotoDataServiceTest, OverlappingRequestsOfOnePhotoShareOneHandleAndEachIsAnswered) {
    Content();
    PhotoDataService& service = Service();
    PhotoShowedSpy spy;
    Parlune::Core::Events::EventBus::Subscribe(&spy);
    Assets::AssetStore& store = Assets::AssetStore::Instance();

    service.GetChatPhoto("ADA-01");
    service.GetChatPhoto("ADA-01");
    EXPECT_EQ(spy.Shown, (std::vector<std::string>{"ADA-01", "ADA-01"})); // at once, before the load ends
    // Two requests are open but they share one load, so this counts photos being loaded and not
    // askers.
    EXPECT_EQ(service.ChatPhotoLoadsInFlight(), 1u);
    Frames(2);
    EXPECT_EQ(chatPhotos, (std::vector<std::string>{"ADA-01", "ADA-01"}));
    // The count is 1 and not 2: the second asker joined the running load and took no reference of
    // its own.
    EXPECT_EQ(store.ReferenceCount("ADA-01", "Sprite"), 1);
    EXPECT_EQ(service.CachedChatPhotoCount(), 1u);

    // Cached: answered inside the call, and not shown again.
    service.GetChatPhoto("ADA-01");
    EXPECT_EQ(chatPhotos.size(), 3u);
    EXPECT_EQ(spy.Shown.size(), 2u);

    // Released with the chat; the next request loads (and shows) it again.
    service.ReleaseChatPhotoHandles();
    EXPECT_EQ(store.ReferenceCount("ADA-01", "Sprite"), 0);
    service.GetChatPhoto("ADA-01");
    EXPECT_EQ(spy.Shown.size(), 3u);
    Frames(2);
    EXPECT_EQ(chatPhotos.size(), 4u);
    EXPECT_EQ(store.ReferenceCount("ADA-01", "Sprite"), 1);

    // A load that ends after the release answers its asker but keeps no handle.
    service.GetChatPhoto("ADA-02");
    // The release comes while the load is still running, so there is no handle to give back yet.
    // The service must remember this and drop the handle when the load ends, or the count would
    // stay at 1 after the chat closed.
    service.ReleaseChatPhotoHandles();
    Frames(2);
    EXPECT_EQ(chatPhotos.back(), "ADA-02");
    EXPECT_EQ(store.ReferenceCount("ADA-02", "Sprite"), 0);
    EXPECT_EQ(service.CachedChatPhotoCount(), 0u);
    // The bus was given the address of a local, so it has to be taken back before the spy goes out
    // of scope.
    Parlune::Core::Events::EventBus::Unsubscribe(&spy);
}

TEST_F(PhotoDataServiceTest, AFailedPhotoIsReportedToEveryAskerAndNothingIsKept) {
    const Testing::ExpectedErrors expectedErrors;
    Content();
    PhotoDataService& service = Service();
    Engine::LogCapture log;

    // This address isn't in the catalogue that Content writes, so the shared load fails.
    service.GetChatPhoto("ADA-09");
    service.GetChatPhoto("ADA-09");
    Frames(2);
    EXPECT_EQ(failedPhotos, (std::vector<std::string>{"ADA-09", "ADA-09"}));
    EXPECT_TRUE(chatPhotos.empty());
    // One log line against two failure events: the error belongs to the load, the answer to each
    // asker.
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't load photo data!"), 1u);
    EXPECT_EQ(service.CachedChatPhotoCount(), 0u);
    EXPECT_EQ(service.ChatPhotoLoadsInFlight(), 0u);
}

TEST_F(PhotoDataServiceTest, LoadsEndingAfterTheServiceIsGoneReleaseTheirHandles) {
    Content();
    PhotoDataService& service = Service();
    service.GetChatPhoto("ADA-01");
    // No frame runs between the request and the destruction, so the load outlives its asker. It
    // must still give its reference back and must not raise the event.
    Engine::Destroy(service.GetGameObject());
    Frames(3);
    EXPECT_EQ(Assets::AssetStore::Instance().ReferenceCount("ADA-01", "Sprite"), 0);
    EXPECT_TRUE(chatPhotos.empty());
}

TEST_F(PhotoDataServiceTest, SmallAvatarsComeFromOneTable) {
    Content();
    PhotoDataService& service = Service();
    Engine::LogCapture log;
    std::vector<bool> results;
    service.OnSmallAvatarsLoaded.Subscribe([&](bool result) { results.push_back(result); });
    // Before the table is loaded a lookup gives null and doesn't start a load.
    EXPECT_EQ(service.GetSmallAvatar("Ada"), nullptr);
    service.LoadSmallAvatars();
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_NE(service.GetSmallAvatar("Ada"), nullptr);
    // The texture holds the raw file bytes, here the 14 characters of "picture of Ada".
    EXPECT_EQ(service.GetSmallAvatar("Ada")->Texture->Bytes.size(), std::string("picture of Ada").size());
    EXPECT_EQ(service.GetSmallAvatar("ada"), nullptr); // exact names only
    EXPECT_EQ(service.GetSmallAvatar("Nobody"), nullptr);
}

TEST_F(PhotoDataServiceTest, AMissingSmallAvatarTableIsAFailedResult) {
    const Testing::ExpectedErrors expectedErrors;
    // The avatars and photos are still there; just the catalogue entry of the table is left out.
    // The asker is told through the same event, with false.
    Content({}, false);
    PhotoDataService& service = Service();
    Engine::LogCapture log;
    std::vector<bool> results;
    service.OnSmallAvatarsLoaded.Subscribe([&](bool result) { results.push_back(result); });
    service.LoadSmallAvatars();
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't load small avatar data!"));
}

TEST_F(PhotoDataServiceTest, TheServiceIsRegisteredWhileEnabledAndImageLoadersRelayItsAnswers) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::LogCapture log;
    Content();
    PhotoDataService& service = Service();
    // The lookup goes by interface type, so this checks that enabling the component registered it
    // under that interface.
    EXPECT_EQ(Parlune::Core::ServiceLocator::GetService<Parlune::Tools::IPhotoDataService>(), &service);

    Engine::GameObject& bubble = Engine::SceneManager::GetActiveScene()->CreateGameObject("Bubble");
    auto& loader = bubble.AddComponent<Parlune::UI::AsyncImageLoader>();
    std::vector<std::string> delivered;
    std::vector<std::string> failed;
    loader.OnLoadComplete.Subscribe([&](const SpritePtr& image) { delivered.push_back(image->Name); });
    loader.OnLoadFailed.Subscribe([&](const std::string& address) { failed.push_back(address); });
    loader.LoadImageAsync("ADA-02");
    // The second address is unknown. One loader has both requests open and must pass on a success
    // and a failure separately.
    loader.LoadImageAsync("ADA-77");
    Frames(2);
    EXPECT_EQ(delivered, std::vector<std::string>{"ADA-02"});
    EXPECT_EQ(failed, std::vector<std::string>{"ADA-77"});

    // A destroyed loader hears nothing more.
    Engine::Destroy(bubble);
    Frames(1);
    // Asking the service directly would reach the loader's handler again if its subscription had
    // outlived it.
    service.GetChatPhoto("ADA-02");
    EXPECT_EQ(delivered.size(), 1u);

    bool exists = false;
    service.CheckPhotoExistsByKey("anything", [&](bool answer) { exists = answer; });
    // The key names no asset and the answer is still true. It starts as false, so this also proves
    // that the callback ran inside the call.
    EXPECT_TRUE(exists);

    service.SetEnabled(false);
    EXPECT_EQ(Parlune::Core::ServiceLocator::GetService<Parlune::Tools::IPhotoDataService>(), nullptr);
}

TEST(PhotoKeyTest, KeysAndAddressesFollowOneForm) {
    // Numbers below ten are padded to two digits; 9 and 10 are the two sides of that border.
    const std::vector<std::pair<int, std::string>> keys = {{0, "00"}, {3, "03"}, {9, "09"}, {10, "10"}, {12, "12"}};
    for (const auto& [number, key] : keys) {
        EXPECT_EQ(PhotoDataService::PhotoKey(number), key) << number;
    }
    EXPECT_EQ(PhotoDataService::CardAvatarAddress("Anna Lee"), "Anna Lee Avatar");
}

TEST(NpcPhotoDataTest, PhotosAreFoundByTheirExactName) {
    const auto photo = std::make_shared<Assets::Sprite>();
    const Parlune::Npc::NpcPhotoData data({{"ADA-01", photo}});
    // The lookup takes a string_view as it is, so callers needn't build a string for it. The
    // second lookup differs in case alone and finds nothing.
    EXPECT_EQ(data.Photos().find(std::string_view("ADA-01"))->second, photo);
    EXPECT_FALSE(data.Photos().contains(std::string_view("ada-01")));
}

} // namespace

/*
 * Checks the way from content files on disk to playable dates and chapters. SetUp writes stories,
 * manifests and a catalogue, and Boot loads the catalogue and registers the loaders in the asset
 * store. For a date, the provider turns the selected character's progress into an address and
 * loads it into the container, from which the model builds its story; the bus shows whether that
 * ended in Start or LoadFailed. Chapter tests load through their own provider, and the last two
 * work on chapter data and names without files. Boot has to run before a scene is built, because
 * it resets the process.
 */
#include "StoryTesting.h"
#include "characters/NpcData.h"
#include "conversations/ChapterData.h"
#include "conversations/ChapterDataProvider.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingController.h"
#include "conversations/DatingDataProvider.h"
#include "conversations/DatingModel.h"
#include "conversations/LastDigitComparer.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace {

using Parlune::Types::DateState;
using StoryTesting::BusRecorder;

// A content folder with a catalogue, date manifests and chapter manifests of our own form.
class StoryAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("dates/anna/ANNA-LEE-DATE3.json", StoryTesting::FixtureText("steps"));
        // Well-formed JSON without a story or a chapter list. It serves both as the story of date
        // 1 and as the "Broken Chapters" manifest.
        content.Write("dates/anna/broken.json", "{\"inkVersion\": 3}");
        // Plain text is enough for the images, as the tests look only at sprite names.
        content.Write("images/Cafe.png", "not really a picture");
        content.Write("images/Anna-Smile.png", "nor this");
        // An image can be given as a path, which takes its name from the file ("images/Cafe.png"
        // becomes "Cafe"), or as an object with its own name. The second background uses the same
        // file under the name "Background-black".
        content.Write("dates/anna/date3.date.json", R"({"story": "dates/anna/ANNA-LEE-DATE3.json",
            "initialLocation": "images/Cafe.png", "initialNpcSprite": "images/Anna-Smile.png",
            "showNpcAtStart": false,
            "backgrounds": ["images/Cafe.png", {"name": "Background-black", "file": "images/Cafe.png"}],
            "npc": ["images/Anna-Smile.png"]})");
        content.Write("dates/anna/date1.date.json", R"({"story": "dates/anna/broken.json"})");
        // The path leads out of the content folder, which a manifest may not do.
        content.Write("dates/anna/date2.date.json", R"({"story": "../outside.json"})");
        content.Write("chats/ANNA-LEE-CH1.json", StoryTesting::FixtureText("chat"));
        content.Write("chats/ANNA-LEE-CH2.json", StoryTesting::FixtureText("steps"));
        // Mixes both ways of naming a chapter, and gives Tobin a null as his second chapter.
        content.Write("chats/chapters.json", R"({"chapters": {
            "Anna Lee": ["chats/ANNA-LEE-CH1.json", {"name": "ANNA-LEE-CH2", "file": "chats/ANNA-LEE-CH2.json"}],
            "Tobin": ["chats/ANNA-LEE-CH1.json", null]}})");
        // Maps an address to a file and a type. The type decides which registered loader reads the
        // file.
        content.Write("catalogue.json", R"({"assets": {
            "Anna Lee Date 3": {"file": "dates/anna/date3.date.json", "type": "DatingData"},
            "Anna Lee Date 1": {"file": "dates/anna/date1.date.json", "type": "DatingData"},
            "Anna Lee Date 2": {"file": "dates/anna/date2.date.json", "type": "DatingData"},
            "Chapters": {"file": "chats/chapters.json", "type": "ChapterData"},
            "Broken Chapters": {"file": "dates/anna/broken.json", "type": "ChapterData"}}})");
        Boot();
    }

    // A fresh process over the content: the catalogue and its loaders in the asset store, the bus recorder
    // listening.
    void Boot() {
        Engine::ProcessState::ResetAll();
        auto& store = Assets::AssetStore::Instance();
        ASSERT_TRUE(store.LoadCatalogue(content.Path() / "catalogue.json"));
        Parlune::Chat::DatingData::RegisterLoader(store, content.Path());
        Parlune::Tools::ChapterData::RegisterLoader(store, content.Path());
        // The reset above has emptied the bus, so the recorder has to subscribe again.
        bus.Listen();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // The dating overlay's objects with the selected character at the given chapter.
    void BuildDate(int storyProgress) {
        // Progress counts from 0 and date addresses from 1, so progress 2 leads to "Anna Lee Date
        // 3".
        auto anna = std::make_shared<Parlune::Npc::NpcModel>();
        anna->SetNpcName("Anna Lee");
        anna->SetStoryProgress(storyProgress);
        selected->FillData(anna);
        Engine::GameObject& date = Engine::SceneManager::CreateScene("Main").CreateGameObject("Dating");
        provider = &date.AddComponent<Parlune::Tools::DatingDataProvider>(selected, container);
        model = &date.AddComponent<Parlune::Chat::DatingModel>(channel, container);
        // Gives the provider and the model their first frame before a test raises DateRequest.
        Engine::FrameLoop::Step(0.02);
    }
    // Goes to all date listeners on the bus, the recorder included, so a state raised here also
    // appears in bus.DateStates.
    void Raise(DateState state) {
        Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IDateStateListener>(
            [state](Parlune::Types::IDateStateListener& listener) { listener.OnDateStateChanged(state); });
    }
    // Assets are counted by address and type together. The number tells whether the provider still
    // holds the date.
    int References(const char* address) { return Assets::AssetStore::Instance().ReferenceCount(address, "DatingData"); }

    Testing::TestFolder content{"story-content"};
    std::shared_ptr<Parlune::Npc::NpcData> selected = std::make_shared<Parlune::Npc::NpcData>("Selected Npc");
    std::shared_ptr<Parlune::Chat::DatingContainer> container = std::make_shared<Parlune::Chat::DatingContainer>();
    std::shared_ptr<Parlune::Chat::DatingController> channel = std::make_shared<Parlune::Chat::DatingController>();
    Parlune::Tools::DatingDataProvider* provider = nullptr;
    Parlune::Chat::DatingModel* model = nullptr;
    BusRecorder bus;
};

TEST_F(StoryAssetsTest, ADateIsLoadedFromItsAddressPlayedAndGivenBackAtTheEnd) {
    BuildDate(2);
    Raise(DateState::DateRequest);
    EXPECT_EQ(provider->CurrentDating().Address(), "Anna Lee Date 3");
    // The request only starts the load; this frame completes it and fills the container.
    Engine::FrameLoop::Step(0.02);

    EXPECT_EQ(bus.DateStates, (std::vector<DateState>{DateState::DateRequest, DateState::Start}));
    EXPECT_TRUE(model->HasStory());
    ASSERT_TRUE(container->InitialLocation());
    EXPECT_EQ(container->InitialLocation()->Name, "Cafe");
    EXPECT_FALSE(container->ShowNpcAtStart());
    ASSERT_EQ(container->Backgrounds().size(), 2u);
    EXPECT_EQ(container->Backgrounds()[1]->Name, "Background-black");
    EXPECT_EQ(container->Npc().front()->Name, "Anna-Smile");
    // The provider holds one reference while the date runs and releases it at End, which brings
    // the count back to 0.
    EXPECT_EQ(References("Anna Lee Date 3"), 1);

    Raise(DateState::End);
    EXPECT_EQ(References("Anna Lee Date 3"), 0);
    EXPECT_TRUE(container->DatingText()) << "the container keeps the last date until the next fill";
}

TEST_F(StoryAssetsTest, AFailedDateLoadIsReportedAndKeepsNothingLoaded) {
    const Testing::ExpectedErrors expectedErrors;
    struct Case {
        int StoryProgress;
        const char* Why;
    };
    // Progress 4 asks for "Anna Lee Date 5", an address that is not in the catalogue.
    for (const Case& c : {Case{4, "no date at the address"}, Case{1, "a story the runtime rejects"},
                          Case{0, "a manifest naming a file outside the content"}}) {
        SCOPED_TRACE(c.Why);
        // A new process for each case, because the check for an empty cache must not see what an
        // earlier case loaded. The recorder's list belongs to the fixture and is cleared
        // separately.
        Boot();
        bus.DateStates.clear();
        Engine::LogCapture log;
        BuildDate(c.StoryProgress);
        Raise(DateState::DateRequest);
        Engine::FrameLoop::Step(0.02);
        EXPECT_EQ(bus.DateStates, (std::vector<DateState>{DateState::DateRequest, DateState::LoadFailed}));
        EXPECT_FALSE(model->HasStory());
        // A failed load must also give back what it had loaded before it failed.
        EXPECT_EQ(Assets::AssetStore::Instance().CachedAssetCount(), 0u);
        // Only a lower limit, as the number of errors may differ between the ways of failing.
        EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u);
    }
}

TEST_F(StoryAssetsTest, ChaptersAreLoadedInOrderAndLookedUpByName) {
    Engine::GameObject& loader = Engine::SceneManager::CreateScene("Loading").CreateGameObject("Chapters");
    auto& provider = loader.AddComponent<Parlune::Tools::ChapterDataProvider>("Chapters");
    int loaded = 0;
    provider.SubscribeDataLoaded([&] { ++loaded; });
    // Asking before the load is a mistake in the order of calls and throws, so callers have to
    // wait for the loaded announcement.
    EXPECT_THROW(provider.TryGetChapters("Anna Lee"), std::logic_error);
    Engine::LogCapture log;
    provider.LoadDataAsync();
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(loaded, 1);

    // Tobin's second chapter is null: Tobin is not in the chapter data at all, so the roster drops it as a
    // character without chapters instead of sending it into a chat with nothing to play.
    EXPECT_THROW(provider.TryGetChapters("Tobin"), std::out_of_range);
    // The chapter number in the message counts from 0, so "chapter 1" is the second entry.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "chapter manifest 'Chapters': chapter 1 of Tobin is null"), 1u);

    const auto& anna = provider.TryGetChapters("Anna Lee");
    ASSERT_EQ(anna.size(), 2u);
    // The order is that of the manifest. The first name comes from the file name, the second from
    // the entry's "name" field.
    EXPECT_EQ(anna[0]->Name, "ANNA-LEE-CH1");
    EXPECT_EQ(anna[1]->Name, "ANNA-LEE-CH2");
    EXPECT_EQ(anna[1]->Text, StoryTesting::FixtureText("steps"));
    // Caught by hand because the message matters too: it has to repeat the requested name
    // unchanged, brackets included.
    try {
        provider.TryGetChapters("Anna (Lee)");
        ADD_FAILURE() << "a missing name must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "There is no npc with name Anna (Lee) in chapterData");
    }
}

TEST_F(StoryAssetsTest, AChapterDataLoadThatFailsIsLoggedAndStillAnnounced) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::GameObject& loader = Engine::SceneManager::CreateScene("Loading").CreateGameObject("Chapters");
    auto& provider = loader.AddComponent<Parlune::Tools::ChapterDataProvider>("Broken Chapters");
    int loaded = 0;
    provider.SubscribeDataLoaded([&] { ++loaded; });
    Engine::LogCapture log;
    provider.LoadDataAsync();
    Engine::FrameLoop::Step(0.02);
    // Loading code waits for this announcement, so it comes after a failure too. Listeners have to
    // ask IsLoaded() to learn whether there is any data.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't load chapters data!"));
    EXPECT_FALSE(provider.IsLoaded());
}

TEST(ChapterDataTest, AuthoringChecksNameTheCharacter) {
    const Testing::ExpectedErrors expectedErrors;
    // The assets get no text, since the checks look only at names and null entries.
    auto chapter = [](const char* name) {
        auto asset = std::make_shared<Assets::TextAsset>();
        asset->Name = name;
        return asset;
    };
    // "ANNALEE-CH2" and "TOBIN-CH3" do not fit Anna Lee, yet they give a single problem for her.
    // Tobin's named chapter fits, and his null entry accounts for the other two messages.
    Parlune::Tools::ChapterData data({
        {"Anna Lee", {chapter("ANNA-LEE-CH1"), chapter("ANNALEE-CH2"), chapter("TOBIN-CH3")}},
        {"Tobin", {chapter("TOBIN-CH1"), nullptr}},
    });
    Engine::LogCapture log;
    const auto problems = data.Validate();
    EXPECT_EQ(problems, (std::vector<std::string>{"Possibly wrong chapters at npc: Anna Lee",
                                                  "No chapters for npc: Tobin", "Missing chapter at npc: Tobin"}));
    // Each problem in the returned list is also logged as an error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}

TEST(ChapterDataTest, ChapterNamesOrderByTheirFirstNumber) {
    using Parlune::Tools::LastDigitComparer;
    // Compares numbers and not text: 2 comes before 10, although "CH10" would sort before "CH2" as
    // a string.
    EXPECT_LT(LastDigitComparer::Compare("ANNA-CH2", "ANNA-CH10"), 0);
    EXPECT_GT(LastDigitComparer::Compare("ANNA-CH10", "ANNA-CH9"), 0);
    // Both names have 1 as their first number, so the 5 and the 7 behind it are not looked at.
    EXPECT_EQ(LastDigitComparer::Compare("A1-CH5", "B1-CH7"), 0) << "only the first run of digits counts";
    // A name without digits sorts ahead of numbered ones, even ahead of chapter 0.
    EXPECT_LT(LastDigitComparer::Compare("INTRO", "ANNA-CH0"), 0);
}

} // namespace

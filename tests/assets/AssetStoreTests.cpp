/*
 * Drives the asset store through its life in a temporary content folder: a catalogue written as
 * JSON maps addresses to typed files, loads are requested by address and type, and engine frames
 * are stepped until they complete. The fixture's catalogue object is edited in memory first and
 * takes effect once it is written out and loaded, so a test adds its entries before that call.
 * Results are read after a frame step, from the handle or a callback. The failing cases cover bad
 * entries, files that must not be read, and oversized pictures, partly through the manifest reader
 * as well.
 */
#include "platform/assets/AssetStore.h"
#include "platform/assets/ContentFiles.h"
#include "platform/assets/ManifestFiles.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

using namespace Assets;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

namespace fs = std::filesystem;

// A data asset type of the kind later code registers (chapter data, date data).
struct ChapterData {
    // Spelled exactly like the "type" of the Chapters entry in the fixture's catalogue, since an
    // entry is found by address and type together.
    static constexpr std::string_view ASSET_TYPE = "ChapterData";
    int Chapters = 0;
};

// Creates the parent folders first, because an output stream does not make them. An existing file
// is replaced, and the temporary stream closes at the end of its statement, so the content is on
// disk before the caller goes on.
void WriteFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// The first bytes of a PNG: the signature and an IHDR chunk declaring the size (enough for the size check).
std::string PngHeader(uint32_t width, uint32_t height) {
    // The explicit length is needed because the literal holds zero bytes, at which a plain C
    // string would end. It counts 8 signature bytes, 4 for the chunk length and 4 for the chunk
    // name: 16.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const uint32_t value : {width, height}) {
        // PNG stores its numbers with the highest byte first, so the shift runs from 24 down to 0:
        // 4097 is 0x1001 and is appended as 00 00 10 01.
        for (int shift = 24; shift >= 0; shift -= 8) {
            png += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    return png;
}

// A content folder with a catalogue in a fresh temporary directory.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store and the frame counter belong to the process, not to the fixture. Resetting
        // them here and in TearDown gives each test an empty store and frame numbers that can be
        // compared with constants.
        Engine::ProcessState::ResetAll();
        root = _tempFolder.Path();
        content = root / "content";
        WriteFile(content / "text/hello.txt", "hello");
        // The same 16 bytes as in PngHeader, then the size written out: 0x02D0 is 720 wide and
        // 0x0500 is 1280 high. No picture data follows.
        const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\xd0\0\0\x05\x00", 24);
        WriteFile(content / "images/card.png", png);
        WriteFile(content / "data/chapters.json", R"({"chapters": 3})");
        // Lies beside the content folder, not in it, so that a path climbing out of the folder has
        // a real file to reach.
        WriteFile(root / "secret.txt", "secret");
        // Card carries two entries for one file, told apart by type only, and Gone names a file
        // that is not written. The type lookups and the missing-file case depend on these.
        catalogue = {{"assets",
                      {{"Hello", {{"file", "text/hello.txt"}, {"type", "TextAsset"}}},
                       {"Card", nlohmann::json::array({{{"file", "images/card.png"}, {"type", "Sprite"}},
                                                       {{"file", "images/card.png"}, {"type", "Texture"}}})},
                       {"Chapters", {{"file", "data/chapters.json"}, {"type", "ChapterData"}}},
                       {"Gone", {{"file", "text/missing.txt"}, {"type", "TextAsset"}}}}}};
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }
    // Writes the catalogue as it stands at the moment of the call; entries added to the JSON
    // afterwards are unknown to the store.
    bool LoadCatalogue() {
        WriteFile(content / "catalogue.json", catalogue.dump());
        return AssetStore::Instance().LoadCatalogue(content / "catalogue.json");
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(0.1);
        }
    }

    Testing::TestFolder _tempFolder{"assets"};
    fs::path root;
    fs::path content;
    nlohmann::json catalogue;
    // Bound when the fixture is constructed, before SetUp resets the process state, so the tests
    // rely on the reset leaving the instance where it is.
    AssetStore& store = AssetStore::Instance();
};

TEST_F(AssetStoreTest, ALoadCompletesOnALaterFrameAndIsReferenceCounted) {
    ASSERT_TRUE(LoadCatalogue());
    // Starts at -1, which no frame has, so a callback that never ran cannot pass for one that ran
    // in frame 0.
    int64_t completedInFrame = -1;
    AssetHandle<TextAsset> first = store.LoadAssetAsync<TextAsset>(
        "Hello", [&](AssetHandle<TextAsset>) { completedInFrame = Engine::Time::FrameCount(); });
    EXPECT_FALSE(first.IsDone()) << "never inline";
    AssetHandle<TextAsset> second = store.LoadAssetAsync<TextAsset>("Hello");
    Step();
    EXPECT_EQ(completedInFrame, 1);
    ASSERT_TRUE(first.Succeeded());
    EXPECT_EQ(first.Asset()->Text, "hello");
    EXPECT_EQ(first.Asset(), second.Asset()) << "the second load shares the cached asset";
    EXPECT_EQ(store.ReferenceCount("Hello", "TextAsset"), 2);

    // A copied handle stands for the same load as its source. Two loads were counted, and
    // releasing both copies of the first takes off one, leaving the second's.
    AssetHandle<TextAsset> copy = first;
    copy.Release();
    first.Release(); // the same load: counted once
    EXPECT_EQ(store.ReferenceCount("Hello", "TextAsset"), 1);
    // The cache goes by the count of loads, not by who holds the pointer: it is empty after the
    // last release although this pointer keeps the text alive.
    auto kept = second.Asset();
    second.Release();
    EXPECT_EQ(store.CachedAssetCount(), 0u);
    EXPECT_EQ(kept->Text, "hello") << "a holder keeps its pointer";

    WriteFile(content / "text/hello.txt", "changed");
    auto third = store.LoadAssetAsync<TextAsset>("Hello");
    Step();
    EXPECT_EQ(third.Asset()->Text, "changed") << "a released asset is read again";
}

TEST_F(AssetStoreTest, ClearCacheForcesAFreshReadAndOldReleasesDoNothing) {
    ASSERT_TRUE(LoadCatalogue());
    auto old = store.LoadAssetAsync<TextAsset>("Hello");
    Step();
    // The old load is deliberately still unreleased here, so the cache is emptied under a live
    // handle.
    store.ClearCache();
    WriteFile(content / "text/hello.txt", "fresh");
    auto fresh = store.LoadAssetAsync<TextAsset>("Hello");
    Step();
    EXPECT_EQ(fresh.Asset()->Text, "fresh");
    // The old handle belongs to the cleared cache. Were its release charged to the new entry of
    // the same address, the count would fall from 1 to 0 and the fresh asset would be dropped
    // while in use.
    old.Release();
    EXPECT_EQ(store.ReferenceCount("Hello", "TextAsset"), 1);
}

TEST_F(AssetStoreTest, FailedLoadsCompleteWithAFailedStatusAndAnError) {
    const Testing::ExpectedErrors expectedErrors;
    // An exception from a loader must not escape the frame step; the store turns it into a failed
    // status and logs its message.
    store.RegisterLoader<ChapterData>(
        [](const ResourceLocation&) -> std::shared_ptr<ChapterData> { throw std::runtime_error("bad chapter file"); });
    ASSERT_TRUE(LoadCatalogue());
    struct Case {
        const char* Address;
        const char* ErrorPart;
    };
    // Three different causes: an address that is not in the catalogue, one that has only other
    // types, and an entry whose file is missing.
    const Case textCases[] = {
        {"Nowhere", "no catalogue entry of type TextAsset at the address 'Nowhere'"},
        {"Card", "no catalogue entry of type TextAsset"},
        {"Gone", "cannot open"},
    };
    for (const Case& c : textCases) {
        SCOPED_TRACE(c.Address);
        // One capture for each case, because the second case's text is also part of the first
        // case's message and a shared log would satisfy it too early.
        LogCapture capture;
        bool called = false;
        auto handle = store.LoadAssetAsync<TextAsset>(c.Address, [&](AssetHandle<TextAsset> done) {
            called = true;
            EXPECT_EQ(done.Status(), AsyncStatus::Failed);
        });
        // Has to run inside the loop body: the callback refers to locals of this round.
        Step();
        EXPECT_TRUE(called);
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Asset(), nullptr);
        EXPECT_NE(handle.Error().find(c.ErrorPart), std::string::npos) << handle.Error();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.ErrorPart));
    }
    LogCapture capture;
    auto chapters = store.LoadAssetAsync<ChapterData>("Chapters");
    Step();
    EXPECT_EQ(chapters.Status(), AsyncStatus::Failed);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad chapter file"));
    EXPECT_EQ(store.CachedAssetCount(), 0u);
}

TEST_F(AssetStoreTest, EntriesThatLeaveTheContentFolderAreRejected) {
    const Testing::ExpectedErrors expectedErrors;
    // The third path shows why a look at its start is not enough: text/.. is back at the content
    // folder, and the next .. leaves it.
    const char* escaping[] = {"../secret.txt", "/etc/hostname", "text/../../secret.txt", "..\\secret.txt", ""};
    for (const char* file : escaping) {
        catalogue["assets"][std::string("Bad ") + file] = {{"file", file}, {"type", "TextAsset"}};
    }
    // The link's own path stays inside the folder, so only resolving it on disk reveals the target
    // outside.
    fs::create_symlink(root / "secret.txt", content / "text/link.txt");
    catalogue["assets"]["Linked"] = {{"file", "text/link.txt"}, {"type", "TextAsset"}};
    // No folder named sub exists, so this opens only if the path is first reduced to
    // text/hello.txt. Dots alone are no reason to reject an entry.
    catalogue["assets"]["Inside"] = {{"file", "text/./sub/../hello.txt"}, {"type", "TextAsset"}};
    LogCapture capture;
    ASSERT_TRUE(LoadCatalogue());
    // One rejection for each path in the list above. The link is not among them: it passes the
    // catalogue and fails later, when it is loaded.
    EXPECT_EQ(capture.Count(LogLevel::Error, "was rejected"), 5u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "needs a \"file\""), 0u);

    auto linked = store.LoadAssetAsync<TextAsset>("Linked");
    auto inside = store.LoadAssetAsync<TextAsset>("Inside");
    auto escaped = store.LoadAssetAsync<TextAsset>("Bad ../secret.txt");
    Step();
    EXPECT_EQ(linked.Status(), AsyncStatus::Failed);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "resolves outside the content folder"));
    EXPECT_EQ(escaped.Status(), AsyncStatus::Failed);
    ASSERT_TRUE(inside.Succeeded());
    EXPECT_EQ(inside.Asset()->Text, "hello");
}

// Whatever sits in place of a content file, the reader neither blocks on it nor reads more than a content
// file can hold, and the error names the file.
TEST_F(AssetStoreTest, OnlyRegularFilesOfBoundedSizeAreReadAsContent) {
    ASSERT_EQ(::mkfifo((content / "text/fifo.txt").c_str(), 0600), 0); // would block a plain reader for ever
    fs::create_directories(content / "text/folder.txt");
    {
        std::ofstream(content / "text/huge.txt"); // sparse: no byte is written
    }
    // One byte over the limit, 16777217 in all, to pin the boundary. Resizing needs an existing
    // file, hence the empty one made just before.
    fs::resize_file(content / "text/huge.txt", ContentFiles::MAX_FILE_BYTES + 1);
    struct Case {
        fs::path File;
        const char* ErrorPart;
    };
    const Case cases[] = {
        {content / "text/fifo.txt", "is not a regular file"},
        {content / "text/folder.txt", "is not a regular file"},
        {"/dev/zero", "is not a regular file"}, // a device never ends
        {content / "text/huge.txt", "is larger than the 16777216 bytes"},
        {content / "text/missing.txt", "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File.string());
        try {
            ContentFiles::ReadText(c.File);
            // Reached only if the read returned, which is itself the failure; the checks in the
            // handler would otherwise be skipped unnoticed.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("cannot open " + c.File.string() + ": "), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.ErrorPart), std::string::npos) << e.what();
        }
    }

    // The same through every reader of content: the store's loads, the catalogue, a manifest.
    const Testing::ExpectedErrors expectedErrors;
    catalogue["assets"]["Fifo"] = {{"file", "text/fifo.txt"}, {"type", "TextAsset"}};
    catalogue["assets"]["Huge"] = {{"file", "text/huge.txt"}, {"type", "Texture"}};
    ASSERT_TRUE(LoadCatalogue());
    auto fifo = store.LoadAssetAsync<TextAsset>("Fifo");
    auto huge = store.LoadAssetAsync<Texture>("Huge");
    Step();
    EXPECT_NE(fifo.Error().find("'Fifo' (TextAsset) failed: cannot open"), std::string::npos) << fifo.Error();
    EXPECT_NE(huge.Error().find("'Huge' (Texture) failed: cannot open"), std::string::npos) << huge.Error();
    LogCapture capture;
    // The catalogue loader reports an unreadable file by returning false and logging, while the
    // manifest reader below throws to its caller.
    EXPECT_FALSE(store.LoadCatalogue(content / "text/fifo.txt"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "fifo.txt cannot be read"));
    EXPECT_THROW(ManifestFiles::ReadManifest(content / "text/folder.txt"), std::runtime_error);
    EXPECT_THROW(ManifestFiles(content, "Dates").ReadText("text/fifo.txt", "Date"), std::runtime_error);
}

// A small file can declare a picture of gigabytes; it is refused from its header, before anything decodes it.
TEST_F(AssetStoreTest, PicturesOverThePixelLimitAreRefusedByTheirAddress) {
    const Testing::ExpectedErrors expectedErrors;
    struct Case {
        const char* Address;
        uint32_t Width;
        uint32_t Height;
        bool Loads;
    };
    // 4096 x 4096 is 16777216 pixels and still loads; one more column makes 16781312 and is
    // refused.
    const Case cases[] = {
        {"AtTheLimit", 4096, 4096, true},
        {"OneColumnOver", 4097, 4096, false},
        {"Huge", 20000, 20000, false},
    };
    for (const Case& c : cases) {
        // Each file is a bare header of 24 bytes, so the picture at the limit can load only
        // because loading does not decode it.
        WriteFile(content / "images" / (std::string(c.Address) + ".png"), PngHeader(c.Width, c.Height));
        for (const char* type : {"Texture", "Sprite"}) {
            catalogue["assets"][std::string(c.Address) + type] = {{"file", "images/" + std::string(c.Address) + ".png"},
                                                                  {"type", type}};
        }
    }
    ASSERT_TRUE(LoadCatalogue());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Address);
        auto texture = store.LoadAssetAsync<Texture>(std::string(c.Address) + "Texture");
        auto sprite = store.LoadAssetAsync<Sprite>(std::string(c.Address) + "Sprite");
        Step();
        EXPECT_EQ(texture.Succeeded(), c.Loads);
        EXPECT_EQ(sprite.Succeeded(), c.Loads);
        if (c.Loads) {
            EXPECT_EQ(texture.Asset()->Width, int(c.Width));
            continue;
        }
        const std::string declared = std::to_string(c.Width) + " x " + std::to_string(c.Height) + " pixels";
        EXPECT_NE(texture.Error().find("'" + std::string(c.Address) + "Texture'"), std::string::npos);
        EXPECT_NE(texture.Error().find(declared), std::string::npos) << texture.Error();
        EXPECT_NE(sprite.Error().find("'" + std::string(c.Address) + "Sprite'"), std::string::npos);
        try {
            // A manifest reads by file path without the catalogue, so its error must name the
            // manifest and the file where the store's names the address.
            ManifestFiles(content, "Dates").ReadSprite("images/" + std::string(c.Address) + ".png");
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("'Dates' names the file 'images/" + std::string(c.Address)),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(declared), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetStoreTest, LocationQueriesListEntriesByTypeAndCountOpenAnswers) {
    ASSERT_TRUE(LoadCatalogue());
    std::vector<size_t> counts;
    // Appends in the order of completion, so the comparison below also checks that queries are
    // answered in the order they were asked.
    auto record = [&](LocationsHandle handle) { counts.push_back(handle.Locations().size()); };
    auto sprite = store.LoadResourceLocationsAsync<Sprite>("Card", record);
    auto any = store.LoadResourceLocationsAsync("Card", "", record);
    auto none = store.LoadResourceLocationsAsync<TextAsset>("Nowhere", record);
    EXPECT_TRUE(counts.empty());
    Step();
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 0}));
    EXPECT_EQ(sprite.Locations()[0].Type, "Sprite");
    EXPECT_EQ(none.Status(), AsyncStatus::Succeeded) << "an unknown address is an empty answer, not a failure";
    EXPECT_EQ(store.OpenLocationHandles(), 3u);
    // Released twice on purpose: the open count goes from 3 to 2 once, and the other two releases
    // bring it to 0.
    sprite.Release();
    sprite.Release();
    any.Release();
    none.Release();
    EXPECT_EQ(store.OpenLocationHandles(), 0u);
}

TEST_F(AssetStoreTest, SpritesCarryTheirPngSizeAndRegisteredTypesLoad) {
    store.RegisterLoader<ChapterData>([](const ResourceLocation& location) {
        std::ifstream in(location.File);
        auto data = std::make_shared<ChapterData>();
        // A missing key throws here, which the store would report as a failed load.
        data->Chapters = nlohmann::json::parse(in).at("chapters").get<int>();
        return data;
    });
    ASSERT_TRUE(LoadCatalogue());
    auto sprite = store.LoadAssetAsync<Sprite>("Card");
    auto chapters = store.LoadAssetAsync<ChapterData>("Chapters");
    Step();
    ASSERT_TRUE(sprite.Succeeded());
    EXPECT_EQ(sprite.Asset()->Width(), 720);
    EXPECT_EQ(sprite.Asset()->Height(), 1280);
    // The sprite is named by its address, not by its file, card.png.
    EXPECT_EQ(sprite.Asset()->Name, "Card");
    ASSERT_TRUE(chapters.Succeeded());
    EXPECT_EQ(chapters.Asset()->Chapters, 3);
}

TEST_F(AssetStoreTest, AMalformedCatalogueLeavesNothingLoadable) {
    const Testing::ExpectedErrors expectedErrors;
    // Written directly, since the fixture's LoadCatalogue would overwrite it with valid JSON.
    WriteFile(content / "catalogue.json", "{ not json");
    LogCapture capture;
    EXPECT_FALSE(store.LoadCatalogue(content / "catalogue.json"));
    EXPECT_FALSE(store.LoadCatalogue(content / "absent.json"));
    EXPECT_EQ(store.CatalogueSize(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

// A routine waits for a load the way the game's preload does.
class Preloader : public Engine::Component {
public:
    // The address is taken by value because the routine outlives the call that starts it; a
    // reference to the temporary made from "Hello" would dangle after the first wait.
    Engine::Routine Preload(std::string address) {
        auto locations = AssetStore::Instance().LoadResourceLocationsAsync<TextAsset>(address);
        co_await locations;
        // An unknown address ends the routine early, leaving the text empty and the frame at -1.
        if (locations.Locations().empty()) {
            co_return;
        }
        auto handle = AssetStore::Instance().LoadAssetAsync<TextAsset>(address);
        co_await handle;
        Text = handle.Asset() ? handle.Asset()->Text : "";
        DoneInFrame = Engine::Time::FrameCount();
    }
    std::string Text;
    int64_t DoneInFrame = -1;
};

TEST_F(AssetStoreTest, ARoutineCanAwaitQueriesAndLoads) {
    ASSERT_TRUE(LoadCatalogue());
    auto& preloader = Engine::SceneManager::CreateScene("Test").CreateGameObject("Service").AddComponent<Preloader>();
    preloader.StartCoroutine(preloader.Preload("Hello"));
    Step(4);
    EXPECT_EQ(preloader.Text, "hello");
    // The two waits follow one another: the query is answered in frame 1, and the load begun after
    // it completes in frame 2. The other steps are slack.
    EXPECT_EQ(preloader.DoneInFrame, 2);
}

} // namespace

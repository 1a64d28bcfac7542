/*
 * Runs ResourceService inside a scene, against an asset store whose small catalogue is written to
 * a temporary folder. Requests return at once and finish on later frames, so the tests make a
 * request, step a few frames and then look at what was recorded. Game errors and the answers of
 * existence checks go into one shared journal, which makes their relative order visible. Reference
 * and handle counts show what a request still holds once it has finished.
 */
#include "foundation/services/ResourceService.h"

#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IGameErrorListener.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Assets::AssetStore;
using Assets::TextAsset;
using Engine::LogCapture;
using Engine::LogLevel;
using Parlune::Core::IResourceService;
using Parlune::Core::ResourceService;
using Parlune::Core::ServiceLocator;
using Parlune::Core::Events::EventBus;
using Parlune::Types::GameError;

// Creating the listener does not subscribe it; SetUp does that. It writes into a vector it does
// not own, the same one the test callbacks write to, so that vector must outlive it.
struct ErrorJournal : Parlune::Types::IGameErrorListener {
    explicit ErrorJournal(std::vector<std::string>& journal) : Journal(journal) {}
    void OnGameError(GameError errorType) override {
        Journal.push_back("error " + std::to_string(static_cast<int>(errorType)));
    }
    std::vector<std::string>& Journal;
};

class ResourceServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store, the scenes and the event bus are reached through statics, so state from an
        // earlier test is cleared before anything is built.
        Engine::ProcessState::ResetAll();
        folder = _tempFolder.Path();
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the catalogue loads. No file is written for "Broken Bio": its address is known, but
        // loading it fails.
        std::ofstream(folder / "bio.txt") << "Corvina likes tea.";
        ASSERT_TRUE(AssetStore::Instance().LoadCatalogue(
            R"({ "assets": { "Corvina Bio": { "file": "bio.txt", "type": "TextAsset" },
                             "Broken Bio": { "file": "missing.txt", "type": "TextAsset" } } })",
            folder));
        service =
            &Engine::SceneManager::CreateScene("Main").CreateGameObject("Services").AddComponent<ResourceService>();
        EventBus::Subscribe(&errors);
    }
    // The reset runs before the fixture's members are destroyed, while the subscribed listener and
    // its journal still exist.
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    static void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(0.02);
        }
    }

    Testing::TestFolder _tempFolder{"resource"};
    std::filesystem::path folder;
    std::vector<std::string> journal;
    ErrorJournal errors{journal};
    ResourceService* service = nullptr;
};

TEST_F(ResourceServiceTest, RegistersUnderItsInterfaceWhileEnabled) {
    const Testing::ExpectedErrors expectedErrors;
    EXPECT_EQ(ServiceLocator::GetService<IResourceService>(), service);
    LogCapture log;
    service->SetEnabled(false);
    EXPECT_EQ(ServiceLocator::GetService<IResourceService>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't find service Parlune::Core::IResourceService"), 1u);
}

TEST_F(ResourceServiceTest, MissingAssetRaisesThePhotoErrorThenAnswersFalse) {
    IResourceService* resources = ServiceLocator::GetService<IResourceService>();
    resources->CheckResourceExistsAsync<TextAsset>(
        "Nobody Bio", [&](bool exists) { journal.push_back(exists ? "complete true" : "complete false"); });
    EXPECT_TRUE(journal.empty()) << "the answer must come on a later frame";

    StepFrames(3);

    // Comparing the whole vector checks order and number together: one error, then one answer. The
    // 0 is the numeric value of the GameError, as written by ErrorJournal.
    EXPECT_EQ(journal, (std::vector<std::string>{"error 0", "complete false"}));
    EXPECT_EQ(AssetStore::Instance().OpenLocationHandles(), 0u);
}

TEST_F(ResourceServiceTest, ExistingAssetAnswersTrueWithoutAnError) {
    service->CheckResourceExistsAsync<TextAsset>(
        "Corvina Bio", [&](bool exists) { journal.push_back(exists ? "complete true" : "complete false"); });
    // A check without a callback must also run to its end; it adds no entry, so two requests leave
    // one line.
    service->CheckResourceExistsAsync<TextAsset>("Corvina Bio", {});

    StepFrames(3);

    EXPECT_EQ(journal, (std::vector<std::string>{"complete true"}));
    EXPECT_EQ(AssetStore::Instance().OpenLocationHandles(), 0u);
}

TEST_F(ResourceServiceTest, PreloadKeepsTheAssetInMemoryAndCallsBack) {
    int completed = 0;
    service->PreloadResource<TextAsset>("Corvina Bio", [&] { ++completed; });

    StepFrames(6);

    EXPECT_EQ(completed, 1);
    // The one remaining reference is what keeps the asset in memory after the preload is done,
    // while the location handles used to find it are given back.
    EXPECT_EQ(AssetStore::Instance().ReferenceCount("Corvina Bio", TextAsset::ASSET_TYPE), 1);
    EXPECT_EQ(AssetStore::Instance().OpenLocationHandles(), 0u);
}

TEST_F(ResourceServiceTest, PreloadOfAMissingAddressIsSilent) {
    LogCapture log;
    int completed = 0;
    service->PreloadResource<TextAsset>("Nobody Bio", [&] { ++completed; });
    service->PreloadResource<TextAsset>("Nobody Bio");

    StepFrames(6);

    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Entries().empty());
    // Both coroutines have ended, with and without a callback, rather than waiting for an address
    // that never appears.
    EXPECT_EQ(service->RunningCoroutines(), 0);
}

TEST_F(ResourceServiceTest, PreloadThatFailsToLoadIsLoggedAndNotReportedAsDone) {
    const Testing::ExpectedErrors expectedErrors;
    LogCapture log;
    int completed = 0;
    service->PreloadResource<TextAsset>("Broken Bio", [&] { ++completed; });

    StepFrames(6);

    EXPECT_EQ(completed, 0);
    // Unlike an unknown address, which stays silent, a catalogued asset that cannot be loaded
    // leaves one error line.
    EXPECT_EQ(log.Count(LogLevel::Error, "Preload of Broken Bio failed"), 1u);
}

TEST_F(ResourceServiceTest, PreloadStopsWithoutItsCallbackWhenTheServiceIsDisabled) {
    int completed = 0;
    service->PreloadResource<TextAsset>("Corvina Bio", [&] { ++completed; });
    LogCapture log;
    // No frame has been stepped since the request, so the preload is still under way; the frames
    // that follow must not resume it.
    service->SetEnabled(false);

    StepFrames(6);

    EXPECT_EQ(completed, 0);
}

} // namespace

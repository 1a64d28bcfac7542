#include "app/AppOptions.h"
#include "app/ParluneApp.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/ApplicationStats.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/services/purchases/ConfigurationBuilder.h"
#include "platform/services/purchases/PurchasingService.h"
#include "platform/ui/Text.h"
#include "tests/common/TestFolder.h"
#include "tests/common/UnconfirmedStoreListener.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Parlune::App::AppOptions;
using Parlune::App::ParluneApp;
using Parlune::Core::ApplicationStats;

// What one run of the game shows just before it quits.
struct RunRecord {
    bool MainSceneStarted = false;
    bool IsFirstStart = false;
    bool FirstStartSaved = false; // "Application" holds "IsFirstStart"
    bool HasAnyPurchases = false;
    int Gems = -1;
    std::string GemCounter; // the store screen's counter label
    size_t PendingPurchases = 0;
};

// Whole runs of the game, headless and in fast time, over one data folder; each run is a process of its own.
class MainSceneAssemblyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        _savedData = Engine::Application::PersistentDataPath();
        // Start-up ends at the connection screen without a network; the test machine may have none.
        ::setenv("PARLUNE_NET_REACHABILITY", "reachable", 1);
    }
    void TearDown() override {
        ::unsetenv("PARLUNE_NET_REACHABILITY");
        Engine::ProcessState::ResetAll();
        Engine::Application::SetPersistentDataPath(_savedData);
    }

    RunRecord RunGame() {
        Engine::ProcessState::ResetAll();
        std::string error;
        auto options =
            AppOptions::Parse({"--headless", "--fast", "--exit-after", "3", "--data-dir", _data.string()}, error);
        EXPECT_TRUE(options.has_value()) << error;
        RunRecord record;
        ParluneApp app(*options);
        if (!app.Boot()) {
            ADD_FAILURE() << "the game did not boot";
            return record;
        }
        while (!Engine::FrameLoop::StopRequested()) {
            ParluneApp::WaitForRequestsInFlight();
            app.Step(ParluneApp::FAST_STEP_SECONDS);
        }
        record.MainSceneStarted = app.MainSceneStarted();
        record.IsFirstStart = ApplicationStats::IsFirstStart();
        record.FirstStartSaved =
            Parlune::Core::SaveManager::KeyExists(ApplicationStats::IS_FIRST_START_KEY, "Application");
        record.HasAnyPurchases = ApplicationStats::HasAnyPurchases();
        record.Gems = app.Context().Gems->Count();
        record.PendingPurchases = Services::PurchasingService::Instance().PendingPurchases().size();
        if (Engine::Scene* main = Engine::SceneManager::GetActiveScene()) {
            if (Engine::GameObject* label = main->Find("Canvas/Screens/StoreScreen/GemCounter/TxtGemCount")) {
                record.GemCounter = label->GetComponent<Ui::Text>()->GetText();
            }
        }
        app.Shutdown();
        Engine::ProcessState::ResetAll();
        return record;
    }

    // A run of something other than the game pays for the product in the purchase stand-in of the data
    // folder and ends before confirming it: the purchase waits there for the game.
    void LeavePendingPurchase(const std::string& productId) {
        Engine::ProcessState::ResetAll();
        Engine::Settings::Current() = Engine::Settings::FromFile(AppOptions::DefaultSettingsFile());
        std::filesystem::create_directories(_data);
        Engine::Application::SetPersistentDataPath(_data);
        Testing::UnconfirmedStoreListener listener;
        Services::ConfigurationBuilder builder;
        builder.AddProduct(productId, Services::ProductType::Consumable);
        Services::PurchasingService& store = Services::PurchasingService::Instance();
        store.Initialize(listener, builder);
        Engine::FrameLoop::Step(0.02);
        store.QueueOutcome(Services::PaymentOutcome::Succeed);
        store.InitiatePurchase(*store.WithID(productId));
        Engine::FrameLoop::Step(0.02);
        ASSERT_EQ(listener.Delivered, 1);
        ASSERT_EQ(store.PendingPurchases().size(), 1u);
        Engine::ProcessState::ResetAll();
    }

    Testing::TestFolder _folder{"scenes"};
    const std::filesystem::path _data = _folder.Path() / "data";
    std::filesystem::path _savedData;
};

TEST_F(MainSceneAssemblyTest, TheFirstRunIsRecordedAndTheNextOneIsNotFirst) {
    const RunRecord first = RunGame();
    ASSERT_TRUE(first.MainSceneStarted);
    EXPECT_TRUE(first.IsFirstStart);
    EXPECT_TRUE(first.FirstStartSaved);

    const RunRecord second = RunGame();
    ASSERT_TRUE(second.MainSceneStarted);
    EXPECT_FALSE(second.IsFirstStart);
    EXPECT_TRUE(second.FirstStartSaved);
}

// The gem pack paid in an earlier run reaches the wallet (saved, on the store's counter) and the first-purchase
// rule at the next start, is confirmed to the store, and is not granted again at the start after.
TEST_F(MainSceneAssemblyTest, APendingPurchaseIsGrantedOnceAtTheNextStart) {
    LeavePendingPurchase("gems_550");

    const RunRecord granted = RunGame();
    ASSERT_TRUE(granted.MainSceneStarted);
    EXPECT_EQ(granted.Gems, 550);
    EXPECT_EQ(granted.GemCounter, "550");
    EXPECT_TRUE(granted.HasAnyPurchases);
    EXPECT_EQ(granted.PendingPurchases, 0u);

    const RunRecord after = RunGame();
    ASSERT_TRUE(after.MainSceneStarted);
    EXPECT_EQ(after.Gems, 550);
    EXPECT_EQ(after.GemCounter, "550");
    EXPECT_TRUE(after.HasAnyPurchases);
    EXPECT_EQ(after.PendingPurchases, 0u);
}

} // namespace

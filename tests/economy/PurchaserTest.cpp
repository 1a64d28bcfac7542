/*
 * Drives a Purchaser against the purchasing service and checks that a paid purchase is granted
 * once and confirmed after its grant is saved. The usual path is Launch, then Buy, which queues
 * the payment's outcome, taps the item and steps the frame in which the store answers. Results are
 * read from the wallet, the journal, the store's pending list and the log. Crash drops everything
 * but the files, so the next Launch shows what the saved balance, the ledger and the pending
 * purchases bring back. Some tests call the store directly, to leave a purchase waiting there.
 */
#include "PurchaserTestScene.h"
#include "economy/purchases/PurchaseLedger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/services/CrashReporting.h"
#include "tests/common/ExpectedErrors.h"

#include <fstream>
#include <iterator>

namespace {

using EconomyTesting::PendingListener;
using Engine::LogLevel;
using Parlune::Core::ApplicationStats;
using Parlune::Store::Purchaser;
using Services::PaymentOutcome;
using Services::PurchaseFailureReason;

using PurchaserTest = EconomyTesting::PurchaserScene;

TEST_F(PurchaserTest, AGemPackAddsItsGemsSavedAndIsAnnouncedWithItsPrice) {
    Launch();
    // A balance of 20 beforehand tells adding from overwriting: 20 + 500 = 520, in memory and in
    // the save file.
    _wallet->Add(20);
    Engine::LogCapture log;
    Buy("gems_500");

    EXPECT_EQ(_wallet->Count(), 520);
    EXPECT_EQ(SavedGems(), 520);
    EXPECT_EQ(_journal.Granted, (std::vector<std::string>{"gems_500"}));
    EXPECT_EQ(_journal.Prices, (std::vector<double>{4.99}));
    EXPECT_EQ(_journal.Currencies, (std::vector<std::string>{"USD"}));
    EXPECT_EQ(_journal.Notes, (std::vector<std::string>{"gems_500", "Trying purchase", "Product purchased: gems_500"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Purchasing product asychronously: 'gems_500'"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ProcessPurchase: PASS. Product: 'gems_500'"));
    EXPECT_TRUE(Store().PendingPurchases().empty()) << "confirmed once the grant was saved";
    for (const Engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.Message.find(EconomyTesting::RECEIPT_KEY), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("Signature"), std::string::npos) << entry.Message;
    }
}

TEST_F(PurchaserTest, PricesAreKnownOnlyOnceTheStoreHasStarted) {
    EXPECT_EQ(Purchaser::GetLocalizedPriceStringByPackId("gems_100"), "Not valid");
    int initialized = 0;
    // Subscribed before Launch, because the event fires during the frames that Launch steps.
    Purchaser::OnStoreInitialized().Subscribe([&] { ++initialized; });
    Launch();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Purchaser::GetLocalizedPriceStringByPackId("gems_100"), "$0.99");
    EXPECT_EQ(Purchaser::GetLocalizedPriceStringByPackId("gems_unknown"), "Not valid");
}

// The first granted purchase of any product turns interstitial adverts off for good; the remove-adverts
// product itself grants no gems.
TEST_F(PurchaserTest, TheFirstPurchaseTurnsAdvertsOffForGood) {
    Launch();
    EXPECT_FALSE(ApplicationStats::HasNoAds());
    Buy("no_ads");
    EXPECT_EQ(_wallet->Count(), 0);
    EXPECT_EQ(_journal.Granted, (std::vector<std::string>{"no_ads"}));
    EXPECT_TRUE(ApplicationStats::HasAnyPurchases());
    EXPECT_TRUE(ApplicationStats::HasNoAds());

    // The flag has to come back from the files, since Crash clears the process-wide values.
    Crash();
    Launch();
    EXPECT_TRUE(ApplicationStats::HasNoAds());
    Buy("gems_100");
    EXPECT_TRUE(ApplicationStats::HasNoAds());
    EXPECT_EQ(_wallet->Count(), 100);
}

// The process dies after the grant was saved and before the store heard the confirmation: the store
// delivers the purchase again at the next start, and it is confirmed without a second grant.
TEST_F(PurchaserTest, APurchaseIsGrantedOnceAcrossACrashBeforeItsConfirmation) {
    Launch();
    // Confirmations are lost from here on, so the purchase stays pending although its gems are
    // saved. The setting belongs to this store instance and goes with it in Crash.
    Store().SetDropConfirmations(true);
    Buy("gems_100");
    ASSERT_EQ(_wallet->Count(), 100);
    ASSERT_EQ(Store().PendingPurchases().size(), 1u);

    Crash();
    Engine::LogCapture log;
    Launch();
    EXPECT_EQ(_wallet->Count(), 100);
    EXPECT_TRUE(_journal.Granted.empty()) << "announced once only";
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "already granted"));

    // One more start finds nothing pending and must leave the 100 gems alone. The purchase after
    // it is a transaction of its own, so it adds another 100.
    Crash();
    Launch();
    EXPECT_EQ(_wallet->Count(), 100);
    Buy("gems_100");
    EXPECT_EQ(_wallet->Count(), 200) << "a new purchase of the same pack is a new grant";
}

// One way a grant can be cut short, told by the balance found in the save file. The ledger entry
// is the same in both cases: 30 gems before the grant, 130 after.
struct InterruptedGrant {
    const char* Name;
    int SavedBalance; // what the wallet had saved when the process died
    int BalanceAfterRestart;
};

// The process dies between the writes of one grant: the ledger says Granting and the balance tells whether
// the gems were saved. Either way the pack is granted exactly once.
TEST_F(PurchaserTest, AGrantInterruptedBetweenItsWritesIsSettledFromTheBalance) {
    const InterruptedGrant cases[] = {
        {"the gems were not saved yet", 30, 130},
        {"the gems were saved", 130, 130},
    };
    for (const InterruptedGrant& c : cases) {
        SCOPED_TRACE(c.Name);
        // This listener answers Pending, so the store keeps a paid purchase that no Purchaser has
        // seen. It has to outlive the store it is registered with, and Crash ends that store
        // before the loop body does.
        PendingListener raw;
        Services::ConfigurationBuilder builder;
        builder.AddProduct("gems_100", Services::ProductType::Consumable);
        Store().Initialize(raw, builder);
        // The store finishes its start in this frame, and the product can be bought after that.
        Engine::FrameLoop::Step(0.02);
        Store().QueueOutcome(PaymentOutcome::Succeed);
        Store().InitiatePurchase(*Store().WithID("gems_100"));
        Engine::FrameLoop::Step(0.02);
        ASSERT_EQ(raw.Delivered.size(), 1u);
        Parlune::Store::PurchaseLedger ledger;
        ledger.Load();
        // The entry carries the delivered transaction's id, so the next process can match it to
        // the purchase the store sends again. A saved balance of 30 equals the entry's first
        // number, so the 100 gems are still owed. A balance of 130 equals the second, so just the
        // confirmation is missing.
        ledger.Write({raw.Delivered[0].TransactionID, "gems_100", Parlune::Store::LedgerState::Granting, 30, 130});
        Parlune::Core::SaveManager::Save("GemCount", c.SavedBalance, "PlayerData.sav");
        Crash();

        Launch();
        EXPECT_EQ(_wallet->Count(), c.BalanceAfterRestart);
        EXPECT_TRUE(Store().PendingPurchases().empty());
        Crash();
        Launch();
        EXPECT_EQ(_wallet->Count(), c.BalanceAfterRestart);
        _wallet->TrySpend(_wallet->Count());
        Crash();
    }
}

// A purchase of a product that no store item sells (the id differs in letter case, or the item was taken out
// of this version) is logged and left unconfirmed, so it is granted once the items know it again.
TEST_F(PurchaserTest, APurchaseOfAnUnknownProductWaitsUntilTheItemsKnowIt) {
    PendingListener raw;
    Services::ConfigurationBuilder builder;
    builder.AddProduct("gems_legacy", Services::ProductType::Consumable);
    Store().Initialize(raw, builder);
    Engine::FrameLoop::Step(0.02);
    Store().QueueOutcome(PaymentOutcome::Succeed);
    Store().InitiatePurchase(*Store().WithID("gems_legacy"));
    Engine::FrameLoop::Step(0.02);
    Crash();

    auto items = DefaultItems();
    // The id differs from the catalogue's in letter case alone, and that is enough for the item
    // not to match.
    items.push_back(std::make_shared<Parlune::Store::StoreItem>("GEMS_LEGACY", 300));
    Engine::LogCapture log;
    Launch(items);
    EXPECT_EQ(_wallet->Count(), 0);
    EXPECT_TRUE(_journal.Granted.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ProcessPurchase: FAIL. Unrecognized product: 'gems_legacy'"));
    EXPECT_EQ(Store().PendingPurchases().size(), 1u) << "not confirmed";

    Crash();
    // Nothing is bought here: the purchase left over from the first process is delivered again,
    // now matches an item, and adds its 300 gems.
    items = DefaultItems();
    items.push_back(std::make_shared<Parlune::Store::StoreItem>("gems_legacy", 300));
    Launch(items);
    EXPECT_EQ(_wallet->Count(), 300);
    EXPECT_EQ(_journal.Granted, (std::vector<std::string>{"gems_legacy"}));
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

// A payment that does not succeed: the outcome the store is told to give, the reason passed with
// it, and the line the log must hold.
struct RefusedPayment {
    PaymentOutcome Outcome;
    PurchaseFailureReason Reason;
    const char* Logged;
};

TEST_F(PurchaserTest, ACancelledOrFailedPaymentChangesNothing) {
    const RefusedPayment cases[] = {
        {PaymentOutcome::Cancel, PurchaseFailureReason::Unknown,
         "OnPurchaseFailed: FAIL. Product: 'gems_100', PurchaseFailureReason: UserCancelled"},
        {PaymentOutcome::Fail, PurchaseFailureReason::PaymentDeclined,
         "OnPurchaseFailed: FAIL. Product: 'gems_100', PurchaseFailureReason: PaymentDeclined"},
    };
    Launch();
    for (const RefusedPayment& c : cases) {
        SCOPED_TRACE(c.Logged);
        Engine::LogCapture log;
        // For Cancel the passed reason is Unknown, yet the log must say UserCancelled, so the
        // outcome decides the reason there. For Fail the passed reason is the one logged.
        Buy("gems_100", c.Outcome, c.Reason);
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.Logged));
        EXPECT_EQ(_wallet->Count(), 0);
        EXPECT_TRUE(_journal.Granted.empty());
        EXPECT_FALSE(ApplicationStats::HasAnyPurchases());
        EXPECT_TRUE(Store().PendingPurchases().empty());
    }
    Buy("gems_100");
    EXPECT_EQ(_wallet->Count(), 100) << "the store takes payments again";
}

// A receipt the game cannot verify (signed under another key) grants nothing and stays pending, so a mended
// configuration still grants it; neither the receipt nor a key reaches the log.
TEST_F(PurchaserTest, AReceiptThatDoesNotVerifyGrantsNothing) {
    const Testing::ExpectedErrors expectedErrors;
    Launch();
    // Changed after Launch, so the game now checks against a key other than the one the receipt
    // was signed under.
    Engine::Settings::Current().Set("purchases.receiptKey", "the game was shipped with another key");
    Engine::LogCapture log;
    Buy("gems_100");
    EXPECT_EQ(_wallet->Count(), 0);
    EXPECT_TRUE(_journal.Granted.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "receipt of product 'gems_100' is not valid"));
    EXPECT_EQ(Store().PendingPurchases().size(), 1u);
    for (const Engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.Message.find("another key"), std::string::npos);
        EXPECT_EQ(entry.Message.find(Store().PendingPurchases()[0].Receipt), std::string::npos);
    }

    Crash();
    Engine::Settings::Current().Set("purchases.receiptKey", EconomyTesting::RECEIPT_KEY);
    // With the shared key back, the waiting purchase is delivered again at this start, verifies
    // and adds its 100 gems.
    Launch();
    EXPECT_EQ(_wallet->Count(), 100);
}

TEST_F(PurchaserTest, BuyingBeforeTheStoreStartedOrAnUnsoldProductIsOnlyLogged) {
    // With zero frames Launch returns before the store has answered, which is the state the first
    // refusal needs.
    Purchaser& purchaser = Launch(DefaultItems(), 0);
    Engine::LogCapture log;
    purchaser.BuyProductID("gems_100");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "BuyProductID FAIL. Not initialized."));
    // Two frames, as many as Launch steps by default, let the store finish its start. The next
    // refusal then comes from the unknown product, and no payment is opened.
    Engine::FrameLoop::Step(0.02);
    Engine::FrameLoop::Step(0.02);
    purchaser.BuyProductID("gems_999");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "BuyProductID: FAIL. Not purchasing product"));
    EXPECT_TRUE(Store().AwaitingDecision().empty());
}

TEST_F(PurchaserTest, AFailedStartIsLoggedAndLeavesTheStoreClosed) {
    Store().FailNextInitialization(Services::InitializationFailureReason::AppNotKnown);
    Engine::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    EXPECT_FALSE(Purchaser::IsInitialized());
    Crash();

    // Crash brought a new store instance, so the failure is set up again before Launch, this time
    // with a message, which sends it to the crash reports.
    Store().FailNextInitialization(Services::InitializationFailureReason::PurchasingUnavailable, "billing is off");
    Launch();
    // A failure with a message is a non-fatal crash report.
    std::ifstream reports(Services::CrashReporting::ReportsFile());
    const std::string recorded((std::istreambuf_iterator<char>(reports)), std::istreambuf_iterator<char>());
    EXPECT_NE(recorded.find("Error initializing IAP: PurchasingUnavailable billing is off"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Purchaser::GetLocalizedPriceStringByPackId("gems_100"), "Not valid");
}

TEST_F(PurchaserTest, RestoreRunsOnlyOnApplePlatformsAndGrantsNothingTwice) {
    Purchaser& purchaser = Launch();
    Buy("no_ads");
    Engine::LogCapture log;
    purchaser.RestorePurchases();
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"));

    // On this platform the restore goes ahead and the store delivers no_ads again. It is
    // recognised as already granted, so the journal still holds one entry.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    purchaser.RestorePurchases();
    Engine::FrameLoop::Step(0.02);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "RestorePurchases started ..."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "RestorePurchases continuing: True. If no further messages"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "already granted"));
    EXPECT_EQ(_journal.Granted, (std::vector<std::string>{"no_ads"}));
}

// A later Purchaser (after a scene load) does not start the store again but answers it from then on.
TEST_F(PurchaserTest, ALaterPurchaserTakesOverTheStartedStore) {
    Purchaser& first = Launch();
    // The frame after Destroy completes the removal. The store stays started but has no listener,
    // so the purchase made next is kept.
    Engine::Destroy(first.GetGameObject());
    Engine::FrameLoop::Step(0.02);
    Store().QueueOutcome(PaymentOutcome::Succeed);
    Store().InitiatePurchase(*Store().WithID("gems_100"));
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(Store().PendingPurchases().size(), 1u) << "no listener: the purchase waits";

    Engine::Scene& scene = Engine::SceneManager::CreateScene("Main2");
    Engine::GameObject& object = scene.CreateGameObject("Purchaser");
    // The object stays inactive until the items and the wallet are set, so the component does not
    // start without them.
    object.SetActive(false);
    auto& purchaser = object.AddComponent<Purchaser>();
    purchaser.SetStoreItems(_items);
    purchaser.SetGemData(_wallet);
    object.SetActive(true);
    Engine::FrameLoop::Step(0.02);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(_wallet->Count(), 100);
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

} // namespace

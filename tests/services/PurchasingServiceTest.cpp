/*
 * Checks a store that sells from a catalogue, takes payments whose outcome the test chooses, and
 * hands a listener products with signed receipts. A test starts the store over its folder, pays,
 * drains the main thread queue and compares the lines the journal has gathered. Answers come
 * through that queue, so looking at the journal before a drain shows the state before the answer.
 * A new store over the same folder plays the next run of the game, and purchases it still delivers
 * were kept on disk. The later tests cover where the receipt key comes from and how a seed and a
 * clock make payments repeatable.
 */
#include "platform/services/purchases/PurchasingService.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/services/purchases/PurchaseCatalogue.h"
#include "platform/services/purchases/ReceiptKeyFile.h"
#include "platform/services/purchases/ReceiptSigner.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Services::InitializationFailureReason;
using Services::PaymentOutcome;
using Services::Product;
using Services::PurchaseCatalogue;
using Services::PurchaseFailureReason;
using Services::PurchaseProcessingResult;
using Services::PurchasingService;
using Services::ReceiptSigner;

// The record is searched for this text, so it must stay something that an ordinary event would not
// contain.
constexpr const char* KEY = "a store key for the tests only";

// Everything the store tells, in order, as short lines ("initialized", "delivered gems_100", ...).
struct StoreJournal : Services::IStoreListener {
    // The two overloads write different lines, without and with a text after the reason, so an
    // expected line also tells which one the store called.
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Lines.push_back(std::string("init failed ") + Services::InitializationFailureReasonName(reason));
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
        Lines.push_back(std::string("init failed ") + Services::InitializationFailureReasonName(reason) + ": " +
                        message);
    }
    PurchaseProcessingResult ProcessPurchase(const Services::PurchaseEventArgs& purchase) override {
        Lines.push_back("delivered " + purchase.PurchasedProduct.Definition.Id);
        // Keeps a copy, so a test can look at the product after the store that delivered it is
        // gone.
        Delivered.push_back(purchase.PurchasedProduct);
        return Answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        Lines.push_back("failed " + product.Definition.Id + " " + Services::PurchaseFailureReasonName(reason));
    }
    void OnInitialized(Services::IStoreController&, Services::IExtensionProvider&) override {
        Lines.push_back("initialized");
    }
    std::vector<std::string> Lines;
    std::vector<Product> Delivered;
    // Complete lets the store close the purchase at once; Pending makes it keep the purchase and
    // deliver it again at the next start. A test that wants Pending must set it before the drain
    // that delivers.
    PurchaseProcessingResult Answer = PurchaseProcessingResult::Complete;
};

class PurchasingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = _tempFolder.Path();
        std::filesystem::create_directories(_folder);
        Engine::ProcessState::ResetAll();
        // Linux is a platform where RestoreTransactions gives no answer, which the restore test
        // relies on.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    }
    void TearDown() override {
        // The store was given _journal by reference, and _journal is declared after _store, so it
        // would be destroyed first. Ending the store here keeps it from outliving its listener.
        _store.reset();
        Engine::ProcessState::ResetAll();
    }

    // The currency at the top applies to products without their own: gems_100 is sold in USD,
    // no_ads in EUR.
    static PurchaseCatalogue Catalogue() {
        return PurchaseCatalogue::FromJson(nlohmann::json::parse(R"({"currency": "USD", "products": [
            {"id": "gems_100", "type": "Consumable", "price": "0.99"},
            {"id": "no_ads", "type": "NonConsumable", "price": "2.99", "currency": "EUR"}]})"));
    }
    // A store process over the test's folder, started for these products; returns once it answered.
    PurchasingService& Start(std::vector<std::string> products = {"gems_100", "no_ads"}, std::string key = KEY) {
        // The old store ends before the new one opens the same folder. The journal is kept, so its
        // lines and deliveries add up over several starts in one test.
        _store.reset();
        _store = std::make_unique<PurchasingService>(PurchasingService::Options{Catalogue(), std::move(key), _folder});
        Services::ConfigurationBuilder builder;
        for (const std::string& id : products) {
            // Asks for each product as Consumable, although the catalogue lists no_ads as
            // NonConsumable; the restore test still gets no_ads delivered again.
            builder.AddProduct(id, Services::ProductType::Consumable);
        }
        _store->Initialize(_journal, builder);
        Drain();
        return *_store;
    }
    void Pay(const std::string& id, PaymentOutcome outcome = PaymentOutcome::Succeed) {
        // The outcome has to be queued before the purchase begins, because a purchase that finds
        // none waits for Decide. The id must be one that was asked for at the start, as the result
        // of WithID is dereferenced.
        _store->QueueOutcome(outcome);
        _store->InitiatePurchase(*_store->WithID(id));
        Drain();
    }
    static void Drain() { Engine::MainThreadQueue::Main().Drain(); }
    std::string Record() const {
        std::ifstream in(_folder / PurchasingService::RECORD_FILENAME);
        std::stringstream text;
        // If the file could not be opened nothing is copied, and the result is an empty string.
        text << in.rdbuf();
        return text.str();
    }

    Testing::TestFolder _tempFolder{"purchases"};
    std::filesystem::path _folder;
    std::unique_ptr<PurchasingService> _store;
    StoreJournal _journal;
};

TEST_F(PurchasingServiceTest, TheCatalogueSkipsWhatItCannotSellAndFormatsPrices) {
    Engine::LogCapture log;
    PurchaseCatalogue catalogue = PurchaseCatalogue::FromJson(nlohmann::json::parse(R"({"products": [
        {"id": "gems_100", "type": "Consumable", "price": "0.99"},
        {"id": "gems_100", "type": "Consumable", "price": "1.99"},
        {"id": "no_type", "type": "Gift", "price": "1.00"},
        {"id": "bad_price", "type": "Consumable", "price": "-1"},
        {"id": "bad_currency", "type": "Consumable", "price": "1.00", "currency": "usd"},
        {"type": "Consumable", "price": "1.00"},
        {"id": "chf", "type": "Subscription", "price": "12.50", "currency": "CHF"}]})"));
    // Of seven entries, two remain: the first gems_100 and chf. The five skipped are the repeated
    // id, the unknown type, the negative price, the lower-case currency and the entry without an
    // id.
    ASSERT_EQ(catalogue.Entries().size(), 2u);
    // The first of two entries with one id wins, so the price is 0.99 and not 1.99. No currency is
    // given for it anywhere, and it is shown in dollars.
    EXPECT_EQ(catalogue.Find("gems_100")->Metadata.LocalizedPriceString, "$0.99");
    EXPECT_DOUBLE_EQ(catalogue.Find("gems_100")->Metadata.LocalizedPrice, 0.99);
    EXPECT_EQ(catalogue.Find("chf")->Metadata.LocalizedPriceString, "12.50 CHF");
    // Ids are compared with their case.
    EXPECT_EQ(catalogue.Find("GEMS_100"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "skipped"), 5u);
}

TEST_F(PurchasingServiceTest, StartsWithEveryRequestedProductOnALaterDrain) {
    _store = std::make_unique<PurchasingService>(PurchasingService::Options{Catalogue(), KEY, _folder});
    Services::ConfigurationBuilder builder;
    builder.AddProduct("gems_100", Services::ProductType::Consumable)
        .AddProduct("gems_404", Services::ProductType::Consumable);
    _store->Initialize(_journal, builder);
    // The listener must hear nothing inside Initialize, as the caller may not be ready for the
    // answer yet.
    EXPECT_TRUE(_journal.Lines.empty());
    Drain();
    EXPECT_EQ(_journal.Lines, (std::vector<std::string>{"initialized"}));
    // A product missing from the catalogue does not stop the start. WithID still finds it, marked
    // as not available, so the game can ask about it without a null check failing.
    EXPECT_TRUE(_store->WithID("gems_100")->AvailableToPurchase);
    EXPECT_FALSE(_store->WithID("gems_404")->AvailableToPurchase);
    EXPECT_EQ(Start({"no_ads"}).WithID("no_ads")->Metadata.IsoCurrencyCode, "EUR");
}

TEST_F(PurchasingServiceTest, FailsToStartOnRequestWithoutAKeyOrWithNothingToSell) {
    const Testing::ExpectedErrors expectedErrors;
    _store = std::make_unique<PurchasingService>(PurchasingService::Options{Catalogue(), KEY, _folder});
    // Set before Initialize, and used up by it: the later starts fail for reasons of their own.
    _store->FailNextInitialization(InitializationFailureReason::AppNotKnown, "unknown app");
    _store->Initialize(_journal, Services::ConfigurationBuilder().AddProduct("gems_100", {}));
    Drain();
    // Here the one product asked for is not in the catalogue. In the test above, a single sellable
    // product beside it was enough to start.
    Start({"gems_404"});
    // Captures from here on, so the error that names the setting belongs to the start with the
    // empty key.
    Engine::LogCapture log;
    Start({"gems_100"}, "");
    EXPECT_EQ(_journal.Lines,
              (std::vector<std::string>{"init failed AppNotKnown: unknown app", "init failed NoProductsAvailable",
                                        "init failed PurchasingUnavailable"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "purchases.receiptKey"));
    EXPECT_FALSE(_store->IsInitialized());
}

TEST_F(PurchasingServiceTest, APaymentIsDeliveredWithAReceiptOnlyTheSharedKeyVerifies) {
    Start();
    Pay("gems_100");
    ASSERT_EQ(_journal.Delivered.size(), 1u);
    const Product& product = _journal.Delivered[0];
    EXPECT_TRUE(product.HasReceipt);
    // This signer is built apart from the store, so the receipt's text and the shared key are
    // enough to check it.
    auto receipt = ReceiptSigner(KEY).Validate(product.Receipt);
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->ProductId, "gems_100");
    EXPECT_EQ(receipt->TransactionId, product.TransactionID);
    EXPECT_FALSE(ReceiptSigner("another key").Validate(product.Receipt));
    EXPECT_FALSE(ReceiptSigner("").Validate(product.Receipt));

    nlohmann::json forged = nlohmann::json::parse(product.Receipt);
    // The signature is left as it was while the product changes, so it must cover the product id
    // to be refused here.
    forged["ProductId"] = "gems_500";
    EXPECT_FALSE(ReceiptSigner(KEY).Validate(forged.dump()));
    // Text that is not JSON has to give an empty result; an exception would fail the test.
    EXPECT_FALSE(ReceiptSigner(KEY).Validate("not a receipt"));
    EXPECT_TRUE(_store->PendingPurchases().empty()) << "answered Complete: confirmed";
}

// Paid and not confirmed: delivered again at the next start with the same transaction, until confirmed.
TEST_F(PurchasingServiceTest, UnconfirmedPurchasesAreDeliveredAgainAtTheNextStart) {
    Start();
    _journal.Answer = PurchaseProcessingResult::Pending;
    Pay("gems_100");
    // A copy, because the next Start adds to Delivered and may move its elements.
    const std::string transaction = _journal.Delivered.at(0).TransactionID;

    // One drain inside Start brings both the start and the purchase left over from the last run.
    Start();
    ASSERT_EQ(_journal.Delivered.size(), 2u);
    EXPECT_EQ(_journal.Delivered[1].TransactionID, transaction);
    EXPECT_EQ(_journal.Delivered[1].Receipt, _journal.Delivered[0].Receipt);
    // The journal's copy is handed back, so the store has to recognise the purchase by its
    // contents and not by the object.
    _store->ConfirmPendingPurchase(_journal.Delivered[1]);

    // Answer is still Pending, so a purchase left unconfirmed would be delivered a third time
    // here.
    Start();
    EXPECT_EQ(_journal.Delivered.size(), 2u);
    EXPECT_EQ(_journal.Lines.back(), "initialized");
}

TEST_F(PurchasingServiceTest, RefusedPaymentsAreAnsweredAsFailures) {
    Start({"gems_100"});
    Pay("gems_100", PaymentOutcome::Cancel);
    Pay("gems_100", PaymentOutcome::Fail);
    _store->InitiatePurchase(*_store->WithID("gems_100")); // waits for a person's decision
    EXPECT_EQ(_store->AwaitingDecision(), "gems_100");
    // The first purchase still waits for its decision, so a second one for the same product is
    // refused. That failure comes before the delivery in the journal because Decide is called
    // after the drain.
    _store->InitiatePurchase(*_store->WithID("gems_100"));
    Drain();
    _store->Decide(PaymentOutcome::Succeed);
    Drain();
    // Built by hand, since WithID has nothing to return for a product that was not asked for at
    // the start.
    Product unknown;
    unknown.Definition.Id = "gems_404";
    _store->InitiatePurchase(unknown);
    Drain();
    EXPECT_EQ(_journal.Lines,
              (std::vector<std::string>{"initialized", "failed gems_100 UserCancelled",
                                        "failed gems_100 PaymentDeclined", "failed gems_100 ExistingPurchasePending",
                                        "delivered gems_100", "failed gems_404 ProductUnavailable"}));
}

TEST_F(PurchasingServiceTest, APaymentBeforeTheStartIsRefusedAndNothingReachesAGoneListener) {
    _store = std::make_unique<PurchasingService>(PurchasingService::Options{Catalogue(), KEY, _folder});
    _store->Initialize(_journal, Services::ConfigurationBuilder().AddProduct("gems_100", {}));
    Product early;
    early.Definition.Id = "gems_100";
    // Initialize has been called but its answer is still queued, so the store has not started. The
    // refusal is queued behind that answer, which is why "initialized" comes first below.
    _store->InitiatePurchase(early);
    Drain();
    EXPECT_EQ(_journal.Lines, (std::vector<std::string>{"initialized", "failed gems_100 PurchasingUnavailable"}));

    _store->QueueOutcome(PaymentOutcome::Succeed);
    _store->InitiatePurchase(*_store->WithID("gems_100"));
    _store.reset(); // the process ends with the answer still queued
    // Runs what the destroyed store left in the queue. It must neither touch the store nor tell
    // the listener, so the journal stays at its two lines.
    Drain();
    EXPECT_EQ(_journal.Lines.size(), 2u);
}

TEST_F(PurchasingServiceTest, RestoreAnswersOnlyOnApplePlatforms) {
    Start();
    Pay("no_ads");
    int answers = 0;
    // Counts a call whatever its argument, so a zero below means the callback was not called at
    // all.
    _store->RestoreTransactions([&](bool) { ++answers; });
    Drain();
    EXPECT_EQ(answers, 0);
    for (auto platform : {Engine::RuntimePlatform::IPhonePlayer, Engine::RuntimePlatform::OSXPlayer}) {
        Engine::Application::SetPlatform(platform);
        // Counts only an answer of true, so two platforms must give exactly two.
        _store->RestoreTransactions([&](bool restored) { answers += restored ? 1 : 0; });
        Drain();
    }
    EXPECT_EQ(answers, 2);
    // One delivery comes from the payment and one from each of the two restores on Apple
    // platforms. The purchase was already answered Complete, so restoring does not depend on it
    // being pending.
    EXPECT_EQ(std::count(_journal.Lines.begin(), _journal.Lines.end(), "delivered no_ads"), 3);
}

// The record is JSON lines a person can read, and holds neither receipts nor the key.
TEST_F(PurchasingServiceTest, EveryPurchaseIsRecordedWithoutItsReceipt) {
    Start();
    Pay("gems_100");
    Pay("no_ads", PaymentOutcome::Cancel);
    const std::string record = Record();
    std::istringstream lines(record);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) {
        // Parses line by line, so a line that is not complete JSON by itself throws and fails the
        // test.
        events.push_back(nlohmann::json::parse(line));
    }
    // Keeps the fixed indexes below in range. One line is written before the first payment, which
    // puts that payment at index 1.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[1]["event"], "payment");
    EXPECT_EQ(events[1]["productId"], "gems_100");
    EXPECT_EQ(events[1]["outcome"], "succeeded");
    EXPECT_EQ(events[1]["price"], 0.99);
    // The cancelled payment is the last line, so nothing more is recorded after a refusal.
    EXPECT_EQ(events.back()["outcome"], "cancelled");
    EXPECT_EQ(record.find(_journal.Delivered.at(0).Receipt), std::string::npos);
    // A receipt stored inside a JSON string would have its quotes escaped and the whole text would
    // not match; a bare word would still be found.
    EXPECT_EQ(record.find("Signature"), std::string::npos);
    EXPECT_EQ(record.find(KEY), std::string::npos);
}

// No key ships with the game: each data folder makes its own private one at first use and keeps it, unless the
// setting gives one; the key is never logged nor recorded.
TEST_F(PurchasingServiceTest, EachDataFolderKeepsItsOwnPrivateReceiptKeyUnlessTheSettingGivesOne) {
    namespace fs = std::filesystem;
    Engine::ProcessState::ResetAll();
    Engine::LogCapture log;
    const fs::path player = _folder / "player";
    // Must come before the options are read, because reading them makes the key file in this
    // folder.
    Engine::Application::SetPersistentDataPath(player);
    const std::string key = PurchasingService::OptionsFromSettings(Engine::Settings::Current()).ReceiptKey;
    EXPECT_EQ(key.size(), 64u);
    const fs::path keyFile = player / Services::ReceiptKeyFile::FILENAME;
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The next start, the receipt check of the game, and a copy restored with loose permissions: the same key.
    fs::permissions(keyFile, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(PurchasingService::OptionsFromSettings(Engine::Settings::Current()).ReceiptKey, key);
    // Reading the key is what takes the added permissions away again, so this check has to follow
    // the call above.
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string receipt = ReceiptSigner(key).Sign("gems_100", "t1", "2026-01-01T00:00:00Z");
    // The signer finds the key through the data folder by itself, so the game and the store agree
    // without passing the key around.
    EXPECT_TRUE(ReceiptSigner::FromSettings(Engine::Settings::Current()).Validate(receipt));

    Engine::Application::SetPersistentDataPath(_folder / "another player");
    EXPECT_NE(PurchasingService::OptionsFromSettings(Engine::Settings::Current()).ReceiptKey, key);

    Engine::Settings::Current().Set(ReceiptSigner::KEY_SETTING, KEY);
    Engine::Application::SetPersistentDataPath(_folder / "configured");
    EXPECT_EQ(PurchasingService::OptionsFromSettings(Engine::Settings::Current()).ReceiptKey, KEY);
    // With the setting present no key file is made, so a configured folder holds no second key
    // that could be picked up later.
    EXPECT_FALSE(fs::exists(_folder / "configured" / Services::ReceiptKeyFile::FILENAME));

    // Signs a payment with the generated key, so that the record and the log are searched for a
    // key that has really been used.
    Start({"gems_100"}, key);
    Pay("gems_100");
    ASSERT_EQ(_journal.Delivered.size(), 1u);
    EXPECT_EQ(Record().find(key), std::string::npos);
    // The capture began before the key was made, so these entries cover its making, its reading
    // again and the payment.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.Message.find(key), std::string::npos) << entry.Message;
    }
}

TEST_F(PurchasingServiceTest, TheGameServiceReadsItsSettings) {
    Engine::ProcessState::ResetAll(); // the next Instance() is built from the settings below
    Engine::Application::SetPersistentDataPath(_folder);
    Engine::Settings::Current().Set("purchases.receiptKey", KEY);
    Engine::Settings::Current().Set("purchases.catalogue",
                                    nlohmann::json::parse(R"({"products": [{"id": "p", "type": "Consumable",
                                                          "price": "1"}]})"));
    PurchasingService::Instance().Initialize(_journal, Services::ConfigurationBuilder().AddProduct("p", {}));
    Drain();
    EXPECT_EQ(_journal.Lines, (std::vector<std::string>{"initialized"}));
    // The price is shown with the digits of the catalogue: "1" becomes "$1", without added
    // decimals.
    EXPECT_EQ(PurchasingService::Instance().WithID("p")->Metadata.LocalizedPriceString, "$1");
    Engine::ProcessState::ResetAll();
}

} // namespace

namespace {

// A play run gives the stand-in one clock and a seed: the same payment in two fresh folders gets the same
// transaction, time and receipt; without the seed the transactions still differ.
TEST_F(PurchasingServiceTest, ASeedAndAClockMakeTwoRunsPayAlike) {
    // These milliseconds are 1 January 2026, 10:00:00 UTC.
    const Engine::DateTime moment = Engine::DateTime::FromUnixMilliseconds(1'767'261'600'000);
    auto payOnce = [&](const std::string& folder, std::optional<uint64_t> seed) {
        std::filesystem::create_directories(_folder / folder);
        PurchasingService::Options options{Catalogue(), KEY, _folder / folder};
        options.Clock = [moment] { return moment; };
        options.TransactionSeed = seed;
        _store = std::make_unique<PurchasingService>(options);
        // Emptied once the earlier store is gone, so that at(0) below is the delivery of this run.
        _journal = {};
        // Pending keeps the purchase in PendingPurchases, where its time can be read after the
        // payment.
        _journal.Answer = PurchaseProcessingResult::Pending;
        Services::ConfigurationBuilder builder;
        builder.AddProduct("gems_100", Services::ProductType::Consumable);
        _store->Initialize(_journal, builder);
        Drain();
        Pay("gems_100");
        EXPECT_EQ(_store->PendingPurchases().at(0).PurchaseTime, moment.ToIso8601());
        return _journal.Delivered.at(0);
    };
    const Product first = payOnce("first", 7);
    const Product second = payOnce("second", 7);
    EXPECT_EQ(first.TransactionID, second.TransactionID);
    // The receipts can match only if transaction and time do, as both runs share the key and the
    // product.
    EXPECT_EQ(first.Receipt, second.Receipt);
    // The clock is the same in these two runs as well, so the difference cannot come from the
    // time.
    EXPECT_NE(payOnce("third", std::nullopt).TransactionID, payOnce("fourth", std::nullopt).TransactionID);
}

} // namespace

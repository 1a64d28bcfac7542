#pragma once

#include "platform/engine/DateTime.h"
#include "platform/services/ActivityRecorder.h"
#include "platform/services/JsonStateFile.h"
#include "platform/services/purchases/ConfigurationBuilder.h"
#include "platform/services/purchases/IStoreListener.h"
#include "platform/services/purchases/PurchaseCatalogue.h"
#include "platform/services/purchases/ReceiptSigner.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Settings;
}

namespace Services {

// The in-app purchase stand-in: a store that works offline, sells the products of its catalogue (the
// settings) and takes its payment decisions from a script (tests) or from a person (the desktop's
// confirmation dialog, through AwaitingDecision and Decide).
//
// Promises:
//  - Initialize answers once, from the main-thread queue: OnInitialized with every requested product
//    (those of the catalogue are available, with their price; others are listed as unavailable), or
//    OnInitializeFailed when scripted to fail, when no requested product is in the catalogue, or when no
//    receipt key (see ReceiptKeyFile).
//  - A paid purchase is kept as pending in the data folder (STATE_FILENAME, written atomically) before it
//    is delivered through ProcessPurchase, and stays there until the game confirms it (answering Complete,
//    or ConfirmPendingPurchase later). Unconfirmed purchases are delivered again after the next
//    initialisation, and when a new listener is set, with the same transaction id and receipt.
//  - A pending-purchases file that cannot be read is moved aside (".damaged", numbered beside earlier
//    copies, all kept for repair) with an error line naming its new name. When it cannot be moved it is
//    left as it is and never written over: the service then keeps this run's purchases in memory only
//    (see JsonStateFile).
//  - Every payment outcome, delivery, confirmation and restore is appended to RECORD_FILENAME in the data
//    folder, one JSON object per line. Receipts and the receipt key are never logged nor recorded.
//  - Restore answers only on the Apple platforms (IPhonePlayer, OSXPlayer): it delivers every owned
//    non-consumable again, then calls back with true.
// Every answer reaches the listener on the main thread from the main-thread queue, never inside the call
// that caused it; answers still queued when the service is destroyed are dropped. Main thread only.
class PurchasingService : public IStoreController, public IExtensionProvider {
public:
    static constexpr const char* STATE_FILENAME = "purchases-pending.json";
    static constexpr const char* RECORD_FILENAME = "purchases.jsonl";

    struct Options {
        PurchaseCatalogue Catalogue;
        std::string ReceiptKey;                    // a secret; never logged
        std::filesystem::path DataFolder;          // where the pending purchases and the record are kept
        std::function<Engine::DateTime()> Clock{}; // stamps the purchase times; empty: the system clock
        std::optional<uint64_t> TransactionSeed{}; // set: the transaction ids are drawn from it, the same each run
    };

    // One purchase paid and not confirmed yet (or, for `owned`, a non-consumable the player keeps).
    struct StoredPurchase {
        std::string ProductId;
        std::string TransactionId;
        std::string PurchaseTime;
        std::string Receipt;
    };

    // Setting "purchases.catalogue" and the receipt key (ReceiptKeyFile: the setting "purchases.receiptKey", else
    // the data folder's own key); the files go to the persistent data folder.
    // (With the clock and the seed set below.)
    static Options OptionsFromSettings(const Engine::Settings& settings);
    // The clock and the transaction-id seed of the services built from the settings from now on (a play run's
    // one clock and seed). Forgotten with the process state.
    static void SetClockForTests(std::function<Engine::DateTime()> clock);
    static void SeedTransactionIdsForTests(std::optional<uint64_t> seed);
    // The service the game uses, built from the current settings on first use.
    static PurchasingService& Instance();

    explicit PurchasingService(Options options);
    ~PurchasingService() override;
    PurchasingService(const PurchasingService&) = delete;
    PurchasingService& operator=(const PurchasingService&) = delete;

    // Starts the store with the listener and the products. The listener is borrowed: it must stay alive, or
    // be replaced with SetListener before it goes. Calling it again once initialised only sets the listener
    // and answers OnInitialized again.
    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
    bool IsInitialized() const { return _initialized; }
    // Replaces the listener (null: none; answers meanwhile are dropped and purchases stay pending). A new
    // listener of an initialised store is delivered the pending purchases.
    void SetListener(IStoreListener* listener);

    const Product* WithID(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;

    // The product id of the payment that waits for a decision; empty when none waits.
    const std::string& AwaitingDecision() const { return _awaiting; }
    // Answers the waiting payment (nothing when none waits). Fail uses the reason given.
    void Decide(PaymentOutcome outcome, PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);

    // Script: each later payment takes the next queued outcome instead of waiting for Decide.
    void QueueOutcome(PaymentOutcome outcome, PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
    // Script: the next Initialize fails with the reason (and the message, when one is given).
    void FailNextInitialization(InitializationFailureReason reason, std::string message = {});
    // Script: confirmations are lost, as if the process ended before they reached the store.
    void SetDropConfirmations(bool drop) { _dropConfirmations = drop; }

    const std::vector<StoredPurchase>& PendingPurchases() const { return _pending; }
    const std::vector<StoredPurchase>& OwnedPurchases() const { return _owned; }

private:
    struct ScriptedOutcome {
        PaymentOutcome Outcome;
        PurchaseFailureReason Reason;
    };
    struct InitFailure {
        InitializationFailureReason Reason;
        std::string Message;
    };

    // Runs `work` from the main-thread queue, unless this service is gone by then.
    void Post(std::function<void(PurchasingService&)> work);
    void FinishInitialize();
    void Settle(std::string productId, ScriptedOutcome outcome);
    void DeliverPending();
    void Deliver(const StoredPurchase& purchase, const char* event);
    void Confirm(std::string_view productId, std::string_view transactionId);
    // The product to hand to the listener: a configured one, or one the catalogue describes (a purchase
    // of an earlier version's product); nullopt when neither knows the id.
    std::optional<Product> Describe(std::string_view productId) const;
    void LoadState();
    void SaveState() const;
    std::string NewTransactionId();

    Options _options;
    ReceiptSigner _signer;
    ActivityRecorder _recorder;
    JsonStateFile _stateFile;
    IStoreListener* _listener = nullptr;
    bool _initializing = false;
    bool _initialized = false;
    bool _dropConfirmations = false;
    std::vector<Product> _products; // fixed once initialised: WithID hands out pointers into it
    std::vector<StoredPurchase> _pending;
    std::vector<StoredPurchase> _owned;
    std::string _awaiting;
    std::deque<ScriptedOutcome> _script;
    std::optional<InitFailure> _initFailure;
    uint64_t _transactionCounter = 0;
    std::optional<std::mt19937_64> _transactionRandom; // with a seed only
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Services

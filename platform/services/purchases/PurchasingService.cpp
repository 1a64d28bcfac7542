/*
 * Plays the store for the game: it builds the product list, takes one payment at a time, signs
 * receipts and keeps paid purchases until they are confirmed. Initialize leads to
 * FinishInitialize; a payment runs from InitiatePurchase through Settle and Deliver to Confirm,
 * and is refused until initialisation has succeeded. The listener is called from work posted to
 * the main-thread queue, after the call that asked has returned. Two saved lists carry the state:
 * Settle stores a purchase as pending before delivery, and Confirm removes it, keeping what is not
 * consumable as owned.
 */
#include "platform/services/purchases/PurchasingService.h"

#include "platform/engine/Application.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/services/purchases/ReceiptKeyFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <openssl/rand.h>

namespace Services {

namespace {

// Kept outside the service so that they can be set before it is built. OptionsFromSettings copies
// them, so a later change does not reach a service that already exists.
struct ClockAndSeed {
    std::function<Engine::DateTime()> Clock;
    std::optional<uint64_t> Seed;
};

// The static flag makes the registration run once, on the first call.
ClockAndSeed& PlayClockAndSeed() {
    static ClockAndSeed values;
    static const bool registered =
        Engine::ProcessState::Register("Services::PurchasingService clock and seed", [] { values = {}; });
    (void)registered;
    return values;
}

std::unique_ptr<PurchasingService>& GameInstance() {
    static std::unique_ptr<PurchasingService> instance;
    // Ends the game's instance as the end of the process would (the files stay); the next Instance() builds a
    // new one from the settings of that moment.
    static const bool registered =
        Engine::ProcessState::Register("Services::PurchasingService", [] { instance.reset(); });
    (void)registered;
    return instance;
}

// The keys must stay the same as those ReadList looks up: an entry whose product or transaction id
// is not found under its key is dropped on loading.
nlohmann::ordered_json ToJson(const PurchasingService::StoredPurchase& purchase) {
    return {{"productId", purchase.ProductId},
            {"transactionId", purchase.TransactionId},
            {"purchaseTime", purchase.PurchaseTime},
            {"receipt", purchase.Receipt}};
}

// The purchases of one list of the state file. An entry with a field of the wrong type is left out and
// `damaged` set, so the file is kept aside while every entry that can be read is still delivered.
std::vector<PurchasingService::StoredPurchase> ReadList(const nlohmann::json& document, const char* name,
                                                        bool& damaged) {
    std::vector<PurchasingService::StoredPurchase> list;
    auto it = document.find(name);
    // A list that is absent counts as empty, not as damage.
    if (it == document.end()) {
        return list;
    }
    if (!it->is_array()) {
        damaged = true;
        return list;
    }
    for (const nlohmann::json& entry : *it) {
        if (!entry.is_object()) {
            damaged = true;
            continue;
        }
        try {
            PurchasingService::StoredPurchase purchase{
                entry.value("productId", std::string()), entry.value("transactionId", std::string()),
                entry.value("purchaseTime", std::string()), entry.value("receipt", std::string())};
            // A missing field reads as empty and does not set `damaged`, unlike a field of the
            // wrong type, which throws. An entry without both ids is left out.
            if (!purchase.ProductId.empty() && !purchase.TransactionId.empty()) {
                list.push_back(std::move(purchase));
            }
        } catch (const nlohmann::json::exception&) {
            damaged = true;
        }
    }
    return list;
}

bool IsApplePlatform() {
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    return platform == Engine::RuntimePlatform::IPhonePlayer || platform == Engine::RuntimePlatform::OSXPlayer;
}

// A product the store cannot describe, for the failure answer of a request naming it.
Product UnknownProduct(const std::string& id) {
    Product product;
    product.Definition = ProductDefinition{id, id, ProductType::Consumable};
    return product;
}

// The return after the switch covers a value outside the three cases.
const char* OutcomeName(PaymentOutcome outcome) {
    switch (outcome) {
    case PaymentOutcome::Succeed:
        return "succeeded";
    case PaymentOutcome::Cancel:
        return "cancelled";
    case PaymentOutcome::Fail:
        return "failed";
    }
    return "unknown";
}

} // namespace

PurchasingService::Options PurchasingService::OptionsFromSettings(const Engine::Settings& settings) {
    Options options;
    options.Catalogue = PurchaseCatalogue::FromSettings(settings);
    options.DataFolder = Engine::Application::PersistentDataPath();
    std::string keyError;
    // Needs DataFolder, which is therefore set first. A key that cannot be had only causes a
    // warning here; FinishInitialize turns it into a failed start.
    options.ReceiptKey = ReceiptKeyFile::Resolve(settings, options.DataFolder, keyError);
    if (!keyError.empty()) {
        Engine::Log::Warning("Purchasing has no receipt key: " + keyError);
    }
    options.Clock = PlayClockAndSeed().Clock;
    options.TransactionSeed = PlayClockAndSeed().Seed;
    return options;
}

void PurchasingService::SetClockForTests(std::function<Engine::DateTime()> clock) {
    PlayClockAndSeed().Clock = std::move(clock);
}

void PurchasingService::SeedTransactionIdsForTests(std::optional<uint64_t> seed) {
    PlayClockAndSeed().Seed = seed;
}

// The settings, and the clock and seed for tests, must be in place before the first call, since
// the options are read once, when the instance is built.
PurchasingService& PurchasingService::Instance() {
    std::unique_ptr<PurchasingService>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<PurchasingService>(OptionsFromSettings(Engine::Settings::Current()));
    }
    return *instance;
}

// The signer, the recorder and the state file are built from `_options`, not from the moved-out
// parameter. Members are initialised in the order of their declaration, so `_options` has to be
// declared ahead of them.
PurchasingService::PurchasingService(Options options)
    : _options(std::move(options)), _signer(_options.ReceiptKey),
      _recorder(_options.DataFolder / RECORD_FILENAME, "purchase"),
      _stateFile(_options.DataFolder / STATE_FILENAME, "pending purchases file",
                 "the purchases in it wait there to be repaired") {
    if (_options.TransactionSeed) {
        _transactionRandom.emplace(*_options.TransactionSeed);
    }
    // Only reads the lists; delivery waits until initialisation has succeeded.
    LoadState();
}

// Work already posted can outlast the service. Clearing the flag makes that work do nothing when
// its turn comes.
PurchasingService::~PurchasingService() {
    *_alive = false;
}

// Runs `work` from the main-thread queue if the service still exists by then. The lambda holds a
// weak pointer, so the queue does not keep the flag alive, and `this` is used only after the
// check. Work receives the service as its argument; a lambda posted to the queue directly would
// miss this check.
void PurchasingService::Post(std::function<void(PurchasingService&)> work) {
    std::weak_ptr<bool> alive = _alive;
    Engine::MainThreadQueue::Main().Post([this, alive, work = std::move(work)] {
        std::shared_ptr<bool> live = alive.lock();
        if (live && *live) {
            work(*this);
        }
    });
}

// The new listener takes effect at once, whether the service is initialised, initialising or
// fresh. After a failed start both flags are false, so another call begins anew.
void PurchasingService::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
    _listener = &listener;
    if (_initialized) {
        Engine::Log::Warning("Purchasing is already initialised: only the listener is replaced");
        // The existing products stay and `builder` is not read. The listener is tested when the
        // work runs, since SetListener may have cleared it meanwhile.
        Post([](PurchasingService& self) {
            if (self._listener) {
                self._listener->OnInitialized(self, self);
            }
        });
        return;
    }
    if (_initializing) {
        return; // the answer on its way goes to the new listener
    }
    _initializing = true;
    _products.clear();
    for (const ProductDefinition& definition : builder.Products()) {
        Product product;
        product.Definition = definition;
        // A product missing from the catalogue stays in the list but unavailable: WithID finds it,
        // while InitiatePurchase refuses it.
        if (const PurchaseCatalogue::Entry* entry = _options.Catalogue.Find(definition.Id)) {
            product.Metadata = entry->Metadata;
            product.AvailableToPurchase = true;
            // The catalogue's type wins over the game's, and Confirm goes by it when deciding
            // whether a purchase is owned.
            product.Definition.Type = entry->Type;
        }
        _products.push_back(std::move(product));
    }
    Post([](PurchasingService& self) { self.FinishInitialize(); });
}

void PurchasingService::FinishInitialize() {
    _initializing = false;
    // Taken and cleared, so a failure set by FailNextInitialization serves one attempt. It also
    // comes before the two checks below, which run only when there is none.
    std::optional<InitFailure> failure = std::move(_initFailure);
    _initFailure.reset();
    if (!failure && !_signer.HasKey()) {
        Engine::Log::Error("Purchasing cannot start: there is no receipt key (the setting \"purchases.receiptKey\" is "
                           "empty and the data folder's own key could not be had).");
        failure = InitFailure{InitializationFailureReason::PurchasingUnavailable, {}};
    }
    // Also true for an empty list, so a builder without products fails just like one whose
    // products are all unknown to the catalogue.
    if (!failure &&
        std::none_of(_products.begin(), _products.end(), [](const Product& p) { return p.AvailableToPurchase; })) {
        failure = InitFailure{InitializationFailureReason::NoProductsAvailable, {}};
    }
    if (failure) {
        _products.clear();
        _recorder.Record({{"event", "initialize"},
                          {"outcome", "failed"},
                          {"reason", InitializationFailureReasonName(failure->Reason)}});
        if (_listener == nullptr) {
            return;
        }
        // The two checks above leave the message empty, so they use the overload without a text.
        if (failure->Message.empty()) {
            _listener->OnInitializeFailed(failure->Reason);
        } else {
            _listener->OnInitializeFailed(failure->Reason, failure->Message);
        }
        return;
    }
    // Set before OnInitialized so that the listener can start a payment from inside that call.
    // DeliverPending comes last so that the game has its controller before an old purchase reaches
    // ProcessPurchase.
    _initialized = true;
    _recorder.Record({{"event", "initialize"}, {"outcome", "initialized"}, {"products", _products.size()}});
    if (_listener) {
        _listener->OnInitialized(*this, *this);
    }
    DeliverPending();
}

// Null detaches the listener, and purchases then stay pending. A listener set after initialisation
// gets those purchases, but no OnInitialized call.
void PurchasingService::SetListener(IStoreListener* listener) {
    _listener = listener;
    if (_listener && _initialized) {
        Post([](PurchasingService& self) { self.DeliverPending(); });
    }
}

const Product* PurchasingService::WithID(std::string_view id) const {
    for (const Product& product : _products) {
        if (product.Definition.Id == id) {
            return &product;
        }
    }
    return nullptr;
}

// Marks the product as awaiting an answer. If an outcome is queued, it is posted at once;
// otherwise the payment waits for Decide.
void PurchasingService::InitiatePurchase(const Product& requested) {
    // Copied because the posted work runs later, when `requested` may be gone.
    const std::string productId = requested.Definition.Id;
    // The refusal is recorded now and reported later. The product is looked up only then, so the
    // listener gets it as the list stands at that time, or a bare product with just the id.
    auto refuse = [this, productId](PurchaseFailureReason reason) {
        _recorder.Record({{"event", "payment"},
                          {"productId", productId},
                          {"outcome", "refused"},
                          {"reason", PurchaseFailureReasonName(reason)}});
        Post([productId, reason](PurchasingService& self) {
            if (!self._listener) {
                return;
            }
            const Product* known = self.WithID(productId);
            Product product = known ? *known : UnknownProduct(productId);
            self._listener->OnPurchaseFailed(product, reason);
        });
    };
    if (!_initialized) {
        refuse(PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    const Product* product = WithID(productId);
    if (product == nullptr || !product->AvailableToPurchase) {
        refuse(PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // There is room for one waiting payment, so a second is refused even when it is for another
    // product.
    if (!_awaiting.empty()) {
        refuse(PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    _awaiting = productId;
    // Refused payments have returned above, so they use up no queued outcome.
    if (!_script.empty()) {
        ScriptedOutcome outcome = _script.front();
        _script.pop_front();
        Post([productId, outcome](PurchasingService& self) { self.Settle(productId, outcome); });
    }
}

// Leaves `_awaiting` as it is; Settle clears it. Two calls in a row therefore post two answers,
// and Settle ignores one whose product is no longer the one awaited.
void PurchasingService::Decide(PaymentOutcome outcome, PurchaseFailureReason reason) {
    if (_awaiting.empty()) {
        return;
    }
    Post([productId = _awaiting, outcome = ScriptedOutcome{outcome, reason}](PurchasingService& self) {
        self.Settle(productId, outcome);
    });
}

// Outcomes are used in the order queued, one for each accepted payment. A payment already waiting
// is not touched and still needs Decide.
void PurchasingService::QueueOutcome(PaymentOutcome outcome, PurchaseFailureReason reason) {
    _script.push_back(ScriptedOutcome{outcome, reason});
}

// Read when FinishInitialize runs, so it also applies to an Initialize whose answer is still in
// the queue.
void PurchasingService::FailNextInitialization(InitializationFailureReason reason, std::string message) {
    _initFailure = InitFailure{reason, std::move(message)};
}

void PurchasingService::Settle(std::string productId, ScriptedOutcome outcome) {
    if (_awaiting != productId) {
        return; // answered already (a Decide that raced a scripted outcome)
    }
    // Cleared before the listener is called, so that the game can start the next payment from
    // inside its callback without getting ExistingPurchasePending.
    _awaiting.clear();
    const Product* product = WithID(productId);
    nlohmann::ordered_json record = {{"event", "payment"}, {"productId", productId}};
    if (product) {
        record["price"] = product->Metadata.LocalizedPrice;
        record["currency"] = product->Metadata.IsoCurrencyCode;
    }
    record["outcome"] = OutcomeName(outcome.Outcome);
    if (outcome.Outcome != PaymentOutcome::Succeed || product == nullptr) {
        // A cancelled payment gives UserCancelled whatever reason was passed. Otherwise a known
        // product gets the passed reason and an unknown one gets Unknown, even if the outcome was
        // Succeed.
        const PurchaseFailureReason reason = outcome.Outcome == PaymentOutcome::Cancel
                                                 ? PurchaseFailureReason::UserCancelled
                                                 : (product ? outcome.Reason : PurchaseFailureReason::Unknown);
        record["reason"] = PurchaseFailureReasonName(reason);
        _recorder.Record(record);
        if (_listener) {
            _listener->OnPurchaseFailed(product ? *product : UnknownProduct(productId), reason);
        }
        return;
    }
    StoredPurchase purchase;
    purchase.ProductId = productId;
    purchase.TransactionId = NewTransactionId();
    purchase.PurchaseTime = (_options.Clock ? _options.Clock() : Engine::DateTime::SystemUtcNow()).ToIso8601();
    // The receipt is made from the product, the transaction id and the time, so all three must be
    // final here. Later deliveries reuse the stored receipt.
    purchase.Receipt = _signer.Sign(purchase.ProductId, purchase.TransactionId, purchase.PurchaseTime);
    // Kept before the game hears of it: whatever happens from here on, the purchase is delivered again.
    _pending.push_back(purchase);
    SaveState();
    record["transactionId"] = purchase.TransactionId;
    _recorder.Record(record);
    // Without a listener this does nothing, and the purchase stays pending for a later
    // DeliverPending.
    Deliver(purchase, "delivered");
}

void PurchasingService::DeliverPending() {
    // A copy: the listener confirms (and so removes) purchases while they are walked.
    const std::vector<StoredPurchase> pending = _pending;
    for (const StoredPurchase& purchase : pending) {
        // A purchase confirmed during an earlier delivery in this loop is gone from `_pending`;
        // handing over its copy would make the game grant it twice.
        if (std::none_of(_pending.begin(), _pending.end(),
                         [&](const StoredPurchase& p) { return p.TransactionId == purchase.TransactionId; })) {
            continue;
        }
        Deliver(purchase, "delivered again");
    }
}

// Serves new, pending and restored purchases; `event` is only the word for the record. `purchase`
// must not refer into `_pending` or `_owned`: the listener may confirm purchases during
// ProcessPurchase, which changes those lists, and `purchase` is read again afterwards.
void PurchasingService::Deliver(const StoredPurchase& purchase, const char* event) {
    if (_listener == nullptr) {
        return;
    }
    // A product the game did not configure can still be described from the catalogue. If neither
    // knows it, the purchase stays stored.
    std::optional<Product> product = Describe(purchase.ProductId);
    if (!product) {
        Engine::Log::Info("A pending purchase of '" + purchase.ProductId +
                          "' waits: the store no longer sells that product");
        return;
    }
    product->HasReceipt = true;
    product->Receipt = purchase.Receipt;
    product->TransactionID = purchase.TransactionId;
    _recorder.Record({{"event", event}, {"productId", purchase.ProductId}, {"transactionId", purchase.TransactionId}});
    const PurchaseProcessingResult result = _listener->ProcessPurchase(PurchaseEventArgs{*product});
    if (result == PurchaseProcessingResult::Complete) {
        Confirm(purchase.ProductId, purchase.TransactionId);
    }
}

void PurchasingService::ConfirmPendingPurchase(const Product& product) {
    Confirm(product.Definition.Id, product.TransactionID);
}

void PurchasingService::Confirm(std::string_view productId, std::string_view transactionId) {
    // While this is set the purchase stays in `_pending`, so it is delivered again.
    if (_dropConfirmations) {
        return;
    }
    // An empty transaction id, as in a product obtained from WithID, matches the first pending
    // purchase of that product: with T1 stored before T2, T1 is confirmed.
    auto it = std::find_if(_pending.begin(), _pending.end(), [&](const StoredPurchase& p) {
        return p.ProductId == productId && (transactionId.empty() || p.TransactionId == transactionId);
    });
    if (it == _pending.end()) {
        return; // confirmed before (a restored non-consumable, say)
    }
    StoredPurchase purchase = std::move(*it);
    _pending.erase(it);
    const Product* product = WithID(purchase.ProductId);
    const PurchaseCatalogue::Entry* entry = _options.Catalogue.Find(purchase.ProductId);
    // The configured product decides, and the catalogue is asked only when there is none.
    // Consumables are forgotten; other types are kept for RestoreTransactions.
    const bool owned = (product && product->Definition.Type != ProductType::Consumable) ||
                       (!product && entry && entry->Type != ProductType::Consumable);
    if (owned) {
        _owned.push_back(purchase);
    }
    // Saved after both lists have changed, so the purchase leaves one and enters the other in the
    // same write.
    SaveState();
    _recorder.Record(
        {{"event", "confirmed"}, {"productId", purchase.ProductId}, {"transactionId", purchase.TransactionId}});
}

void PurchasingService::RestoreTransactions(std::function<void(bool)> callback) {
    if (!IsApplePlatform()) {
        Engine::Log::Warning("Restoring purchases is not available on " + Engine::Application::PlatformName());
        return;
    }
    Post([callback = std::move(callback)](PurchasingService& self) {
        self._recorder.Record({{"event", "restore"}, {"owned", self._owned.size()}});
        // A copy, because the listener may confirm another pending purchase during the walk, and
        // that can append to `_owned`.
        const std::vector<StoredPurchase> owned = self._owned;
        for (const StoredPurchase& purchase : owned) {
            self.Deliver(purchase, "restored");
        }
        // Comes after the deliveries and tells whether the service is initialised, not whether
        // something was restored: with nothing owned it can still be true.
        if (callback) {
            callback(self._initialized);
        }
    });
}

// Returns a copy, so that Deliver can fill in the receipt and transaction id without changing
// `_products`.
std::optional<Product> PurchasingService::Describe(std::string_view productId) const {
    if (const Product* product = WithID(productId)) {
        return *product;
    }
    const PurchaseCatalogue::Entry* entry = _options.Catalogue.Find(productId);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // In the catalogue but not configured by the game, so AvailableToPurchase stays false.
    Product product;
    product.Definition = ProductDefinition{entry->Id, entry->Id, entry->Type};
    product.Metadata = entry->Metadata;
    return product;
}

void PurchasingService::LoadState() {
    const std::optional<nlohmann::json> document = _stateFile.Load();
    if (!document) {
        return;
    }
    bool damaged = false;
    _pending = ReadList(*document, "pending", damaged);
    _owned = ReadList(*document, "owned", damaged);
    if (damaged) {
        // The file is set aside first, because saving writes the readable entries under the same
        // name.
        _stateFile.SetAside("an entry is not a purchase");
        SaveState();
    }
}

// Writes both lists in full, so callers change the vectors first and then save.
void PurchasingService::SaveState() const {
    nlohmann::ordered_json document = {{"pending", nlohmann::ordered_json::array()},
                                       {"owned", nlohmann::ordered_json::array()}};
    for (const StoredPurchase& purchase : _pending) {
        document["pending"].push_back(ToJson(purchase));
    }
    for (const StoredPurchase& purchase : _owned) {
        document["owned"].push_back(ToJson(purchase));
    }
    _stateFile.Save(document);
}

std::string PurchasingService::NewTransactionId() {
    std::array<unsigned char, 8> random{};
    if (_transactionRandom) {
        // A seed makes the ids repeatable. The lowest byte comes first: a draw of 0x0102 gives the
        // text "T0201000000000000" before the dash.
        const uint64_t drawn = (*_transactionRandom)();
        for (size_t i = 0; i < random.size(); ++i) {
            random[i] = static_cast<unsigned char>(drawn >> (8 * i));
        }
    } else if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        // Unique within this run even so; the time keeps it apart from earlier runs.
        const int64_t ticks = Engine::DateTime::SystemUtcNow().Ticks();
        for (size_t i = 0; i < random.size(); ++i) {
            random[i] = static_cast<unsigned char>(ticks >> (8 * i));
        }
    }
    // The text needs at most 38 characters (the T, 16 hex digits, a dash and up to 20 digits of
    // the counter) and the terminator. The counter rises with every id, so two ids differ even if
    // their random bytes are equal.
    char text[64];
    std::snprintf(text, sizeof text, "T%02x%02x%02x%02x%02x%02x%02x%02x-%llu", random[0], random[1], random[2],
                  random[3], random[4], random[5], random[6], random[7],
                  static_cast<unsigned long long>(++_transactionCounter));
    return text;
}

} // namespace Services

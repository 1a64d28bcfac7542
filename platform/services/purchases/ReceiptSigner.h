#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Settings;
}

namespace Services {

// What a valid receipt vouches for.
struct ValidatedReceipt {
    std::string ProductId;
    std::string TransactionId;
    std::string PurchaseTime; // ISO 8601, universal time
};

// The receipts of the purchase stand-in: a small JSON document naming the product, the transaction and the
// time of purchase, signed with HMAC-SHA256 under a key shared by the store and the game (a secret: it is
// never logged, recorded or shown; ReceiptKeyFile tells where it comes from).
//
// The store signs; the game validates before it grants anything. A receipt that was altered, signed under
// another key, or is not a receipt at all is refused. Without a key nothing can be signed and every
// receipt is refused. Thread-safe (no state besides the key).
class ReceiptSigner {
public:
    static constexpr const char* KEY_SETTING = "purchases.receiptKey";
    static constexpr const char* STORE_NAME = "ParluneStandIn";

    explicit ReceiptSigner(std::string key) : _key(std::move(key)) {}
    // The signer of this game's key: the setting "purchases.receiptKey", else the persistent data folder's own
    // key (ReceiptKeyFile). Without either, a signer without a key.
    static ReceiptSigner FromSettings(const Engine::Settings& settings);

    bool HasKey() const { return !_key.empty(); }
    // Lower-case hexadecimal of the bytes: how keys and signatures are written as text.
    static std::string ToHex(const unsigned char* bytes, size_t length);

    // The receipt text of a purchase; empty without a key.
    std::string Sign(std::string_view productId, std::string_view transactionId, std::string_view purchaseTime) const;
    // What the receipt vouches for, or nullopt when it is not a receipt signed under this key.
    std::optional<ValidatedReceipt> Validate(std::string_view receipt) const;

private:
    std::string Signature(std::string_view productId, std::string_view transactionId,
                          std::string_view purchaseTime) const;

    std::string _key;
};

} // namespace Services

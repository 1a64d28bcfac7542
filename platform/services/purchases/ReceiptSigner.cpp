/*
 * Signs purchases with HMAC-SHA256 under a secret key and checks the resulting JSON receipts. Sign
 * and Validate share one path, Signature over SignedBytes, so a receipt passes only with the same
 * key and the same three field values. Without a key, Sign returns an empty string and Validate
 * returns nullopt.
 */
#include "platform/services/purchases/ReceiptSigner.h"

#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/services/purchases/ReceiptKeyFile.h"

#include <array>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Services {

namespace {

// Each field is preceded by its length, so that no two different purchases sign the same bytes.
std::string SignedBytes(std::string_view productId, std::string_view transactionId, std::string_view purchaseTime) {
    // The pairs "ab", "c" and "a", "bc" give "2:ab", "1:c" and "1:a", "2:bc" on separate lines,
    // where plain joining would give "abc" twice. Changing this layout makes receipts signed
    // earlier fail validation.
    std::string bytes = ReceiptSigner::STORE_NAME;
    for (std::string_view field : {productId, transactionId, purchaseTime}) {
        bytes += '\n';
        bytes += std::to_string(field.size());
        bytes += ':';
        bytes += field;
    }
    return bytes;
}

// Null when the field is missing or is not a string, so a number there is refused without an
// exception. The pointer leads into the document and lasts no longer than it does.
const std::string* TextField(const nlohmann::json& document, const char* name) {
    auto it = document.find(name);
    return it != document.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

} // namespace

std::string ReceiptSigner::ToHex(const unsigned char* bytes, size_t length) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        // High half first: 0x3a becomes '3', then 'a'. The digits stay lower case because Validate
        // compares signatures as text.
        text.push_back(DIGITS[bytes[i] >> 4]);
        text.push_back(DIGITS[bytes[i] & 0x0f]);
    }
    return text;
}

ReceiptSigner ReceiptSigner::FromSettings(const Engine::Settings& settings) {
    // The reason for a missing key is logged by the purchasing service; here it only means every receipt fails.
    std::string error;
    // Resolve may create the key file, so building a signer can write to the data folder.
    return ReceiptSigner(ReceiptKeyFile::Resolve(settings, Engine::Application::PersistentDataPath(), error));
}

std::string ReceiptSigner::Signature(std::string_view productId, std::string_view transactionId,
                                     std::string_view purchaseTime) const {
    const std::string bytes = SignedBytes(productId, transactionId, purchaseTime);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    // HMAC sets this to 32 for SHA-256, which makes 64 hex characters; the buffer has room for the
    // largest digest.
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), _key.data(), static_cast<int>(_key.size()),
             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), &length) == nullptr) {
        // Empty stands for failure, and both callers test for it.
        return {};
    }
    return ToHex(digest.data(), length);
}

std::string ReceiptSigner::Sign(std::string_view productId, std::string_view transactionId,
                                std::string_view purchaseTime) const {
    if (!HasKey()) {
        return {};
    }
    const std::string signature = Signature(productId, transactionId, purchaseTime);
    if (signature.empty()) {
        return {};
    }
    nlohmann::ordered_json receipt = {{"Store", STORE_NAME},
                                      {"ProductId", productId},
                                      {"TransactionID", transactionId},
                                      {"PurchaseTime", purchaseTime},
                                      {"Signature", signature}};
    return receipt.dump();
}

std::optional<ValidatedReceipt> ReceiptSigner::Validate(std::string_view receipt) const {
    if (!HasKey()) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // below rejects.
    const nlohmann::json document = nlohmann::json::parse(receipt, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    const std::string* store = TextField(document, "Store");
    const std::string* productId = TextField(document, "ProductId");
    const std::string* transactionId = TextField(document, "TransactionID");
    const std::string* purchaseTime = TextField(document, "PurchaseTime");
    const std::string* signature = TextField(document, "Signature");
    if (!store || *store != STORE_NAME || !productId || !transactionId || !purchaseTime || !signature) {
        return std::nullopt;
    }
    // The signature is computed again from the receipt's own fields. An empty result must be
    // refused first, or a failed HMAC would match an empty signature. The sizes must agree before
    // the comparison, which reads the same number of bytes from both.
    const std::string expected = Signature(*productId, *transactionId, *purchaseTime);
    // Compared in constant time, so the comparison tells nothing about how much of a forgery was right.
    if (expected.empty() || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    return ValidatedReceipt{*productId, *transactionId, *purchaseTime};
}

} // namespace Services

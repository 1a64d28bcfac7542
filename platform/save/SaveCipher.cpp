/*
 * Encrypts save data with AES-256-GCM under a key stretched from a pass phrase by PBKDF2 with
 * SHA-256. A sealed file holds a header (magic, version, iteration count, salt, nonce), then the
 * ciphertext, then the tag, so everything except the pass phrase needed to read it travels with
 * it. Writing goes from NewKey to Seal; reading goes from ReadHeader through DeriveKey to Open. A
 * Key carries its salt and iteration count along, which lets Seal write the header that later
 * leads back to the same key.
 */
#include "platform/save/SaveCipher.h"

#include <climits>
#include <cstring>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <string>

namespace Save {

namespace {

constexpr char MAGIC[4] = {'P', 'L', 'S', 'V'};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The context is owned by a unique_ptr, so it is freed on every path out, including the throws in
// Seal.
CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw std::runtime_error("cannot create a cipher context");
    }
    return context;
}

void RandomBytes(uint8_t* out, size_t size) {
    // Anything but 1 means the buffer cannot be relied on as random, so this throws rather than
    // let a predictable salt or nonce into a file.
    if (RAND_bytes(out, int(size)) != 1) {
        throw std::runtime_error("the system gave no random bytes");
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

SaveCipher::Key::~Key() {
    // OPENSSL_cleanse is used because the compiler may drop a plain memset on memory that is about
    // to die.
    OPENSSL_cleanse(Bytes.data(), Bytes.size());
}

SaveCipher::SaveCipher(std::string passPhrase, uint32_t iterations)
    : _passPhrase(std::move(passPhrase)), _iterations(iterations) {
    if (!AcceptsIterations(iterations)) {
        throw std::invalid_argument("SaveCipher: " + std::to_string(iterations) +
                                    " key-derivation iterations are outside the accepted range " +
                                    std::to_string(MIN_ITERATIONS) + " to " + std::to_string(MAX_ITERATIONS));
    }
}

SaveCipher::~SaveCipher() {
    OPENSSL_cleanse(_passPhrase.data(), _passPhrase.size());
}

// The configured iteration count applies only to keys made here; a key for an existing file uses
// the count in that file's header. The header's nonce is not filled in, since DeriveKey reads just
// the salt and the count.
SaveCipher::Key SaveCipher::NewKey() const {
    Header header;
    RandomBytes(header.Salt.data(), header.Salt.size());
    header.Iterations = _iterations;
    return DeriveKey(header);
}

SaveCipher::Key SaveCipher::DeriveKey(const Header& header) const {
    Key key;
    key.Salt = header.Salt;
    key.Iterations = header.Iterations;
    if (PKCS5_PBKDF2_HMAC(_passPhrase.data(), int(_passPhrase.size()), header.Salt.data(), int(header.Salt.size()),
                          int(header.Iterations), EVP_sha256(), int(key.Bytes.size()), key.Bytes.data()) != 1) {
        throw std::runtime_error("key derivation failed");
    }
    return key;
}

std::optional<SaveCipher::Header> SaveCipher::ReadHeader(std::string_view file) {
    // The size test must come first: it guarantees that the magic, the version byte and all the
    // header fields read below lie inside the file.
    if (file.size() < HEADER_SIZE + TAG_SIZE || std::memcmp(file.data(), MAGIC, sizeof MAGIC) != 0 ||
        uint8_t(file[4]) != VERSION) {
        return std::nullopt;
    }
    const auto* p = Bytes(file);
    Header header;
    // The count is stored big-endian, matching Seal: bytes 00 01 86 A0 give 0x000186A0, which is
    // 100000.
    header.Iterations = uint32_t(p[5]) << 24 | uint32_t(p[6]) << 16 | uint32_t(p[7]) << 8 | uint32_t(p[8]);
    // Checked before any key is derived, so a damaged count cannot set off an enormous derivation.
    if (!AcceptsIterations(header.Iterations)) {
        return std::nullopt;
    }
    std::memcpy(header.Salt.data(), p + 9, SALT_SIZE);
    std::memcpy(header.Nonce.data(), p + 9 + SALT_SIZE, NONCE_SIZE);
    return header;
}

std::string SaveCipher::Seal(const Key& key, std::string_view plaintext) const {
    std::string out(HEADER_SIZE + plaintext.size() + TAG_SIZE, '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(p, MAGIC, sizeof MAGIC);
    p[4] = VERSION;
    p[5] = uint8_t(key.Iterations >> 24);
    p[6] = uint8_t(key.Iterations >> 16);
    p[7] = uint8_t(key.Iterations >> 8);
    p[8] = uint8_t(key.Iterations);
    std::memcpy(p + 9, key.Salt.data(), SALT_SIZE);
    unsigned char* nonce = p + 9 + SALT_SIZE;
    // Drawn anew for each Seal, because one key may seal many files and GCM loses its protection
    // when a nonce repeats under the same key.
    RandomBytes(nonce, NONCE_SIZE);

    auto context = NewContext();
    int length = 0;
    unsigned char* cipher = p + HEADER_SIZE;
    // The order matters: the nonce length is set before the key and nonce are loaded, and the tag
    // can be fetched only after the final step. The update with a null output feeds in the header
    // as authenticated data, so it stays readable but a changed byte in it makes Open fail.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(NONCE_SIZE), nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.Bytes.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, p, int(HEADER_SIZE)) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher, &length, Bytes(plaintext), int(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(TAG_SIZE), cipher + plaintext.size()) != 1) {
        throw std::runtime_error("encryption failed");
    }
    return out;
}

// The key must come from this file's own header and the same pass phrase; a mismatch is not
// detected separately but ends as Unauthentic. Damaged means the layout was refused before
// decryption, and plaintext is then left untouched.
bool SaveCipher::Open(const Key& key, std::string_view file, std::string& plaintext, Failure& failure) {
    auto header = ReadHeader(file);
    // The size subtraction cannot wrap because ReadHeader has already required room for header and
    // tag. The upper bound is there because the EVP calls take int lengths.
    if (!header || file.size() - HEADER_SIZE - TAG_SIZE > size_t(INT_MAX)) {
        failure = Failure::Damaged;
        return false;
    }
    size_t cipherSize = file.size() - HEADER_SIZE - TAG_SIZE;
    const unsigned char* p = Bytes(file);
    // GCM adds no padding, so the text is exactly as long as the ciphertext; an empty save gives
    // size 0 and only the tag is left to verify.
    plaintext.assign(cipherSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plaintext.data());
    unsigned char tag[TAG_SIZE];
    std::memcpy(tag, p + HEADER_SIZE + cipherSize, TAG_SIZE);

    auto context = NewContext();
    int length = 0;
    // The expected tag has to be set before the final call, which is where it is compared. The
    // chain stops at the first step that fails.
    bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(NONCE_SIZE), nullptr) == 1 &&
              EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.Bytes.data(), header->Nonce.data()) == 1 &&
              EVP_DecryptUpdate(context.get(), nullptr, &length, p, int(HEADER_SIZE)) == 1 &&
              EVP_DecryptUpdate(context.get(), out, &length, p + HEADER_SIZE, int(cipherSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(TAG_SIZE), tag) == 1 &&
              EVP_DecryptFinal_ex(context.get(), out + length, &length) == 1;
    if (!ok) {
        // Decryption writes text before the tag is verified, so on failure that unverified output
        // is wiped and the caller gets an empty string.
        OPENSSL_cleanse(plaintext.data(), plaintext.size());
        plaintext.clear();
        failure = Failure::Unauthentic;
    }
    return ok;
}

} // namespace Save

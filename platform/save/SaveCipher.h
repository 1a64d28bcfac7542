#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Save {

// The encryption of one save file: AES-256-GCM under a key derived with PBKDF2-HMAC-SHA256 from the pass
// phrase and the file's own random salt. GCM authenticates, so a changed byte anywhere, a truncated file
// or another pass phrase all fail to open instead of giving garbage.
//
// File layout (all integers big-endian):
//   "PLSV" | version (1 byte) | PBKDF2 iterations (4) | salt (16) | nonce (12) | ciphertext | tag (16)
// The header up to the nonce is authenticated data, so it cannot be altered either.
//
// Deriving a key is slow on purpose; the store derives one per file and run and reuses it for every
// write of that file, each with a fresh random nonce. The pass phrase is held only here and never logged.
// The iteration count is modest because the game opens a dozen files at start-up and the pass phrase
// ships with the game: the cipher is there to make saves tamper-evident and unreadable as plain text,
// not to resist a search of the pass phrase. Each file records its count, so it can be raised later.
class SaveCipher {
public:
    static constexpr uint32_t DEFAULT_ITERATIONS = 10'000;
    // Files that ask for more are refused rather than letting a crafted header stall the game.
    static constexpr uint32_t MAX_ITERATIONS = 10'000'000;
    static constexpr size_t SALT_SIZE = 16;
    static constexpr size_t NONCE_SIZE = 12;
    static constexpr size_t TAG_SIZE = 16;
    static constexpr size_t KEY_SIZE = 32;
    static constexpr size_t HEADER_SIZE = 4 + 1 + 4 + SALT_SIZE + NONCE_SIZE;
    static constexpr uint8_t VERSION = 1;

    struct Key {
        std::array<uint8_t, SALT_SIZE> Salt{};
        uint32_t Iterations = 0;
        std::array<uint8_t, KEY_SIZE> Bytes{};
        ~Key();
    };

    struct Header {
        std::array<uint8_t, SALT_SIZE> Salt{};
        uint32_t Iterations = 0;
        std::array<uint8_t, NONCE_SIZE> Nonce{};
    };

    // Why a file did not open.
    enum class Failure {
        Damaged,     // too short, not a save file, unknown version or iteration count
        Unauthentic, // the tag does not match: altered, truncated inside, or another pass phrase
    };

    SaveCipher(std::string passPhrase, uint32_t iterations = DEFAULT_ITERATIONS);
    ~SaveCipher();
    SaveCipher(const SaveCipher&) = delete;
    SaveCipher& operator=(const SaveCipher&) = delete;

    bool HasPassPhrase() const { return !_passPhrase.empty(); }

    // A key for a new file: fresh random salt, this cipher's iteration count.
    Key NewKey() const;
    // The key of an existing file, from the salt and iteration count of its header.
    Key DeriveKey(const Header& header) const;

    static std::optional<Header> ReadHeader(std::string_view file);
    // The whole file for the plaintext, under a fresh random nonce. Throws std::runtime_error when the
    // system cannot give random bytes or the cipher fails.
    std::string Seal(const Key& key, std::string_view plaintext) const;
    // The plaintext, or why not.
    static bool Open(const Key& key, std::string_view file, std::string& plaintext, Failure& failure);

private:
    std::string _passPhrase;
    uint32_t _iterations;
};

} // namespace Save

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
//
// The count is read from the file before anything is authenticated, so whoever writes the file decides
// what deriving its key costs. Only counts between MIN_ITERATIONS and MAX_ITERATIONS are accepted, on both
// sides: a cipher is never built to write another count, and a file that asks for one is damaged.
class SaveCipher {
public:
    static constexpr uint32_t DEFAULT_ITERATIONS = 10'000;
    // Below the default so that tests (and slow devices, should they need it) can write cheaper files.
    static constexpr uint32_t MIN_ITERATIONS = 1'000;
    // Ten times the default leaves room to raise it while a forged header costs at most some tens of
    // milliseconds per file, instead of seconds.
    static constexpr uint32_t MAX_ITERATIONS = 100'000;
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
        Damaged,     // too short, too large, not a save file, unknown version or iteration count out of range
        Unauthentic, // the tag does not match: altered, truncated inside, or another pass phrase
    };

    // Throws std::invalid_argument for an iteration count outside [MIN_ITERATIONS, MAX_ITERATIONS]: the
    // files it wrote would not open again.
    SaveCipher(std::string passPhrase, uint32_t iterations = DEFAULT_ITERATIONS);
    ~SaveCipher();
    SaveCipher(const SaveCipher&) = delete;
    SaveCipher& operator=(const SaveCipher&) = delete;

    bool HasPassPhrase() const { return !_passPhrase.empty(); }

    // A key for a new file: fresh random salt, this cipher's iteration count.
    Key NewKey() const;
    // The key of an existing file, from the salt and iteration count of its header.
    Key DeriveKey(const Header& header) const;

    static bool AcceptsIterations(uint32_t iterations) {
        return iterations >= MIN_ITERATIONS && iterations <= MAX_ITERATIONS;
    }
    static std::optional<Header> ReadHeader(std::string_view file);
    // The whole file for the plaintext, under a fresh random nonce. Throws std::runtime_error when the
    // system cannot give random bytes or the cipher fails.
    std::string Seal(const Key& key, std::string_view plaintext) const;
    // The plaintext, or why not. A file whose ciphertext is larger than the cipher library takes in one
    // call (2 GiB) is damaged; the store never reads one that large.
    static bool Open(const Key& key, std::string_view file, std::string& plaintext, Failure& failure);

private:
    std::string _passPhrase;
    uint32_t _iterations;
};

} // namespace Save

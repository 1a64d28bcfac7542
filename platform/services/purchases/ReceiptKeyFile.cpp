#include "platform/services/purchases/ReceiptKeyFile.h"

#include "platform/engine/Settings.h"
#include "platform/files/AtomicWriter.h"
#include "platform/files/RegularFile.h"
#include "platform/services/purchases/ReceiptSigner.h"

#include <array>
#include <cstdint>
#include <openssl/rand.h>

namespace Services {

namespace {

constexpr size_t KEY_BYTES = 32;
constexpr std::uintmax_t MAX_BYTES = 4096;
constexpr auto OWNER_ONLY = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

} // namespace

std::string ReceiptKeyFile::Resolve(const Engine::Settings& settings, const std::filesystem::path& dataFolder,
                                    std::string& error) {
    std::string key = settings.GetString(ReceiptSigner::KEY_SETTING, "");
    if (!key.empty()) {
        return key;
    }
    const std::filesystem::path file = dataFolder / FILENAME;
    key = ReadKey(file, error);
    if (key.empty() && error.empty()) {
        key = MakeKey(file, error);
    }
    return key;
}

std::string ReceiptKeyFile::ReadKey(const std::filesystem::path& file, std::string& error) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, code);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    if (status.type() != std::filesystem::file_type::regular) {
        error = "the receipt key file " + file.string() + " is not a regular file";
        return {};
    }
    // A copy restored with looser permissions is put back to owner-only before its key is used.
    if ((status.permissions() & ~OWNER_ONLY) != std::filesystem::perms::none) {
        std::filesystem::permissions(file, OWNER_ONLY, std::filesystem::perm_options::replace, code);
        if (code) {
            error = "the receipt key file " + file.string() + " is readable by others and cannot be made private";
            return {};
        }
    }
    // A key is 64 hex digits; a file far larger is not one (and is not read into memory).
    const Files::RegularFile::Result read = Files::RegularFile::Read(file, MAX_BYTES);
    if (!read.Text) {
        error = "the receipt key file cannot be read: " + read.Error;
        return {};
    }
    std::string key = *read.Text;
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' ')) {
        key.pop_back();
    }
    return key; // empty: the file is made again
}

std::string ReceiptKeyFile::MakeKey(const std::filesystem::path& file, std::string& error) {
    std::array<unsigned char, KEY_BYTES> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        error = "no random bytes for a receipt key";
        return {};
    }
    std::string key = ReceiptSigner::ToHex(bytes.data(), bytes.size());
    // Written whole or not at all: a half key would sign receipts nobody can check after a restart.
    std::string writeError;
    if (!Files::AtomicWriter::Write(file, key + "\n", writeError)) {
        error = "the receipt key file cannot be written: " + writeError;
        return {};
    }
    // The writer makes its temporary file owner-only; one left behind by a crash keeps its own permissions,
    // so they are set once more.
    std::error_code code;
    std::filesystem::permissions(file, OWNER_ONLY, std::filesystem::perm_options::replace, code);
    if (code) {
        error = "the receipt key file " + file.string() + " cannot be made private";
        return {};
    }
    return key;
}

} // namespace Services

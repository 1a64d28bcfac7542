#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class Settings;
}

namespace Services {

// Where the purchase stand-in's receipt key comes from. A key that ships with the game is known to everyone
// who has the game, so each data folder makes its own at first use: 32 random bytes, written as hex to
// "receipt.key" with owner-only permissions (0600), and read back on every later start. The setting
// "purchases.receiptKey", when it is set, overrides the file (a store and a game agreeing on another key).
// The key is a secret: nothing here logs it, and errors never contain it.
class ReceiptKeyFile {
public:
    static constexpr const char* FILENAME = "receipt.key";

    // The key for `dataFolder`: the setting when it is not empty, else the folder's key file, made when it is
    // missing or empty. Empty when neither can be had; `error` then says why.
    static std::string Resolve(const Engine::Settings& settings, const std::filesystem::path& dataFolder,
                               std::string& error);

private:
    static std::string ReadKey(const std::filesystem::path& file, std::string& error);
    static std::string MakeKey(const std::filesystem::path& file, std::string& error);
};

} // namespace Services

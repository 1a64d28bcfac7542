#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Save {

// File names of the save folder. Two kinds share the folder and can never be equal:
//  - fixed names, chosen by the game ("Application", "PlayerData.sav"): used exactly as given, and only
//    accepted when they are one plain, portable name (IsFixedName);
//  - names derived from outside text such as a character name from remote configuration (FromName):
//    always "@" followed by the text with every byte outside [A-Za-z0-9 ._-] written as %XX, so no
//    separator, "..", control character or device name survives and different texts give different names.
// The store's own working files add "#..." to a name ("Application#tmp"); no fixed or derived name
// contains '#', so they cannot meet either.
class SafeFileName {
public:
    static constexpr char DERIVED_PREFIX = '@';
    static constexpr char STORE_SUFFIX = '#';
    // Derived names longer than this keep a prefix of the escaped text and end in '~' plus a hash of the
    // whole text, so that they stay unique and short enough for every file system with room for suffixes.
    static constexpr size_t MAX_LENGTH = 120;

    // The derived file name of any text, the empty text included. Deterministic.
    static std::string FromName(std::string_view name);
    // The text a derived name came from; nullopt for a fixed name, a shortened (hashed) name or anything
    // FromName would not have written.
    static std::optional<std::string> ToName(std::string_view fileName);

    // 1 to MAX_LENGTH characters of [A-Za-z0-9 ._-], not starting with '.' or ' ', not ending with '.' or
    // ' ', and not a device name of any desktop or phone system ("CON", "nul.txt", "LPT1", ...).
    static bool IsFixedName(std::string_view fileName);
    // Exactly what FromName can give.
    static bool IsDerivedName(std::string_view fileName);
    // A name the store accepts for a save file: fixed or derived.
    static bool IsValid(std::string_view fileName) { return IsFixedName(fileName) || IsDerivedName(fileName); }
};

} // namespace Save

#include "platform/save/SafeFileName.h"

#include <array>
#include <cctype>
#include <openssl/evp.h>

namespace Save {

namespace {

constexpr char HEX_UPPER[] = "0123456789ABCDEF";
constexpr char HASH_MARK = '~';
constexpr size_t HASH_HEX_DIGITS = 24; // 96 bits of SHA-256: no two names meet by chance
constexpr size_t HASHED_TAIL = 1 + HASH_HEX_DIGITS;

bool IsPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
           c == '_' || c == '-';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Escapes the text; the last character is escaped too when it is '.' or ' ', which some systems drop.
std::string Escape(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        bool last = i + 1 == name.size();
        if (IsPlain(c) && !(last && (c == '.' || c == ' '))) {
            out += char(c);
        } else {
            out += '%';
            out += HEX_UPPER[c >> 4];
            out += HEX_UPPER[c & 15];
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (!IsPlain(static_cast<unsigned char>(text[i]))) {
                return std::nullopt;
            }
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        int high = HexValue(text[i + 1]);
        int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

std::string HashHex(std::string_view name) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(name.data(), name.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static constexpr char HEX_LOWER[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < HASH_HEX_DIGITS / 2; ++i) {
        out += HEX_LOWER[digest[i] >> 4];
        out += HEX_LOWER[digest[i] & 15];
    }
    return out;
}

bool IsDeviceName(std::string_view fileName) {
    std::string stem;
    for (char c : fileName.substr(0, fileName.find('.'))) {
        stem += char(std::toupper(static_cast<unsigned char>(c)));
    }
    while (!stem.empty() && stem.back() == ' ') {
        stem.pop_back();
    }
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") {
        return true;
    }
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && std::isdigit(stem[3]);
}

} // namespace

std::string SafeFileName::FromName(std::string_view name) {
    std::string escaped = Escape(name);
    if (escaped.size() + 1 <= MAX_LENGTH) {
        return DERIVED_PREFIX + escaped;
    }
    size_t keep = MAX_LENGTH - 1 - HASHED_TAIL;
    // Never cut an escape in two: back up to the '%' that starts it.
    for (size_t back = 1; back <= 2 && keep >= back; ++back) {
        if (escaped[keep - back] == '%') {
            keep -= back;
            break;
        }
    }
    return DERIVED_PREFIX + escaped.substr(0, keep) + HASH_MARK + HashHex(name);
}

std::optional<std::string> SafeFileName::ToName(std::string_view fileName) {
    if (fileName.empty() || fileName.front() != DERIVED_PREFIX || fileName.size() > MAX_LENGTH) {
        return std::nullopt;
    }
    auto name = Unescape(fileName.substr(1));
    if (!name || Escape(*name) != fileName.substr(1)) {
        return std::nullopt; // not in the one form FromName writes
    }
    return name;
}

bool SafeFileName::IsFixedName(std::string_view fileName) {
    if (fileName.empty() || fileName.size() > MAX_LENGTH) {
        return false;
    }
    for (char c : fileName) {
        if (!IsPlain(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    if (fileName.front() == '.' || fileName.front() == ' ' || fileName.back() == '.' || fileName.back() == ' ') {
        return false;
    }
    return !IsDeviceName(fileName);
}

bool SafeFileName::IsDerivedName(std::string_view fileName) {
    if (ToName(fileName)) {
        return true;
    }
    // A shortened name: "@" + a cut of the escaped text + "~" + the hash digits; the cut may end up to
    // two characters early where it backed up to the start of an escape.
    if (fileName.size() > MAX_LENGTH || fileName.size() + 2 < MAX_LENGTH || fileName.front() != DERIVED_PREFIX) {
        return false;
    }
    std::string_view tail = fileName.substr(fileName.size() - HASHED_TAIL);
    if (tail.front() != HASH_MARK) {
        return false;
    }
    for (char c : tail.substr(1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // The cut is a canonical escape of some text; it was not the end of that text, so a final '.' or ' '
    // is left plain.
    std::string cut(fileName.substr(1, fileName.size() - 1 - HASHED_TAIL));
    auto text = Unescape(cut);
    return text && Escape(*text + "_") == cut + "_";
}

} // namespace Save

#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Engine {

// Case folding of the ASCII letters only, for the protocol words, member names and tag names that the
// game compares without regard to case. Bytes outside A-Z are left as they are, so UTF-8 text passes
// through unchanged (the game's own culture-aware folding of story text lives with its string helpers).
class AsciiCase {
public:
    static char ToLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

    static std::string ToLower(std::string_view text) {
        std::string lower(text);
        for (char& c : lower) {
            c = ToLower(c);
        }
        return lower;
    }

    static bool Equals(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (ToLower(a[i]) != ToLower(b[i])) {
                return false;
            }
        }
        return true;
    }

    static bool StartsWith(std::string_view text, std::string_view prefix) {
        return text.size() >= prefix.size() && Equals(text.substr(0, prefix.size()), prefix);
    }
};

} // namespace Engine

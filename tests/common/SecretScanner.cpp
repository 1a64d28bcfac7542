/*
 * Searches text, files and folders for known secrets, including encoded copies. The constructor
 * turns each marker into the lower-case forms it could take, and ScanText looks for these in a
 * lower-case copy of its input. ScanFolder hands files to ScanFile, which hands their bytes to
 * ScanText, so the matching rules live in one place. Describe turns the findings into a readable
 * report.
 */
#include "tests/common/SecretScanner.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Testing {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string JsonEscaped(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out.append("\\u00").append(1, HEX[byte >> 4]).append(1, HEX[byte & 15]);
            } else {
                out.push_back(c);
            }
        }
    }
    return out;
}

// Works byte by byte, so "a b/" becomes "a%20b%2F", or "a+b%2F" with plusForSpace. A multi-byte
// character gives several escapes.
std::string UrlEncoded(std::string_view text, bool plusForSpace) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(c);
        } else if (c == ' ' && plusForSpace) {
            out.push_back('+');
        } else {
            out.append(1, '%').append(1, HEX[byte >> 4]).append(1, HEX[byte & 15]);
        }
    }
    return out;
}

std::string Hex(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out.append(1, HEX[byte >> 4]).append(1, HEX[byte & 15]);
    }
    return out;
}

// The base64 characters that depend on the text's bytes alone when it starts `offset` bytes into an encoded
// run: the characters shared with the padding before it and the unknown bytes after it are left out.
std::string Base64Inside(std::string_view text, size_t offset) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Zero bytes hold the place of the unknown ones before the text. The characters they affect
    // are cut off below.
    const std::string bytes = std::string(offset, '\0') + std::string(text);
    std::string encoded;
    // Takes whole groups of six bits only. A shorter rest would depend on the byte that follows
    // the text.
    for (size_t bit = 0; bit + 6 <= bytes.size() * 8; bit += 6) {
        int value = 0;
        for (size_t b = bit; b < bit + 6; ++b) {
            value = value << 1 | ((static_cast<unsigned char>(bytes[b / 8]) >> (7 - b % 8)) & 1);
        }
        encoded.push_back(ALPHABET[value]);
    }
    // Rounds offset * 8 / 6 up to the first character free of padding bits: 0, 2 and 3 for offsets
    // 0, 1 and 2. For "abc" at offset 1, five whole groups are encoded and the last three are
    // kept.
    const size_t first = (offset * 8 + 5) / 6;
    // A very short text may leave nothing: one byte at offset 1 gives two characters, and both are
    // cut.
    return first < encoded.size() ? encoded.substr(first) : std::string();
}

} // namespace

std::vector<std::pair<std::string, std::string>> SecretScanner::Forms(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> forms = {
        {"as written", Lower(text)},
        {"JSON-escaped", Lower(JsonEscaped(text))},
        {"URL-encoded", Lower(UrlEncoded(text, false))},
        {"URL-encoded", Lower(UrlEncoded(text, true))},
        {"hex", Hex(text)},
    };
    // Base64 repeats its alignment every three bytes, so three offsets cover any position in a
    // longer run. Lower-casing makes these matches ignore case too.
    for (size_t offset = 0; offset < 3; ++offset) {
        forms.emplace_back("base64", Lower(Base64Inside(text, offset)));
    }
    // Forms that are the same text are compared once.
    std::sort(forms.begin(), forms.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // std::unique removes neighbours only, hence the sort by text. For "abc" the written, JSON and
    // both URL forms shrink to one, and which name remains is not fixed, as std::sort is not
    // stable.
    forms.erase(
        std::unique(forms.begin(), forms.end(), [](const auto& a, const auto& b) { return a.second == b.second; }),
        forms.end());
    return forms;
}

SecretScanner::SecretScanner(std::vector<Marker> markers) {
    for (const Marker& marker : markers) {
        for (auto& [name, lower] : Forms(marker.Text)) {
            // An empty form would be found in any text, so it is dropped.
            if (!lower.empty()) {
                _forms.push_back({marker.Key, std::move(name), std::move(lower)});
            }
        }
    }
}

std::vector<SecretScanner::Finding> SecretScanner::ScanText(std::string_view text, const std::string& where) const {
    const std::string lower = Lower(text);
    std::vector<Finding> findings;
    for (const Form& form : _forms) {
        // Gives at most one finding per form, however often it occurs.
        if (lower.find(form.Lower) != std::string::npos) {
            findings.push_back({form.Key, form.Name, where});
        }
    }
    return findings;
}

std::vector<SecretScanner::Finding> SecretScanner::ScanFile(const std::filesystem::path& file) const {
    // Binary mode keeps the bytes unchanged. A file that can't be opened reads as empty and gives
    // no findings.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ScanText(bytes, file.string());
}

std::vector<SecretScanner::Finding> SecretScanner::ScanFolder(const std::filesystem::path& folder) const {
    std::vector<Finding> findings;
    std::error_code error;
    // A missing folder, or a path that is no folder, gives an empty result rather than an
    // exception.
    if (!std::filesystem::is_directory(folder, error)) {
        return findings;
    }
    // An error while stepping ends the walk and keeps the findings so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Symbolic links are skipped, so a linked file is not read through its link.
        if (it->is_regular_file(error) && !it->is_symlink(error)) {
            auto found = ScanFile(it->path());
            findings.insert(findings.end(), found.begin(), found.end());
        }
    }
    return findings;
}

std::string SecretScanner::Describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        // Names the secret by its key, so the report doesn't repeat the marker's text. No findings
        // give an empty string.
        text += "the secret \"" + finding.Key + "\" " + finding.Form + " in " + finding.Where + "\n";
    }
    return text;
}

} // namespace Testing

#include "foundation/utils/StringExtentions.h"

#include <cstdint>

namespace Korvex::Extentions {

namespace {

// Lower case of a code point within the folded ranges; every result encodes to as many UTF-8 bytes as the
// code point itself.
char32_t FoldCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + 0x20;
    }
    if (c < 0xC0) {
        return c;
    }
    if (c <= 0xDE && c != 0xD7) { // Latin-1 capitals, except the multiplication sign.
        return c + 0x20;
    }
    if (c >= 0x100 && c <= 0x137 && c != 0x130) { // Latin Extended-A, pairs capital-even; dotted I left alone.
        return c | 1;
    }
    if (c >= 0x139 && c <= 0x148) { // Pairs capital-odd.
        return (c & 1) != 0 ? c + 1 : c;
    }
    if (c >= 0x14A && c <= 0x177) { // Pairs capital-even again.
        return c | 1;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if (c >= 0x179 && c <= 0x17E) {
        return (c & 1) != 0 ? c + 1 : c;
    }
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) { // Greek, Cyrillic capitals.
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) { // Cyrillic capitals with marks.
        return c + 0x50;
    }
    return c;
}

} // namespace

std::string StringExtentions::FoldCase(std::string_view text) {
    std::string folded(text);
    for (size_t i = 0; i < folded.size();) {
        const auto lead = static_cast<unsigned char>(folded[i]);
        if (lead < 0x80) {
            if (lead >= 'A' && lead <= 'Z') {
                folded[i] = static_cast<char>(lead + 0x20);
            }
            ++i;
            continue;
        }
        // Every folded letter lies below U+0800, so only two-byte sequences can change.
        if ((lead & 0xE0) == 0xC0 && i + 1 < folded.size() &&
            (static_cast<unsigned char>(folded[i + 1]) & 0xC0) == 0x80) {
            const char32_t c = (char32_t(lead & 0x1F) << 6) | (static_cast<unsigned char>(folded[i + 1]) & 0x3F);
            if (c >= 0x80) { // Overlong encodings are left as they are.
                const char32_t lower = FoldCodePoint(c);
                folded[i] = static_cast<char>(0xC0 | (lower >> 6));
                folded[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
            }
            i += 2;
            continue;
        }
        ++i;
    }
    return folded;
}

bool StringExtentions::CaseInsensitiveContains(std::string_view text, std::string_view value,
                                               StringComparison stringComparison) {
    switch (stringComparison) {
    case StringComparison::CurrentCultureIgnoreCase:
    case StringComparison::InvariantCultureIgnoreCase:
    case StringComparison::OrdinalIgnoreCase:
        return FoldCase(text).find(FoldCase(value)) != std::string::npos;
    case StringComparison::CurrentCulture:
    case StringComparison::InvariantCulture:
    case StringComparison::Ordinal:
        break;
    }
    return text.find(value) != std::string_view::npos;
}

std::string StringExtentions::CaseInsenitiveReplace(std::string_view text, std::string_view toReplace,
                                                    std::string_view replace) {
    if (toReplace.empty()) {
        return std::string(text);
    }
    const std::string foldedText = FoldCase(text);
    const std::string foldedSearch = FoldCase(toReplace);
    std::string result;
    result.reserve(text.size());
    size_t copiedUpTo = 0;
    // Folding keeps byte lengths, so a match in the folded text sits at the same bytes of the original.
    for (size_t found = foldedText.find(foldedSearch); found != std::string::npos;
         found = foldedText.find(foldedSearch, copiedUpTo)) {
        result.append(text.substr(copiedUpTo, found - copiedUpTo));
        result.append(replace);
        copiedUpTo = found + foldedSearch.size();
    }
    result.append(text.substr(copiedUpTo));
    return result;
}

int StringExtentions::GetSubstringCount(std::string_view text, std::string_view substring) {
    if (substring.empty()) {
        return 0;
    }
    int count = 0;
    for (size_t found = text.find(substring); found != std::string_view::npos;
         found = text.find(substring, found + substring.size())) {
        ++count;
    }
    return count;
}

std::string StringExtentions::ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                                    std::string_view replace) {
    const size_t place = find.empty() ? std::string_view::npos : source.rfind(find);
    if (place == std::string_view::npos) {
        return std::string(source);
    }
    std::string result;
    result.reserve(source.size() - find.size() + replace.size());
    result.append(source.substr(0, place));
    result.append(replace);
    result.append(source.substr(place + find.size()));
    return result;
}

} // namespace Korvex::Extentions

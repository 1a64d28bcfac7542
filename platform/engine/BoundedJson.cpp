/*
 * Scans raw text once, without parsing it, tracking the open brackets outside strings and the
 * deepest count reached.
 */
#include "platform/engine/BoundedJson.h"

namespace Engine {

int BoundedJson::Depth(std::string_view text, int stopAt) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so \" does not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                // With stopAt 65, the 65th open level ends the scan.
                if (deepest >= stopAt) {
                    return deepest;
                }
            }
            break;
        case ']':
        case '}':
            // Unmatched closers stay at 0, so they cannot hide later depth: "]][" gives 1.
            if (depth > 0) {
                --depth;
            }
            break;
        default:
            break;
        }
    }
    return deepest;
}

} // namespace Engine

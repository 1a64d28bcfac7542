#pragma once

namespace Parlune {

// How the chat simulates typing: a pause before a line, then the line typed at a steady pace.
struct TypingData {
    float Delay = 0.0f;            // seconds before a line starts being typed
    float SymbolsPerSecond = 0.0f; // typing speed

    bool operator==(const TypingData&) const = default;
};

} // namespace Parlune

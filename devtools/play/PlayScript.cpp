/*
 * Turns the text of a play script into a list of steps, giving up at the first line that cannot be
 * read. Each line is split into words and quoted texts, its first word is looked up in a fixed
 * table of verbs, and its arguments are counted against that verb's limits. What the arguments
 * mean is not checked here, so a script that parses can still fail when played.
 */
#include "devtools/play/PlayScript.h"

#include <algorithm>
#include <array>

namespace Parlune::Tools {

namespace {

// Both limits are inclusive and leave out the verb, and a quoted text counts as one: tap PATH
// until text "Not now" shown 5 has six arguments, the most tap takes.
struct Grammar {
    std::string_view Verb;
    size_t MinArguments;
    size_t MaxArguments;
    std::string_view Usage;
};

// What each step takes; the meaning of the arguments is checked where the step runs, against the game.
constexpr std::array<Grammar, 16> GRAMMAR{{
    {"tap", 1, 6, "tap PATH | tap text \"SHOWN TEXT\" | tap PATH until PATH|text \"TEXT\" shown|hidden [SECONDS]"},
    {"drag", 3, 4, "drag PATH DX DY [FRAMES]"},
    {"press", 1, 1, "press PATH"},
    {"move", 2, 3, "move DX DY [FRAMES]"},
    {"release", 0, 0, "release"},
    {"type", 1, 1, "type \"TEXT\""},
    {"wait", 1, 1, "wait SECONDS"},
    {"until", 2, 4, "until PATH shown|hidden [SECONDS] | until text \"SHOWN TEXT\" shown|hidden [SECONDS]"},
    {"away", 1, 1, "away SECONDS"},
    {"quit", 0, 0, "quit"},
    {"restart", 0, 0, "restart"},
    {"shot", 1, 1, "shot NAME"},
    {"expect", 2, 64,
     "expect screen ID [overlay ID ...] | expect shown|hidden PATH | expect text PATH \"TEXT\" | "
     "expect balance N"},
    {"advert", 1, 1, "advert watch|close"},
    {"purchase", 1, 1, "purchase succeed|cancel|fail"},
    {"random", 1, 2, "random SECONDS [SEED]"},
}};

// Verbs match exactly, case included; nullptr means there is no such verb. The pointer leads into
// the constant table, so it stays valid and is not to be freed.
const Grammar* Find(std::string_view verb) {
    const auto* found = std::find_if(GRAMMAR.begin(), GRAMMAR.end(), [&](const Grammar& g) { return g.Verb == verb; });
    return found != GRAMMAR.end() ? found : nullptr;
}

// Splits a line into words and quoted texts; false with `error` set on an unclosed quote. Stops at a "#"
// outside quotes.
bool Split(std::string_view line, std::vector<std::string>& words, std::string& source, std::string& error) {
    size_t i = 0;
    size_t end = line.size();
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            end = i;
            break;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash escapes only a quote or another backslash; before anything else it
                // stays in the text, so \n remains two characters.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    text += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    text += line[i++];
                }
            }
            if (!closed) {
                error = "a text in quotes is not closed";
                return false;
            }
            words.push_back(std::move(text));
        } else {
            const size_t start = i;
            // A quote ends a word even without a space, so Btn"Go" gives two arguments, Btn and
            // Go. A "#" inside a word stays part of it.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') {
                ++i;
            }
            words.emplace_back(line.substr(start, i - start));
        }
    }
    source = std::string(line.substr(0, end));
    while (!source.empty() && (source.back() == ' ' || source.back() == '\t' || source.back() == '\r')) {
        source.pop_back();
    }
    return true;
}

} // namespace

std::optional<PlayScript> PlayScript::Parse(std::string_view text, std::string& error) {
    PlayScript script;
    int lineNumber = 0;
    size_t start = 0;
    // The <= lets an empty text make one round and give a script without steps. When no newline is
    // left, min turns npos into text.size(), so start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        const size_t newline = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, newline - start);
        start = newline + 1;
        ++lineNumber;
        Step step;
        step.Line = lineNumber;
        std::vector<std::string> words;
        std::string problem;
        if (!Split(line, words, step.Source, problem)) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        if (words.empty()) {
            continue;
        }
        const Grammar* grammar = Find(words.front());
        if (grammar == nullptr) {
            error = "line " + std::to_string(lineNumber) + ": unknown step \"" + words.front() + "\"";
            return std::nullopt;
        }
        step.Verb = words.front();
        step.Arguments.assign(words.begin() + 1, words.end());
        if (step.Arguments.size() < grammar->MinArguments || step.Arguments.size() > grammar->MaxArguments) {
            error = "line " + std::to_string(lineNumber) + ": \"" + step.Source + "\" does not read as " +
                    std::string(grammar->Usage);
            return std::nullopt;
        }
        script._steps.push_back(std::move(step));
    }
    return script;
}

} // namespace Parlune::Tools

/*
 * Plays a story from its JSON without a user and records the run as text lines, so that two runs
 * can be compared. ParseArgs turns command line words into PlayOptions, Play runs the story to its
 * end, to the step cap or to an error, and PlayToText joins the lines. Play alternates between
 * reading all available lines and picking a choice. A prefix on each line tells what it records,
 * such as L for text, T for a tag and C for a choice offered.
 */
#include "platform/ink/TranscriptPlayer.h"

#include "platform/ink/Story.h"

#include <charconv>
#include <fstream>
#include <memory>

namespace Ink {

namespace {

// The whole text must be a number: "12x" is refused though its digits parse, and so is "+5". out
// may already be overwritten on failure, so use it only after a true result.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string FirstLine(const std::string& s) {
    return s.substr(0, s.find('\n'));
}

} // namespace

bool TranscriptPlayer::ParseArgs(const std::vector<std::string>& args, PlayOptions& options,
                                 std::vector<std::string>& rest, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following word as the flag's value and advances i, so the loop does not read
        // that word again as a flag.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "missing value for " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--choices") {
            if (!value(v))
                return false;
            size_t start = 0;
            while (start <= v.size()) {
                size_t comma = v.find(',', start);
                std::string part = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                // Empty parts are skipped, so "1,,2" and "1,2," both give 1 and 2. Repeating the
                // flag appends further picks.
                if (!part.empty()) {
                    int n = 0;
                    if (!ParseInt(part, n) || n < 0) {
                        error = "bad choice index '" + part + "'";
                        return false;
                    }
                    options.Choices.push_back(n);
                }
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        } else if (a == "--max-steps" || a == "--seed" || a == "--save-at") {
            int n = 0;
            if (!value(v) || !ParseInt(v, n)) {
                // A missing value has already set its own message, which is kept.
                if (error.empty())
                    error = "bad number for " + a;
                return false;
            }
            if (a == "--max-steps")
                options.MaxSteps = n;
            else if (a == "--seed")
                options.Seed = n;
            else
                options.SaveAt = n;
        } else if (a == "--dump-state") {
            if (!value(options.DumpState))
                return false;
        } else if (a == "--goto") {
            if (!value(v))
                return false;
            // Splits at the first colon only, so "3:a:b" means step 3 and path "a:b".
            size_t colon = v.find(':');
            int n = 0;
            if (colon == std::string::npos || !ParseInt(v.substr(0, colon), n)) {
                error = "bad --goto '" + v + "' (expected N:path)";
                return false;
            }
            options.Gotos.emplace_back(n, v.substr(colon + 1));
        } else {
            // Unknown words are passed back in order for the caller to handle, not treated as
            // errors.
            rest.push_back(a);
        }
    }
    return true;
}

std::vector<std::string> TranscriptPlayer::Play(std::string_view storyJson, const PlayOptions& options) {
    std::vector<std::string> out;
    std::unique_ptr<Story> story;
    int steps = 0;
    size_t pickNo = 0;
    // Captures story by reference, so after a save and reload the jump acts on the new Story.
    // Several jumps for the same step run in the order given.
    auto gotoAt = [&](int n) {
        for (const auto& [at, path] : options.Gotos) {
            if (at == n) {
                story->ChoosePathString(path);
                out.push_back("GOTO " + path);
            }
        }
    };
    try {
        story = std::make_unique<Story>(storyJson);
        story->SetStorySeed(options.Seed);
        story->SetPreviousRandom(0);
        // Step 0 is before the first line, so this jump replaces the normal start.
        gotoAt(0);
        for (;;) {
            while (story->CanContinue()) {
                // Checked only while more text is waiting, so a story that ends in exactly
                // MaxSteps steps still gets END and not CAP. Steps count over the whole run,
                // across choices.
                if (steps >= options.MaxSteps) {
                    out.push_back("CAP");
                    return out;
                }
                std::string text = story->Continue();
                ++steps;
                if (!text.empty() && text.back() == '\n')
                    text.pop_back();
                out.push_back("L: " + text);
                for (const auto& tag : story->CurrentTags())
                    out.push_back("T: " + tag);
                // Saves, then goes on in a fresh Story loaded from that state, so anything the
                // saved state fails to carry shows up as a difference in later lines. The seed is
                // not set again and must come from the state.
                if (options.SaveAt > 0 && steps == options.SaveAt) {
                    std::string saved = story->StateToJson();
                    if (!options.DumpState.empty())
                        std::ofstream(options.DumpState, std::ios::binary) << saved;
                    story = std::make_unique<Story>(storyJson);
                    story->LoadStateJson(saved);
                    out.push_back("SAVE " + std::to_string(steps));
                }
                // Runs after the save, so a jump at the same step is not part of the saved state.
                gotoAt(steps);
            }
            std::vector<Choice> choices = story->CurrentChoices();
            if (choices.empty()) {
                out.push_back("END");
                return out;
            }
            for (size_t i = 0; i < choices.size(); ++i) {
                std::string line = "C";
                line += std::to_string(i);
                line += ": ";
                line += choices[i].Text;
                out.push_back(std::move(line));
            }
            int pick = pickNo < options.Choices.size() ? options.Choices[pickNo] : 0;
            // Wraps a pick that is too large: 5 with 3 choices becomes 2. Once the list runs out,
            // the first choice is taken each time. The empty case has returned above, so the
            // divisor is never zero.
            pick %= static_cast<int>(choices.size());
            ++pickNo;
            out.push_back("> " + std::to_string(pick));
            story->ChooseChoiceIndex(pick);
        }
    } catch (const std::exception& e) {
        // Lines recorded before the failure are kept, and only the first line of the message is
        // added so that the entry stays a single line.
        out.push_back("E: " + FirstLine(e.what()));
    }
    return out;
}

// Ends every line with a newline, the last one included.
std::string TranscriptPlayer::PlayToText(std::string_view storyJson, const PlayOptions& options) {
    std::string text;
    for (const auto& line : Play(storyJson, options)) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace Ink

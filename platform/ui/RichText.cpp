/*
 * Turns tagged text into a flat list of styled runs in a single left-to-right scan. Parse keeps a
 * stack of styles whose top is the one in force: an understood opening tag pushes a changed copy,
 * its closing tag removes an entry, and the text in between goes through Append under the top
 * style. Whatever is not understood takes the same road as ordinary text, so it joins its
 * neighbours. PlainText reads such a list back without the styling.
 */
#include "platform/ui/RichText.h"

#include "platform/engine/AsciiCase.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Ui {

namespace {

// Strips one pair of equal quotes. The length test keeps a lone quote character from counting as
// both ends, and a mismatched pair such as "red' comes back unchanged. The result is a view into
// the argument's characters.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// One stack entry of Parse. It holds the complete style, copied from the entry below and then
// changed, so the top alone tells how text looks.
struct Style {
    std::string Tag; // the opening tag's name, to match closings
    bool Bold = false;
    bool Italic = false;
    std::optional<Ui::Color> Color;
    std::optional<float> Size;
};

// Extends the last run when the style is equal, else starts a new one. This is what makes text
// that Parse hands over in pieces, such as the parts around a stray '<', come out as one run.
void Append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty()) {
        TextRun& last = runs.back();
        // A sprite run must not be extended: it would then carry both a sprite and text.
        if (!last.IsSprite() && last.Bold == style.Bold && last.Italic == style.Italic && last.Color == style.Color &&
            last.Size == style.Size) {
            last.Text.append(text);
            return;
        }
    }
    runs.push_back({std::string(text), style.Bold, style.Italic, style.Color, style.Size, {}});
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    const std::string lower = Engine::AsciiCase::ToLower(value);
    struct Named {
        const char* Name;
        Ui::Color Color;
    };
    static const Named names[] = {
        {"white", Color::White()}, {"black", Color::Black()},         {"red", {1, 0, 0, 1}},    {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}}, {"clear", Color::Clear()}};
    for (const Named& named : names) {
        if (lower == named.Name) {
            return named.Color;
        }
    }
    // '#' plus three or four pairs of hex digits. This also rejects an empty value before its
    // first character is read below.
    if (lower.size() != 7 && lower.size() != 9) {
        return std::nullopt;
    }
    if (lower[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 1, so a colour given with three pairs is opaque.
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give offsets 1, 3 and 5, nine add 7, so the index stays within the four
    // channels.
    for (size_t i = 0; i * 2 + 1 < lower.size(); ++i) {
        uint32_t byte = 0;
        const char* first = lower.data() + 1 + i * 2;
        // from_chars stops at the first character that is no hex digit: "1g" reads as 1 with the
        // end one short, which is why the end is compared as well. "80" gives 128, a channel of
        // about 0.502.
        const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    // The base style has an empty tag name and stays at index 0, so back() is valid throughout.
    std::vector<Style> stack{Style{}};
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            Append(runs, stack.back(), text.substr(pos));
            break;
        }
        Append(runs, stack.back(), text.substr(pos, open - pos));
        const size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            Append(runs, stack.back(), text.substr(open));
            break;
        }
        const size_t nextOpen = text.find('<', open + 1);
        // npos is the largest size_t, so with no further '<' this is false and the tag is read.
        if (nextOpen < close) {
            // "a<b <i>c</i>": the first '<' opens no tag; it is text.
            Append(runs, stack.back(), text.substr(open, nextOpen - open));
            pos = nextOpen;
            continue;
        }
        const std::string_view body = text.substr(open + 1, close - open - 1);
        const std::string_view raw = text.substr(open, close - open + 1);
        bool understood = false;
        if (!body.empty() && body.front() == '/') {
            const std::string name = Engine::AsciiCase::ToLower(body.substr(1));
            // Only the latest matching opening ends; the base style is never popped.
            for (size_t i = stack.size(); i-- > 1;) {
                if (stack[i].Tag == name) {
                    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
                    understood = true;
                    break;
                }
            }
        } else {
            const size_t eq = body.find('=');
            const size_t space = body.find(' ');
            // The name ends at the first '=' or space: "color=red" gives 5, "sprite name=heart"
            // gives 6. With neither, both are npos and the whole body is the name.
            const size_t nameEnd = std::min(eq, space);
            const std::string name = Engine::AsciiCase::ToLower(body.substr(0, nameEnd));
            const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
            Style next = stack.back();
            next.Tag = name;
            // Bold and italic take no arguments, so "<b x>" and "<b=1>" stay text.
            if ((name == "b" || name == "i") && nameEnd == std::string_view::npos) {
                (name == "b" ? next.Bold : next.Italic) = true;
                stack.push_back(next);
                understood = true;
            } else if (name == "color" && eq == nameEnd) {
                // A colour that does not parse pushes nothing; the tag then falls through to be
                // shown as text.
                if (const std::optional<Color> color = ParseColor(value)) {
                    next.Color = color;
                    stack.push_back(next);
                    understood = true;
                }
            } else if (name == "size" && eq == nameEnd) {
                const std::string_view number = Unquote(value);
                float size = 0;
                const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
                // The whole value must be a positive number: "40px" and "0" are both refused.
                if (error == std::errc() && end == number.data() + number.size() && size > 0) {
                    next.Size = size;
                    stack.push_back(next);
                    understood = true;
                }
            } else if (name == "sprite") {
                std::string_view sprite;
                // True for a bare "<sprite>" too, where both are npos; the value is then empty and
                // the tag stays text. In the other branch a space was found, so the substr calls
                // start inside the body or at its end.
                if (eq == nameEnd) {
                    sprite = Unquote(value); // <sprite=heart>
                } else if (Engine::AsciiCase::ToLower(body.substr(space + 1, 5)) == "name=") {
                    sprite = Unquote(body.substr(space + 6)); // <sprite name=heart>
                }
                if (!sprite.empty()) {
                    TextRun run;
                    run.SpriteName = std::string(sprite);
                    // An inline sprite takes over only the size in force, not colour, bold or
                    // italic.
                    run.Size = stack.back().Size;
                    runs.push_back(std::move(run));
                    understood = true;
                }
            }
        }
        if (!understood) {
            Append(runs, stack.back(), raw);
        }
        pos = close + 1;
    }
    return runs;
}

// Sprite runs from Parse have empty text and so add nothing here.
std::string RichText::PlainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        out += run.Text;
    }
    return out;
}

} // namespace Ui

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Parlune::Tools {

// A play script read into its steps: one step a line, "#" starts a comment (outside quotes), arguments are
// separated by spaces, a text in double quotes is one argument (quotes inside it are written \" and a backslash
// \\). Each step is checked against the grammar as it is read, so a script with a misspelt step fails before
// the game has moved. The grammar is PlayDriver's (see its header).
class PlayScript {
public:
    struct Step {
        int Line = 0;
        std::string Verb;
        std::vector<std::string> Arguments;
        std::string Source; // the line as written, without its comment
    };

    // The steps, or nullopt with `error` naming the line and what is wrong with it.
    static std::optional<PlayScript> Parse(std::string_view text, std::string& error);

    const std::vector<Step>& Steps() const { return _steps; }

private:
    std::vector<Step> _steps;
};

} // namespace Parlune::Tools

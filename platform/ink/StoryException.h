#pragma once

#include <stdexcept>
#include <string>

namespace Ink {

// The one error type of the ink runtime: malformed story or state text, a call the story's position does
// not allow (an index not offered, continuing past the end), or a runtime error in the story's content.
// The message says what went wrong and, for content errors, the story path where it happened.
class StoryException : public std::runtime_error {
public:
    explicit StoryException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Ink

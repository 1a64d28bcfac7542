#pragma once

#include <string>
#include <vector>

namespace Parlune::Chat {

// One step of a conversation, handed from the story model to its view: either one raw line of story text
// (speaker prefix, commands and the runtime's line break included) or the texts of every choice offered,
// in the story's order. Never empty when handed out.
//
// A model keeps one Message per story and refills it at every step, so a view that keeps it (it is handed
// out as a std::shared_ptr) sees it change at the next step.
class Message {
public:
    std::vector<std::string> Answers;
    std::vector<std::string> Tags; // the ink tags of a continued line; empty for a choice step. Nothing reads it.
};

} // namespace Parlune::Chat

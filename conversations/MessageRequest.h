#pragma once

namespace Parlune::Chat {

// A view's request for the next step of its conversation.
class MessageRequest {
public:
    static constexpr int CONTINUE = -1;

    // -1: continue (the next line, or the choices offered when there is none). 0 or more: take that choice
    // among the answers of the last message, then give what follows.
    int ChoiceNumber = CONTINUE;
};

} // namespace Parlune::Chat

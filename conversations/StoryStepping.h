#pragma once

#include "conversations/Message.h"

#include <string>

namespace Ink {
class Story;
}

namespace Parlune::Chat {

// The steps that every story model takes the same way (the date, the onboarding and the chat).
class StoryStepping {
public:
    enum class Step { Line, Choices, Nothing };

    // When the story offers exactly one choice: logs "Detected wrong choice params. Trying to resolve" and
    // takes it. True when it did. Content keeps two options at a choice point; a lone option is taken rather
    // than re-offered for ever.
    static bool ResolveSingleChoice(Ink::Story& story);

    // Refills the message: both lists emptied; then one continued line (stored in `lastMessage`, its tags
    // in Tags) when the story can continue, else the text of every offered choice. Nothing when the story
    // is exhausted (the message is left empty). Continues that yield no text are passed over, so an empty
    // story ends at once. `stateBeforeLine`, when given, receives the story's state JSON taken just before
    // the continued line.
    static Step FillMessage(Ink::Story& story, Message& message, std::string& lastMessage,
                            std::string* stateBeforeLine = nullptr);
};

} // namespace Parlune::Chat

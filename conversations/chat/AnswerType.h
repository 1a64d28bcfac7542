#pragma once

namespace Parlune::Chat {

// The kind of a chat step, as the chat view shows it.
enum class AnswerType : int {
    NPC = 0,     // a character's line, typed out
    Player = 1,  // the player's line or a list of choices, shown as answer buttons
    Unknown = 2, // nothing shown yet
};

} // namespace Parlune::Chat

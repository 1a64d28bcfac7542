#pragma once

namespace Parlune::Types {

// The states of a chat, carried by IChatStateListener. Stored as 32-bit integers; never saved.
enum class ChatState : int {
    Enter = 0,   // A chat is opened (every opening).
    Exit = 1,    // Declared for leaving a chat; nothing raises it.
    Begin = 2,   // The chat of a still-new character is opened; raised just before Enter.
    Restart = 3, // The selected character came back online while its chat is shown.
};

} // namespace Parlune::Types

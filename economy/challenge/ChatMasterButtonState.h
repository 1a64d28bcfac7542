#pragma once

namespace Parlune::UI {

// The look of one day's button of the chat-master challenge. Stored as 32-bit integers in the challenge's save.
enum class ChatMasterButtonState : int {
    Locked = 0,    // not collectable yet
    Active = 1,    // collectable now
    Collected = 2, // paid
};

} // namespace Parlune::UI

#pragma once

namespace Parlune::Core {

// Whether the chat-master challenge still runs. Stored as 32-bit integers.
enum class ChatMasterChallengeState : int {
    Uncompleted = 0,
    Completed = 1, // over for good: the popup never opens again and removes itself at the next launch
};

} // namespace Parlune::Core

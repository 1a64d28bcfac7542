#pragma once

namespace Parlune::Core {

// How far the chat-master popup is from being allowed to open on its own. Stored as 32-bit integers.
enum class ChatMasterChallengeShowState : int {
    FirstLaunch = 0, // the card screen has not been shown yet
    SkippedOnce = 1, // shown once; the popup stayed away
    ReadyToShow = 2, // final: the popup opens whenever a day is collectable on the card screen or the match list
};

} // namespace Parlune::Core

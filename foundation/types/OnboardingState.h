#pragma once

namespace Parlune::Types {

// The steps of the onboarding conversation, carried by IOnboardingStateListener. Stored as 32-bit integers;
// never saved.
enum class OnboardingState : int {
    Start = 0,     // The onboarding conversation begins.
    PickMan = 1,   // The player's first companion pick showed the man.
    PickWoman = 2, // The player's first companion pick showed the woman.
    Skip = 3,      // The player skipped the conversation.
    End = 4,       // The conversation's story is over.
};

} // namespace Parlune::Types

#pragma once

namespace Parlune::Chat {

// The kind of a line shown in a date (and in the onboarding conversation): who says it, or whether it is a
// choice between two answers or a line of stage commands.
enum class DialogAnswerType { Narrator = 0, Player = 1, NPC = 2, Choice = 3, Other = 4, Action = 5 };

} // namespace Parlune::Chat

#pragma once

namespace Parlune::Types {

// The last swipe on a character. Stored as a 32-bit integer in the saved record.
enum class LikeStatus : int {
    Default = 0, // never swiped
    Liked = 1,
    Disliked = 2,
};

} // namespace Parlune::Types

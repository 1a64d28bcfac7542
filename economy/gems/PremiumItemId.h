#pragma once

namespace Parlune::Types {

// What a gem spend bought, announced with IPremiumItemBoughtListener together with a text describing it.
enum class PremiumItemId : int {
    ChatAnswer = 0,      // a paid chat answer; the text is the answer button's
    ExtraChatAnswer = 1, // an extra-paid chat answer; the text is the answer button's
    DateAnswer = 2,      // a paid date choice; the text is the choice button's
    ChatPhoto = 3,       // a paid chat photo; the text is the photo key
};

} // namespace Parlune::Types

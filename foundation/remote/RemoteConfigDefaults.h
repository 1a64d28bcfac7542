#pragma once

#include "foundation/remote/RemoteConfigData.h"

namespace Parlune::Remote {

// The build's tuning values: one place for everything remote configuration starts from before (and
// falls back to when) the remote key set says otherwise. Chosen for a pleasant first hour of play.
class RemoteConfigDefaults {
public:
    // The defaults record: the values the live record is reset to when remote configuration starts.
    static RemoteConfigData DefaultsRecord();
    // The live record as the build ships it. Its DatingAnswerPrice, DailyTimer, ChapterTimer and
    // ChapterEndReward are the starting values of those members (the rest is copied from the defaults).
    static RemoteConfigData LiveRecord();
    // The photo prices used when the remote "photo_prices" text cannot be read: "01" 300, "02" 400,
    // "03" and "04" 500, "05" to "09" 550, "10" to "15" 350.
    static PhotoPriceList FallbackPhotoPrices();
};

} // namespace Parlune::Remote

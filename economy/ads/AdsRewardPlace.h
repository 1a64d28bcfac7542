#pragma once

namespace Parlune::Advertisement {

// Who asked for a rewarded advert. The advert service keeps the place of the last request; each listener of
// its reward acts only on its own place.
enum class AdsRewardPlace : int {
    Store = 0,               // the store's rewarded-advert banner
    Chat = 1,                // the chat's minus-one-hour button of an offline character
    ChapterEnd = 2,          // the chapter-end popup's get-more button
    SelectScreenBlocker = 3, // the deck lock's one-more-profile button
};

} // namespace Parlune::Advertisement

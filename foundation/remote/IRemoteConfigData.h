#pragma once

#include "foundation/remote/DeliveryElement.h"
#include "foundation/remote/RemoteData.h"
#include "foundation/remote/RemoteNpcData.h"
#include "foundation/remote/RemoteTimeGem.h"
#include "foundation/remote/TypingData.h"

#include <vector>

namespace Parlune::Remote {

// Read-only view of the live tuning record. Values read before the fetch was applied are the starting
// values. References returned stay valid as long as the record, but their content changes when remote
// configuration applies a value: copy what must not change under you.
class IRemoteConfigData {
public:
    virtual ~IRemoteConfigData() = default;

    virtual int AnswerPrice() const = 0;             // gems per paid chat answer
    virtual int ExtraAnswerPrice() const = 0;        // gems per extra paid chat answer
    virtual int DatingAnswerPrice() const = 0;       // gems per paid date answer
    virtual int PhotoPrice() const = 0;              // gems per photo when no specific price applies
    virtual int ProfilePrice() const = 0;            // read by nothing in the game
    virtual int DailyTimer() const = 0;              // seconds between daily rewards
    virtual int DailyReward() const = 0;             // gems of the daily reward
    virtual int GreetingBonus() const = 0;           // gems of the welcome bonus
    virtual int ChapterTimer() const = 0;            // seconds offline after a chapter without a timer of its own
    virtual int ChapterEndReward() const = 0;        // gems offered at a chapter's end
    virtual int RelationUpReward() const = 0;        // gems when the relation bar fills
    virtual int InerstitialStartChapter() const = 0; // story progress from which chapter-end interstitials may show
    virtual int DefaultSecretNpcTimer() const = 0;   // seconds to the next secret admirer when no list value applies
    virtual const TypingData& ChatTypingData() const = 0;                  // typing simulation of the chat
    virtual const std::vector<int>& DailyRewardList() const = 0;           // gems of the daily reward by collect count
    virtual const std::vector<int>& ChatMasterChallengeValues() const = 0; // gems per chat-master challenge day
    virtual const std::vector<int>& SecretNpcTimerValues() const = 0;      // seconds to each next secret admirer
    virtual const RemoteTimeGem& StoreAdsBanner() const = 0;               // the store's rewarded-advert banner
    virtual const Remote::RemoteData& RemoteData() const = 0;              // the character list
    virtual const std::vector<DeliveryElement>& DeliveryElements() const = 0; // steps of the deck lock
    virtual const PhotoPriceList& PhotoPrices() const = 0; // photo prices by photo-key part, remote order

protected:
    IRemoteConfigData() = default;
    IRemoteConfigData(const IRemoteConfigData&) = default;
    IRemoteConfigData& operator=(const IRemoteConfigData&) = default;
};

} // namespace Parlune::Remote

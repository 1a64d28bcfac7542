#pragma once

#include "economy/gems/ConsumableData.h"
#include "economy/gems/PremiumItemId.h"
#include "foundation/save/ISaveable.h"
#include "foundation/utils/MulticastEvent.h"

#include <string>
#include <string_view>

namespace Parlune::Store {

// The gem wallet: the player's one balance, shared by everything that earns, spends or shows gems (hold it
// through std::shared_ptr; there is exactly one).
//
// Rules the game relies on:
//  - Gems come in only through Add (and RevertPurchase, which adds) and go out only through TrySpend.
//  - TrySpend is all or nothing: with too few gems it takes nothing, raises IOutOfGemsListener::OnOutOfGems
//    with the missing amount (at least 1) on the event bus and returns false; the change event is not
//    raised and nothing is saved.
//  - A negative amount is refused by both (an error line; TrySpend returns false), so a spend can never
//    add gems nor an addition take any. Add stops at the largest balance an int holds instead of wrapping.
//  - Every change (TrySpend of 0 and RevertPurchase of 0 included) is saved at once: "GemCount" and
//    "GreetingGemsCollected" in "PlayerData.sav". The wallet is not on SaveManager's save-all list.
//  - RevertPurchase gives back what the last successful spend took, once: a second call adds 0.
// The change event reaches its handlers in subscription order, the wallet's own save first (it subscribes
// when enabled); a handler tied to an engine object stops with that object. Views bind to Count and the
// change event: the balance is the value a counter animates towards.
//
// Lifetime: Enable when the asset is loaded (subscribes the save and loads the saved balance), Disable when it
// is let go. Main thread only; event-bus listeners run inside TrySpend and NotifyItemPurchased.
class GemData : public Prototype::ConsumableData, public Core::ISaveable {
public:
    static constexpr std::string_view FILE_NAME = "PlayerData.sav";
    static constexpr std::string_view GEM_COUNT_KEY = "GemCount";
    static constexpr std::string_view GREETING_GEMS_KEY = "GreetingGemsCollected";

    GemData() = default;
    GemData(const GemData&) = delete;
    GemData& operator=(const GemData&) = delete;

    // Subscribes the save-on-change handler, then loads both keys.
    void Enable();
    // Unsubscribes it.
    void Disable();

    int Count() const override { return _gemCount; }
    void Add(int count) override;
    bool TrySpend(int count) override;
    SubscriptionId SubscribeOnCountChanged(CountChangedHandler handler) override;
    SubscriptionId SubscribeOnCountChanged(const Engine::Object& owner, CountChangedHandler handler) override;
    void UnsubscribeOnCountChanged(SubscriptionId id) override;

    // Gives back the price of the last successful TrySpend (through Add) and forgets it.
    void RevertPurchase();
    // Announces a delivered item on the event bus (IPremiumItemBoughtListener); the balance is not touched.
    void NotifyItemPurchased(Types::PremiumItemId itemId, const std::string& value);

    bool GreetingGemsCollected() const { return _greetingGemsCollected; }
    // Marks the greeting bonus as taken and saves; it adds no gems (the welcome popup adds them itself).
    void CollectCreetingGems();

    // The balance after adding `count` (0 or more) to `balance`, stopping at the largest int.
    static int SaturatedSum(int balance, int count);

    std::string FileName() const override { return std::string(FILE_NAME); }
    void Save() override;
    void Load() override;

private:
    void OnAfterCountChanged(int count, Types::ConsumableChangeType changeType);

    int _gemCount = 0;
    bool _greetingGemsCollected = false;
    int _lastPurchaseSum = 0;
    MulticastEvent<int, Types::ConsumableChangeType> _onCountChanged;
    SubscriptionId _saveSubscription = 0;
};

} // namespace Parlune::Store

/*
 * Keeps the gem balance and reports its changes. Add and TrySpend first update _gemCount and then
 * invoke _onCountChanged; the handler that Enable subscribes to that event writes the balance to
 * disk. Without Enable, changes stay in memory until Save is called.
 */
#include "economy/gems/GemData.h"

#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/IPremiumItemBoughtListener.h"
#include "platform/engine/Log.h"
#include "platform/services/Haptics.h"

#include <limits>

namespace Parlune::Store {

using Core::SaveManager;
using Core::Events::EventBus;

void GemData::Enable() {
    // An id of 0 means not subscribed, so a repeated Enable does not add a second handler that
    // would save twice per change.
    if (_saveSubscription == 0) {
        _saveSubscription = _onCountChanged.Subscribe(
            [this](int count, Types::ConsumableChangeType changeType) { OnAfterCountChanged(count, changeType); });
    }
    // Loading sets the balance without invoking the event, so subscribers are not told of it.
    Load();
}

void GemData::Disable() {
    _onCountChanged.Unsubscribe(_saveSubscription);
    _saveSubscription = 0;
}

// Both arguments must be non-negative. Comparing with the remaining room avoids overflowing the
// sum: balance 2147483640 leaves room for 7, so a count of 10 returns 2147483647.
int GemData::SaturatedSum(int balance, int count) {
    const int room = std::numeric_limits<int>::max() - balance;
    return count > room ? std::numeric_limits<int>::max() : balance + count;
}

void GemData::Add(int count) {
    if (count < 0) {
        Engine::Log::Error("GemData.Add refused " + std::to_string(count) +
                           " gems: an amount to add cannot be negative; take gems with TrySpend instead");
        return;
    }
    const int balance = SaturatedSum(_gemCount, count);
    // The difference is what was really credited; in a capped case, 7 instead of 10, the rest is
    // dropped with a warning.
    if (balance - _gemCount != count) {
        Engine::Log::Warning("GemData.Add of " + std::to_string(count) +
                             " gems stops at the largest balance a wallet holds");
    }
    _gemCount = balance;
    _onCountChanged.Invoke(_gemCount, Types::ConsumableChangeType::Addition);
}

bool GemData::TrySpend(int count) {
    if (count < 0) {
        Engine::Log::Error("GemData.TrySpend refused " + std::to_string(count) +
                           " gems: a price cannot be negative; give gems with Add instead");
        return false;
    }
    // With 30 gems and a price of 50, listeners hear that 20 are missing and the balance stays as
    // it was. A price equal to the balance passes and leaves 0.
    if (_gemCount < count) {
        const int missing = count - _gemCount;
        EventBus::RaiseEvent<Types::IOutOfGemsListener>(
            [missing](Types::IOutOfGemsListener& listener) { listener.OnOutOfGems(missing); });
        return false;
    }
    _gemCount -= count;
    // Stored before the event, so a handler can already revert this purchase. Only the latest
    // price is remembered.
    _lastPurchaseSum = count;
    _onCountChanged.Invoke(_gemCount, Types::ConsumableChangeType::Subtraction);
    return true;
}

GemData::SubscriptionId GemData::SubscribeOnCountChanged(CountChangedHandler handler) {
    return _onCountChanged.Subscribe(std::move(handler));
}

GemData::SubscriptionId GemData::SubscribeOnCountChanged(const Engine::Object& owner, CountChangedHandler handler) {
    return _onCountChanged.Subscribe(owner, std::move(handler));
}

void GemData::UnsubscribeOnCountChanged(SubscriptionId id) {
    _onCountChanged.Unsubscribe(id);
}

// The refund goes through Add, so subscribers see an Addition. Zeroing the sum makes a second call
// add 0 gems, though it still raises the event.
void GemData::RevertPurchase() {
    Add(_lastPurchaseSum);
    _lastPurchaseSum = 0;
}

void GemData::NotifyItemPurchased(Types::PremiumItemId itemId, const std::string& value) {
    EventBus::RaiseEvent<Types::IPremiumItemBoughtListener>(
        [&](Types::IPremiumItemBoughtListener& listener) { listener.OnPremiumItemBought(itemId, value); });
}

void GemData::CollectCreetingGems() {
    _greetingGemsCollected = true;
    // Saved directly, since no count change happens here to trigger it.
    Save();
}

void GemData::Save() {
    SaveManager::Save(GEM_COUNT_KEY, _gemCount, FILE_NAME);
    SaveManager::Save(GREETING_GEMS_KEY, _greetingGemsCollected, FILE_NAME);
}

void GemData::Load() {
    _gemCount = SaveManager::Load<int>(GEM_COUNT_KEY, FILE_NAME);
    if (_gemCount < 0) {
        // No rule of the wallet can make a balance negative: such a file was edited or damaged.
        Engine::Log::Warning("The saved gem balance " + std::to_string(_gemCount) + " is negative; it counts as 0");
        // Corrects the balance in memory only; the file keeps the negative number until the next
        // save.
        _gemCount = 0;
    }
    _greetingGemsCollected = SaveManager::Load<bool>(GREETING_GEMS_KEY, FILE_NAME);
}

// The arguments can be ignored because _gemCount is updated before the event is invoked, so Save
// writes the new balance.
void GemData::OnAfterCountChanged(int, Types::ConsumableChangeType) {
    if (Services::Haptics::IsSupported()) {
        Services::Haptics::PlaySelection();
    }
    Save();
}

} // namespace Parlune::Store

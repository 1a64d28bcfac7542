#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Parlune::Store {

// How far the grant of one transaction got.
enum class LedgerState : int {
    Granting = 0, // written just before the gems are added: the grant may or may not have been saved
    Granted = 1,  // the grant is saved; the transaction must never be granted again
};

struct LedgerEntry {
    std::string TransactionId;
    std::string ProductId;
    LedgerState State = LedgerState::Granting;
    int GemsBefore = 0; // the balance before the grant, and the balance the grant leads to
    int GemsAfter = 0;
};

void to_json(nlohmann::json& json, const LedgerEntry& entry);
void from_json(const nlohmann::json& json, LedgerEntry& entry);

// The saved list of every purchase transaction the game has processed, so that a purchase the store delivers
// again (after a crash before its confirmation, at a restart, on a restore) is confirmed without a second
// grant. Kept under "PurchaseLedger" in "PlayerData.sav", the file of the gem balance.
//
// A gem pack is granted in three writes: the entry as Granting with the balances before and after, the
// balance itself (the wallet saves it), the entry as Granted. A crash between them leaves a Granting entry,
// which Settle resolves from the saved balance before anything can change it again: still the balance
// before, the grant was lost and the entry is dropped (the store delivers the purchase again, as it was not
// confirmed); anything else, the grant was saved. Main thread only.
class PurchaseLedger {
public:
    static constexpr std::string_view FILE_NAME = "PlayerData.sav";
    static constexpr std::string_view KEY = "PurchaseLedger";

    void Load();
    // Resolves the entries a crash left as Granting, given the balance loaded at start.
    void Settle(int balance);

    // The entry of the transaction, or null.
    const LedgerEntry* Find(std::string_view transactionId) const;
    // Adds or replaces the transaction's entry and saves the list; true when the save file now holds it.
    bool Write(const LedgerEntry& entry);
    // Whether the save file holds the entry as it is in memory.
    bool IsSaved(std::string_view transactionId) const;

    const std::vector<LedgerEntry>& Entries() const { return _entries; }

private:
    void Save() const;

    std::vector<LedgerEntry> _entries;
};

} // namespace Parlune::Store

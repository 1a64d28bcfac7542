/*
 * Keeps the transaction list in memory and writes it whole to the save file on each change. Load
 * comes first and Settle next, before the gem balance moves, because Settle compares that balance
 * with the recorded ones. Write then reads the file back, so its result tells what is stored, not
 * what was attempted.
 */
#include "economy/purchases/PurchaseLedger.h"

#include "foundation/save/SaveManager.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Parlune::Store {

using Core::SaveManager;

void to_json(nlohmann::json& json, const LedgerEntry& entry) {
    json = {{"TransactionId", entry.TransactionId},
            {"ProductId", entry.ProductId},
            {"State", static_cast<int>(entry.State)},
            {"GemsBefore", entry.GemsBefore},
            {"GemsAfter", entry.GemsAfter}};
}

void from_json(const nlohmann::json& json, LedgerEntry& entry) {
    json.at("TransactionId").get_to(entry.TransactionId);
    json.at("ProductId").get_to(entry.ProductId);
    const int state = json.at("State").get<int>();
    // Checked before the cast, so an unknown number throws and Load drops the entry instead of
    // keeping a state no branch expects.
    if (state != static_cast<int>(LedgerState::Granting) && state != static_cast<int>(LedgerState::Granted)) {
        throw std::out_of_range("unknown ledger state " + std::to_string(state));
    }
    entry.State = static_cast<LedgerState>(state);
    json.at("GemsBefore").get_to(entry.GemsBefore);
    json.at("GemsAfter").get_to(entry.GemsAfter);
}

void PurchaseLedger::Load() {
    // Entry by entry, so that one damaged entry costs only its own transaction.
    _entries.clear();
    for (const nlohmann::json& record : SaveManager::Load<std::vector<nlohmann::json>>(KEY, FILE_NAME)) {
        try {
            _entries.push_back(record.get<LedgerEntry>());
        } catch (const std::exception&) {
            Engine::Log::Error("An entry of the purchase ledger in \"PlayerData.sav\" cannot be read and is dropped");
        }
    }
}

void PurchaseLedger::Settle(int balance) {
    bool changed = false;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->State != LedgerState::Granting) {
            ++it;
            continue;
        }
        changed = true;
        // With 100 before and 150 after, a balance of 100 drops the entry, while 150 or any other
        // value marks it Granted. If both are equal, as for a pack of 0 gems, the balance cannot
        // tell the cases apart and the grant counts as saved.
        if (balance == it->GemsBefore && it->GemsBefore != it->GemsAfter) {
            Engine::Log::Info("The interrupted grant of '" + it->ProductId +
                              "' was not saved; it is granted when the store delivers it again");
            it = _entries.erase(it);
        } else {
            Engine::Log::Info("The interrupted grant of '" + it->ProductId + "' was saved");
            it->State = LedgerState::Granted;
            ++it;
        }
    }
    if (changed) {
        Save();
    }
}

const LedgerEntry* PurchaseLedger::Find(std::string_view transactionId) const {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const LedgerEntry& entry) { return entry.TransactionId == transactionId; });
    // Points into the vector, so a later Load, Settle or Write can leave it dangling.
    return it == _entries.end() ? nullptr : &*it;
}

bool PurchaseLedger::Write(const LedgerEntry& entry) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const LedgerEntry& e) { return e.TransactionId == entry.TransactionId; });
    if (it == _entries.end()) {
        _entries.push_back(entry);
    } else {
        *it = entry;
    }
    Save();
    return IsSaved(entry.TransactionId);
}

bool PurchaseLedger::IsSaved(std::string_view transactionId) const {
    const LedgerEntry* entry = Find(transactionId);
    if (entry == nullptr) {
        return false;
    }
    // The state is compared as well as the id: a file still holding Granting does not confirm an
    // entry that is Granted in memory. The balances are not compared.
    const std::vector<LedgerEntry> saved = SaveManager::Load<std::vector<LedgerEntry>>(KEY, FILE_NAME);
    return std::any_of(saved.begin(), saved.end(), [&](const LedgerEntry& e) {
        return e.TransactionId == entry->TransactionId && e.State == entry->State;
    });
}

void PurchaseLedger::Save() const {
    SaveManager::Save(KEY, _entries, FILE_NAME);
}

} // namespace Parlune::Store

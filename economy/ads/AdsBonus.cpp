/*
 * Keeps a count per character in one static table, which is read from the save when first needed.
 * Entry builds on Table and adds an unknown name with the default count. A use is written to the
 * save at once, while a refill changes only memory until the next Save.
 */
#include "economy/ads/AdsBonus.h"

#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/INpcModel.h"
#include "platform/engine/Log.h"

namespace Parlune::Advertisement {

using Core::SaveManager;
using Core::Events::EventBus;
using Parlune::SaveStrings;

const Engine::ProcessState::Registrar AdsBonus::_processStateReset("Advertisement::AdsBonus", [] {
    _offlineTimeDecreaseBonus.clear();
    _loaded = false;
});

void AdsBonus::Start() {
    Table();
}

void AdsBonus::OnEnable() {
    Register();
    EventBus::Subscribe(this);
}

void AdsBonus::OnDisable() {
    Unregister();
    EventBus::Unsubscribe(this);
}

std::map<std::string, int>& AdsBonus::Table() {
    if (!_loaded) {
        _loaded = true;
        if (SaveManager::KeyExists(OFFLINE_DECREASE_BONUS_KEY, SaveStrings::Application)) {
            _offlineTimeDecreaseBonus =
                SaveManager::Load<std::map<std::string, int>>(OFFLINE_DECREASE_BONUS_KEY, SaveStrings::Application);
        }
    }
    return _offlineTimeDecreaseBonus;
}

int& AdsBonus::Entry(const std::string& npcName) {
    // An existing count is left alone: a saved 1 stays 1, while an unknown name gets 4.
    return Table().try_emplace(npcName, DEFAULT_OFFLINE_DECREASE_COUNT).first->second;
}

int AdsBonus::GetOfflineTimeBonusCount(const std::string& npcName) {
    return Entry(npcName);
}

void AdsBonus::DecreaseOfflineTimeBonusCount(const std::string& npcName) {
    int& count = Entry(npcName);
    --count;
    // From 4 a use leaves 3; from 0 it gives -1, which is put back to 0 before saving.
    if (count < 0) {
        count = 0;
        Engine::Log::Warning("Offline time bonus count for npc " + npcName +
                             " is below zero. That should not be happened.");
    }
    Save();
}

void AdsBonus::OnOnlineStatusChanged(Types::INpcModel& npcModel) {
    Entry(npcModel.NpcName()) = DEFAULT_OFFLINE_DECREASE_COUNT;
}

std::string AdsBonus::FileName() const {
    return std::string(SaveStrings::Application);
}

void AdsBonus::Save() {
    // Going through Table() loads first, so a save before the first use cannot replace the stored
    // counts with an empty table.
    SaveManager::Save(OFFLINE_DECREASE_BONUS_KEY, Table(), SaveStrings::Application);
}

void AdsBonus::Load() {
    _loaded = false;
    // Table() assigns only when the key exists, so without this the old counts would remain when
    // there is no save.
    _offlineTimeDecreaseBonus.clear();
    Table();
}

} // namespace Parlune::Advertisement

#pragma once

#include "foundation/save/ISaveable.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/ProcessState.h"

#include <map>
#include <string>

namespace Parlune::Advertisement {

// How many minus-one-hour adverts the chat may still offer for each character: four per offline period.
// Every online-status change of a character refills its count; a use lowers it and is saved at once.
//
// The table is one for the whole process. It exists, empty, from the start and loads from the save on its
// first use or on the component's first frame, whichever comes first, so that an early question never
// answers 4 over a lower count saved by an earlier run. While enabled the component is registered with
// SaveManager and subscribed to the event bus. Main thread only.
class AdsBonus : public Engine::Component, public Core::ISaveable, public Types::INpcOnlineStatusListener {
public:
    static constexpr int DEFAULT_OFFLINE_DECREASE_COUNT = 4;
    static constexpr const char* OFFLINE_DECREASE_BONUS_KEY = "OfflineDecreaseBonus";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The remaining uses; a character not counted yet gets 4 (not saved).
    int GetOfflineTimeBonusCount(const std::string& npcName);
    // Uses one (never below 0: a use at 0 logs a warning and keeps 0), then saves.
    void DecreaseOfflineTimeBonusCount(const std::string& npcName);
    void OnOnlineStatusChanged(Types::INpcModel& npcModel) override;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

private:
    static std::map<std::string, int>& Table();
    static int& Entry(const std::string& npcName);

    // Forgets the table (Engine::ProcessState::ResetAll): the next process loads it again.
    static const Engine::ProcessState::Registrar _processStateReset;
    static inline std::map<std::string, int> _offlineTimeDecreaseBonus;
    static inline bool _loaded = false;
};

} // namespace Parlune::Advertisement

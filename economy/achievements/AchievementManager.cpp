/*
 * Keeps the registry of achievements, turns progress and collections into saves, and reports
 * whether a reward waits. Awake fills a map for lookup by type and a list in the provider's order;
 * both hold the same borrowed pointers. Start then loads the saved state and makes the first
 * report. After that, AddAchievementValue changes a total, reports and saves, while a collected
 * level arrives through the shared event at OnRewardCollected, which pays and saves.
 */
#include "economy/achievements/AchievementManager.h"

#include "economy/achievements/AchievementProvider.h"
#include "economy/gems/GemData.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/IAppStatListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <stdexcept>

namespace Parlune::AchievementSystem {

using Core::SaveManager;
using Parlune::SaveStrings;

std::string AchievementManager::TotalValueKey(AchievementType type) {
    return ToString(type) + " Total Value";
}

// The index is the level's place in the vector, starting at 0. Reordering levels, or changing what
// ToString gives, would detach the flags already saved from their levels.
std::string AchievementManager::LevelKey(AchievementType type, size_t index) {
    return ToString(type) + std::to_string(index);
}

void AchievementManager::Awake() {
    if (auto* provider = GetGameObject().GetComponent<AchievementProvider>()) {
        BuildRegistry(*provider);
    }
}

// The pointers are kept but not owned, so the provider's achievements must stay in place while
// this manager uses them.
void AchievementManager::BuildRegistry(IAchievementProvider& provider) {
    for (IAchievement* achievement : provider.GetAchievements()) {
        if (achievement->Levels().empty()) {
            // The row of an achievement shows one of its levels, so one without any is a fault of the scene.
            throw std::logic_error("The achievement " + ToString(achievement->GetAchievementType()) + " has no levels");
        }
        // emplace refuses a type already present, so the first achievement of a type wins and the
        // list holds exactly the entries of the map.
        if (_achievements.emplace(achievement->GetAchievementType(), achievement).second) {
            _achievementCollection.push_back(achievement);
        }
    }
}

void AchievementManager::OnEnable() {
    // One handler per enabled manager, however often it is enabled: one payment per collection.
    AchievementLevel::OnRewardCollected().RemoveListener(_rewardToken);
    _rewardToken =
        AchievementLevel::OnRewardCollected().AddListener(*this, [this](int value) { OnRewardCollected(value); });
}

void AchievementManager::OnDisable() {
    AchievementLevel::OnRewardCollected().RemoveListener(_rewardToken);
    _rewardToken = 0;
}

void AchievementManager::Start() {
    // Loading comes first so that the report reflects the saved totals and flags.
    Load();
    CheckForRewards();
}

std::string AchievementManager::FileName() const {
    return std::string(SaveStrings::Achievements);
}

void AchievementManager::Save() {
    // One replacement of the file for all its keys: a key at a time would rewrite the whole file forty times.
    std::vector<std::pair<std::string, ::Save::SaveValue>> values;
    for (IAchievement* achievement : _achievementCollection) {
        const AchievementType type = achievement->GetAchievementType();
        values.push_back(SaveManager::Entry(TotalValueKey(type), achievement->TotalValue()));
        const std::vector<AchievementLevel>& levels = achievement->Levels();
        for (size_t i = 0; i < levels.size(); ++i) {
            values.push_back(SaveManager::Entry(LevelKey(type, i), levels[i].IsCollected()));
        }
    }
    SaveManager::SaveMany(SaveStrings::Achievements, std::move(values));
}

void AchievementManager::Load() {
    for (IAchievement* achievement : _achievementCollection) {
        const AchievementType type = achievement->GetAchievementType();
        // Adds to the total in memory instead of replacing it, so Load must run once per scene:
        // from 0, a saved 20 gives 20, and a second call would give 40.
        achievement->AddTotalValue(SaveManager::Load<int>(TotalValueKey(type), SaveStrings::Achievements));
        std::vector<AchievementLevel>& levels = achievement->Levels();
        for (size_t i = 0; i < levels.size(); ++i) {
            const std::string key = LevelKey(type, i);
            // A level without a key keeps its present flag, as happens with a level added after
            // the file was written.
            if (SaveManager::KeyExists(key, SaveStrings::Achievements)) {
                levels[i].SetIsCollected(SaveManager::Load<bool>(key, SaveStrings::Achievements));
            }
        }
    }
}

void AchievementManager::AddAchievementValue(AchievementType achievementType, int value) {
    const auto found = _achievements.find(achievementType);
    if (found != _achievements.end()) {
        found->second->AddTotalValue(value);
        CheckForRewards();
    } else {
        Engine::Log::Warning("Thers is no achievement with id " + ToString(achievementType));
    }
    Save();
}

bool AchievementManager::CheckForRewards() {
    bool waiting = false;
    for (const auto& [type, achievement] : _achievements) {
        if (achievement->HasUncollectedRewards()) {
            // One waiting reward settles the answer, since the report says only whether there is
            // one, not where.
            waiting = true;
            break;
        }
    }
    const Types::AppStatsState state =
        waiting ? Types::AppStatsState::HasUncollectedRewards : Types::AppStatsState::HasNoUncollectedReward;
    // Raised on every call, even when the answer has not changed, so listeners must cope with
    // repeats.
    Core::Events::EventBus::RaiseEvent<Types::IAppStatListener>(
        [state](Types::IAppStatListener& listener) { listener.OnAppStatChanged(state); });
    return waiting;
}

void AchievementManager::OnRewardCollected(int value) {
    if (_gemData) {
        _gemData->Add(value);
    }
    // The level set its flag before raising the event, so this save already records it as
    // collected.
    Save();
}

} // namespace Parlune::AchievementSystem

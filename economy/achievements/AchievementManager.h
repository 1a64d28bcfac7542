#pragma once

#include "economy/achievements/IAchievement.h"
#include "foundation/save/ISaveable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Parlune::Store {
class GemData;
}

namespace Parlune::AchievementSystem {

class IAchievementProvider;

// The achievements of the scene, one per type, with their totals and collected levels saved in "Achievements"
// ("<Type> Total Value" and "<Type><level index>"), the gem payment of a collected level and the report of
// whether a reward waits (IAppStatListener, which the badges follow).
//
// When it wakes it takes the achievements of the AchievementProvider on its own object, in order, skipping any
// whose type is already taken; an achievement without levels is a fault in the scene data and throws. It loads
// on its first frame (the saved total adds to the scene's starting total) and writes the whole file after each
// increment, also of a type without an achievement, and after each collection. It is not in the save-all walk.
// Main thread only.
class AchievementManager : public Engine::Component, public Core::ISaveable {
public:
    void SetGemData(std::shared_ptr<Store::GemData> gemData) { _gemData = std::move(gemData); }

    const std::vector<IAchievement*>& AchievementCollection() const { return _achievementCollection; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    // Adds to the type's total and reports rewards; a type without an achievement warns. Saves in both cases.
    void AddAchievementValue(AchievementType achievementType, int value);
    // Raises OnAppStatChanged with whether some achievement has a reward waiting, and answers it.
    bool CheckForRewards();
    // A collected level's gems: paid, then the file is saved.
    void OnRewardCollected(int value);

    // The save keys of a type.
    static std::string TotalValueKey(AchievementType type);
    static std::string LevelKey(AchievementType type, size_t index);

private:
    void BuildRegistry(IAchievementProvider& provider);

    std::shared_ptr<Store::GemData> _gemData;
    std::map<AchievementType, IAchievement*> _achievements;
    std::vector<IAchievement*> _achievementCollection;
    Engine::Event<int>::Token _rewardToken = 0;
};

} // namespace Parlune::AchievementSystem

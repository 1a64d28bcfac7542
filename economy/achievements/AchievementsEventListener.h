#pragma once

#include "economy/achievements/AchievementType.h"
#include "foundation/types/IAchievementRewardCollectListener.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IFreePhotoGetListener.h"
#include "foundation/types/INpcMatchListener.h"
#include "foundation/types/IPremiumItemBoughtListener.h"
#include "foundation/types/IRelationMaxFillListener.h"
#include "foundation/types/IStoryProgressListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Parlune::AchievementSystem {

class AchievementManager;
class AchievementStatsHelper;

// Turns the game's events into achievement increments of 1 on the AchievementManager of its own object: a date's
// end counts for CompleteDate and AttendDates, a match, a free photo, a filled heart and each bought item for one
// type each, a character's first chapter end (and no later one) for CompleteFirstChapters, and each new largest
// count of dates with one character (from the AchievementStatsHelper beside it) for CompleteTwoDatesWithOneNpc.
// A collected reward only makes the manager report again. Listens while enabled. Main thread only.
class AchievementsEventListener : public Engine::Component,
                                  public Types::IDateStateListener,
                                  public Types::INpcMatchListener,
                                  public Types::IFreePhotoGetListener,
                                  public Types::IPremiumItemBoughtListener,
                                  public Types::IStoryProgressListener,
                                  public Types::IAchievementRewardCollectListener,
                                  public Types::IRelationMaxFillListener {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDateStateChanged(Types::DateState dateState) override;
    void OnDateCompleted();
    void OnMaxDateProgressUpdated(int value);
    void OnNpcMatch(Types::INpcModel& npcModel) override;
    void OnFreePhotoGet(const std::string& photoName) override;
    void OnPremiumItemBought(Types::PremiumItemId itemId, const std::string& value) override;
    void OnAfterStoryProgressAdded(Types::INpcModel& npcModel) override;
    void OnRewardCollected() override;
    void OnRelationMaxFill() override;

private:
    void Add(AchievementType type);

    Engine::WeakRef<AchievementStatsHelper> _statsHelper;
    Engine::WeakRef<AchievementManager> _achievementManager;
    Engine::Event<int>::Token _maxDateToken = 0;
};

} // namespace Parlune::AchievementSystem

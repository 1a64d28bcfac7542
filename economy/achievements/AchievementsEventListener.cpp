/*
 * Passes game events on to the achievement manager of the same object, through Add with a step of
 * 1, except for a collected reward, which calls the manager directly. The events come over the
 * event bus, apart from a new largest date count, which the stats helper raises itself. Awake has
 * to find both components before OnEnable subscribes. Without a helper only the largest-count
 * events are missing; without a manager nothing is counted.
 */
#include "economy/achievements/AchievementsEventListener.h"

#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementStatsHelper.h"
#include "economy/gems/PremiumItemId.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/INpcModel.h"
#include "platform/engine/GameObject.h"

namespace Parlune::AchievementSystem {

using Types::PremiumItemId;

void AchievementsEventListener::Awake() {
    if (auto* helper = GetGameObject().GetComponent<AchievementStatsHelper>()) {
        _statsHelper = Engine::WeakRef<AchievementStatsHelper>(*helper);
    }
    if (auto* manager = GetGameObject().GetComponent<AchievementManager>()) {
        _achievementManager = Engine::WeakRef<AchievementManager>(*manager);
    }
}

void AchievementsEventListener::OnEnable() {
    Core::Events::EventBus::Subscribe(this);
    if (AchievementStatsHelper* helper = _statsHelper.Get()) {
        // Dropping the previous token first keeps a single subscription; with two, each new
        // maximum would add 2.
        helper->OnMaxDateProgressUpdated.RemoveListener(_maxDateToken);
        _maxDateToken =
            helper->OnMaxDateProgressUpdated.AddListener(*this, [this](int value) { OnMaxDateProgressUpdated(value); });
    }
}

void AchievementsEventListener::OnDisable() {
    Core::Events::EventBus::Unsubscribe(this);
    if (AchievementStatsHelper* helper = _statsHelper.Get()) {
        helper->OnMaxDateProgressUpdated.RemoveListener(_maxDateToken);
    }
    // Back to the initial value, so the next OnEnable does not start from a token already removed.
    _maxDateToken = 0;
}

// With no manager at hand the event is dropped, not kept for later.
void AchievementsEventListener::Add(AchievementType type) {
    if (AchievementManager* manager = _achievementManager.Get()) {
        manager->AddAchievementValue(type, 1);
    }
}

void AchievementsEventListener::OnDateStateChanged(Types::DateState dateState) {
    if (dateState == Types::DateState::End) {
        OnDateCompleted();
    }
}

void AchievementsEventListener::OnDateCompleted() {
    Add(AchievementType::CompleteDate);
    Add(AchievementType::AttendDates);
}

// The new maximum itself is ignored: a rise to 3 still adds 1, not 3.
void AchievementsEventListener::OnMaxDateProgressUpdated(int) {
    Add(AchievementType::CompleteTwoDatesWithOneNpc);
}

void AchievementsEventListener::OnNpcMatch(Types::INpcModel&) {
    Add(AchievementType::GetMactches);
}

void AchievementsEventListener::OnFreePhotoGet(const std::string&) {
    Add(AchievementType::OpenFreePhotos);
}

void AchievementsEventListener::OnPremiumItemBought(PremiumItemId itemId, const std::string&) {
    // An item outside these cases adds nothing.
    switch (itemId) {
    case PremiumItemId::ChatAnswer:
    case PremiumItemId::ExtraChatAnswer:
    case PremiumItemId::DateAnswer:
        Add(AchievementType::SelectPremiumOptions);
        break;
    case PremiumItemId::ChatPhoto:
        Add(AchievementType::BuyPhotos);
        break;
    }
}

void AchievementsEventListener::OnAfterStoryProgressAdded(Types::INpcModel& npcModel) {
    // Tests for equality so that later chapters do not count: progress 1 adds 1, progress 2 adds
    // nothing.
    if (npcModel.StoryProgress() == 1) {
        Add(AchievementType::CompleteFirstChapters);
    }
}

void AchievementsEventListener::OnRewardCollected() {
    if (AchievementManager* manager = _achievementManager.Get()) {
        manager->CheckForRewards();
    }
}

void AchievementsEventListener::OnRelationMaxFill() {
    Add(AchievementType::FillLoveScales);
}

} // namespace Parlune::AchievementSystem

/*
 * Takes its reward from the current configuration after the base start has run, and listens on the
 * event bus only between OnEnable and OnDisable.
 */
#include "economy/popups/RelationPopup.h"

#include "economy/popups/RewardConfig.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfigData.h"

namespace Parlune::Core {

void RelationPopup::Start() {
    RewardPopup::Start();
    _rewardCount = RewardConfig::Current().RelationUpReward();
}

void RelationPopup::OnEnable() {
    Events::EventBus::Subscribe(this);
}

void RelationPopup::OnDisable() {
    Events::EventBus::Unsubscribe(this);
}

} // namespace Parlune::Core

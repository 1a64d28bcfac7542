#pragma once

#include "economy/popups/RewardPopup.h"
#include "foundation/types/IRelationMaxFillListener.h"

namespace Parlune::Core {

// The reward for a heart level filled at the highest relation reached so far: shown when the chat header
// announces it on the event bus (heard while enabled), it pays the remote "relation_up_reward" when it hides.
class RelationPopup : public RewardPopup, public Types::IRelationMaxFillListener {
public:
    // The collect button, then the reward count from the remote configuration of the moment.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRelationMaxFill() override { Show(); }
};

} // namespace Parlune::Core

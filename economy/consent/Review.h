#pragma once

#include "foundation/types/IUniqueNpcShownListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/review/InAppReview.h"

#include <optional>

namespace Parlune {

// Asks the platform's in-app review for its rating prompt once the player has seen the ninth distinct
// profile. Nothing of the answer comes back; a failed request or launch is one error line naming the code.
// Main thread only.
class Review : public Engine::Component, public Types::IUniqueNpcShownListener {
public:
    static constexpr int REVIEW_TRIGGER_NPC_NUMBER = 9;

    // Another review client than the game's instance (tests).
    void SetReviewManager(::Services::InAppReview& reviewManager) { _reviewManager = &reviewManager; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnUniqueNpcShown(int value) override;

private:
    Engine::Routine ReviewRequestAsync();

    ::Services::InAppReview* _reviewManager = nullptr;
    std::optional<::Services::ReviewInfo> _playReviewInfo;
};

} // namespace Parlune

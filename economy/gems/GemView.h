#pragma once

#include "economy/gems/ConsumableData.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Parlune::Store {

// The animated balance label of the screens. When enabled it shows the wallet's balance at once; after each
// change of the balance it waits `updateDelay` seconds, then counts the label from the number it shows to
// the new balance over half a second and raises OnGemViewUpdated. Every change starts its own wait (none is
// cancelled), so the label always ends on the balance. Waits stop with the view's object.
class GemView : public Engine::Component {
public:
    static constexpr float COUNT_DURATION = 0.5f;

    GemView(std::shared_ptr<Prototype::ConsumableData> gemData, Ui::Text& gemCount, float updateDelay = 0.25f);

    void OnEnable() override;
    void OnDisable() override;

    // Raised right after each count animation starts.
    MulticastEvent<> OnGemViewUpdated;

private:
    Engine::Routine UpdateAfterDelay();
    void UpdateLabel();

    std::shared_ptr<Prototype::ConsumableData> _gemData;
    Engine::WeakRef<Ui::Text> _gemCount;
    float _updateDelay;
    Types::IConsumable::SubscriptionId _subscription = 0;
};

} // namespace Parlune::Store

/*
 * Adds each frame's share of the turn to the current rotation: at speed 1, a 0.02 s frame adds 1.8
 * degrees.
 */
#include "foundation/ui/widgets/Rotator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace Parlune {

void Rotator::Update() {
    if (Ui::RectTransform* rect = GetGameObject().GetComponent<Ui::RectTransform>()) {
        rect->SetLocalRotation(rect->LocalRotation() + Engine::Time::DeltaTime() * DEGREES_PER_SECOND * _speed);
    }
}

} // namespace Parlune

#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Vector2.h"

namespace Ui {
class RectTransform;
}

namespace Parlune::UI {

// Holds an item and an offset for a layout experiment; it moves nothing.
class UIItemReposition : public Engine::Component {
public:
    Ui::RectTransform* _repositionItem = nullptr;
    Ui::Vector2 _delta;

    void Awake() override {}
};

} // namespace Parlune::UI

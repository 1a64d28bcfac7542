#pragma once

#include "platform/engine/Component.h"

namespace Ui {

// Base of the controls the player operates (Button, Toggle, InputField): an interactable switch of its
// own, combined with the canvas groups above it. A control that is not interactable still catches the
// pointer (its graphic blocks what lies behind it) but does nothing with it.
class Selectable : public Engine::Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Its own switch, every canvas group above it, and the component live (enabled, object active).
    bool IsInteractable() const;

private:
    bool _interactable = true;
};

} // namespace Ui

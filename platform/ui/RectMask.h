#pragma once

#include "platform/engine/Component.h"

namespace Ui {

// Clips its subtree to its object's rectangle: what lies outside is neither drawn nor hit by the pointer
// (the viewport of a scrolling list). Clipping uses the rectangle's canvas bounds.
class RectMask : public Engine::Component {};

} // namespace Ui

#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Ui {

// Stacks the children top to bottom (see LayoutGroup).
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

} // namespace Ui

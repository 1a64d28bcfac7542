#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Ui {

// Lines the children up left to right (see LayoutGroup).
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

} // namespace Ui

#pragma once

#include "platform/ui/RectTransform.h"

namespace Ui {

// What a component tells layout groups and size fitters about the size its object wants. Values below 0
// mean "no opinion". Among several elements on one object the highest LayoutPriority with an opinion wins.
// Preferred heights may depend on the current width (wrapped text): layout sets widths before it asks.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(RectTransform::Axis axis) const {
        (void)axis;
        return -1.0f;
    }
    virtual float PreferredSize(RectTransform::Axis axis) const = 0;
    virtual float FlexibleSize(RectTransform::Axis axis) const {
        (void)axis;
        return -1.0f;
    }
    virtual int LayoutPriority() const { return 0; }
    // True: layout groups leave the object where it is and do not count it.
    virtual bool IgnoreLayout() const { return false; }
};

} // namespace Ui

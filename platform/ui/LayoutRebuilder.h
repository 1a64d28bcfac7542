#pragma once

#include "platform/ui/RectTransform.h"

namespace Ui {

// The layout pass and the size queries it is built on.
//
// Rebuild lays out a subtree: first every width top-down (content size fitters, then layout groups placing
// their children), then every height the same way, so wrapped text knows its width before it reports its
// height. Inactive objects are skipped. The Canvas rebuilds its whole tree each frame; a list calls it on one
// row to measure it.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);

    // What the object's layout elements say (highest priority with an opinion wins); 0 when none has one.
    // Preferred is never below min.
    static float MinSize(const RectTransform& rect, RectTransform::Axis axis);
    static float PreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    // -1 when none has an opinion.
    static float FlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
    // True when a LayoutElement asks layout groups to leave the object alone.
    static bool IgnoresLayout(const RectTransform& rect);

private:
    static void Pass(RectTransform& rect, RectTransform::Axis axis);
};

} // namespace Ui

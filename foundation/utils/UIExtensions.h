#pragma once

namespace Lists {
class ScrollList;
}

namespace Korvex::Extentions {

// Jumps of a scroll list to either end, stated as a normalised position (x, y) with y = 1 at the top and
// x = 0 at the left, the way a layout names the ends. Our lists scroll along one axis from their start
// (0) to their end (1), so a vertical list goes to its start for the top and to its end for the bottom, and
// a horizontal list goes to its left end (x = 0) for both.
class UIExtensions {
public:
    static void ScrollToTop(Lists::ScrollList& scrollView);    // normalised position (0, 1)
    static void ScrollToBottom(Lists::ScrollList& scrollView); // normalised position (0, 0)
};

} // namespace Korvex::Extentions

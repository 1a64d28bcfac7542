#include "foundation/utils/UIExtensions.h"

#include "platform/lists/ScrollList.h"

namespace Korvex::Extentions {

namespace {

// The list's own position (0 at its start, 1 at its end) for a normalised position (x, y).
float AlongList(const Lists::ScrollList& scrollView, float x, float y) {
    return scrollView.GetOrientation() == Lists::ScrollList::Orientation::Vertical ? 1.0f - y : x;
}

} // namespace

void UIExtensions::ScrollToTop(Lists::ScrollList& scrollView) {
    scrollView.SetNormalizedPosition(AlongList(scrollView, 0.0f, 1.0f));
}

void UIExtensions::ScrollToBottom(Lists::ScrollList& scrollView) {
    scrollView.SetNormalizedPosition(AlongList(scrollView, 0.0f, 0.0f));
}

} // namespace Korvex::Extentions

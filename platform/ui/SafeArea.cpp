/*
 * Writes the safe area into the anchors as fractions of the screen; with size delta and position
 * at zero, the rectangle then coincides with the anchored area whatever its pivot.
 */
#include "platform/ui/SafeArea.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Ui {

void SafeArea::Apply() {
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &GetGameObject().AddComponent<RectTransform>();
    }
    const Rect area = Screen::SafeArea();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Screen keeps both sizes at 1 or more, so the divisions are defined. On a height of 1920, an
    // area from 96 to 1824 gives 0.05 and 0.95.
    rect->SetAnchorMin({area.X / screen.X, area.Y / screen.Y});
    rect->SetAnchorMax({(area.X + area.Width) / screen.X, (area.Y + area.Height) / screen.Y});
    rect->SetSizeDelta(Vector2::Zero());
    rect->SetAnchoredPosition(Vector2::Zero());
}

} // namespace Ui

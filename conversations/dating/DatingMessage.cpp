/*
 * Shows and hides one bubble. A raw line is parsed and then takes the same path as ready text,
 * which activates the object, sets the text and either grows the rectangle from nothing or snaps
 * it to full size.
 */
#include "conversations/dating/DatingMessage.h"

#include "foundation/grammar/ParseTool.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

void DatingMessage::Show(std::string_view text, bool animated) {
    ShowText(Tools::ParseTool::ParseMessage(text), animated);
}

void DatingMessage::ShowText(const std::string& text, bool animated) {
    GetGameObject().SetActive(true);
    if (_parts.Text != nullptr) {
        _parts.Text->SetText(text);
    }
    Ui::RectTransform* rect = ScaledRect();
    if (rect == nullptr) {
        return;
    }
    // A pop-in still running from an earlier call would go on changing the scale, so it is stopped
    // before either branch sets its own.
    Tween::Tweens::Kill(rect);
    if (animated) {
        rect->SetLocalScale({0.0f, 0.0f});
        Tween::Tweens::Scale(*rect, 1.0f, POP_IN_SECONDS);
    } else {
        rect->SetLocalScale({1.0f, 1.0f});
    }
}

void DatingMessage::HideWithAnimation() {
    GetGameObject().SetActive(false);
}

Ui::RectTransform* DatingMessage::ScaledRect() {
    return _parts.Scaled != nullptr ? _parts.Scaled : GetGameObject().GetComponent<Ui::RectTransform>();
}

} // namespace Parlune::UI

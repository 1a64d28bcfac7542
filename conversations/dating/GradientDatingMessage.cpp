/*
 * Adds the paid state to a bubble: the raw answer decides whether the marker shows and how wide
 * the text may be. The result is kept for DatingView, which asks IsPayed when the button is
 * tapped.
 */
#include "conversations/dating/GradientDatingMessage.h"

#include "foundation/grammar/GlobalStrings.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::UI {

void GradientDatingMessage::Awake() {
    TakeTextRect();
}

void GradientDatingMessage::TakeTextRect() {
    // A rectangle that is already known is kept, so calling this again costs nothing and never
    // replaces the builder's choice.
    if (_gradientParts.TextRect == nullptr && MessageParts().Text != nullptr) {
        _gradientParts.TextRect = MessageParts().Text->GetGameObject().GetComponent<Ui::RectTransform>();
    }
}

void GradientDatingMessage::CheckForPayed(std::string_view message, int datingAnswerPrice) {
    TakeTextRect();
    _isPayed = Korvex::Extentions::StringExtentions::CaseInsensitiveContains(
        message, GlobalStrings::PAY_COMMAND, Korvex::Extentions::StringComparison::OrdinalIgnoreCase);
    if (_gradientParts.PayedRoot != nullptr) {
        _gradientParts.PayedRoot->SetActive(_isPayed);
    }
    // Both sizes are written out, so a button reused for a free answer gets its width back. With
    // the default sizes a paid text is 398 wide instead of 520, which leaves 122 for the marker.
    if (_gradientParts.TextRect != nullptr) {
        _gradientParts.TextRect->SetSizeDelta(_isPayed ? _gradientParts.PayedSizeDelta
                                                       : _gradientParts.NormalSizeDelta);
    }
    if (_gradientParts.TxtPrice != nullptr) {
        _gradientParts.TxtPrice->SetText(std::to_string(datingAnswerPrice));
    }
}

} // namespace Parlune::UI

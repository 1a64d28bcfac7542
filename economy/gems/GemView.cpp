/*
 * Shows a balance in a label and animates it towards each new value. OnEnable writes the current
 * balance and subscribes; each change starts a coroutine that waits and then calls UpdateLabel,
 * which reads the balance afresh, so the first count already includes changes made during its
 * wait. The label's own text is the state that tells where a count starts.
 */
#include "economy/gems/GemView.h"

#include "platform/tween/Tweens.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Parlune::Store {
namespace {

// The number the label shows; a label that holds no number counts from the target, so it just shows it.
int ShownNumber(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "120" gives 120, while "120 gems", an empty text or a value
    // too large for an int gives the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

} // namespace

GemView::GemView(std::shared_ptr<Prototype::ConsumableData> gemData, Ui::Text& gemCount, float updateDelay)
    : _gemData(std::move(gemData)), _gemCount(gemCount), _updateDelay(updateDelay) {}

void GemView::OnEnable() {
    Ui::Text* label = _gemCount.Get();
    if (!_gemData || label == nullptr) {
        return;
    }
    label->SetText(std::to_string(_gemData->Count()));
    _subscription = _gemData->SubscribeOnCountChanged(
        *this, [this](int, Types::ConsumableChangeType) { StartCoroutine(UpdateAfterDelay()); });
}

void GemView::OnDisable() {
    if (_gemData && _subscription != 0) {
        _gemData->UnsubscribeOnCountChanged(_subscription);
    }
    _subscription = 0;
}

Engine::Routine GemView::UpdateAfterDelay() {
    co_await Engine::WaitForSeconds(_updateDelay);
    UpdateLabel();
}

void GemView::UpdateLabel() {
    Ui::Text* label = _gemCount.Get();
    if (label == nullptr) {
        return;
    }
    const int count = _gemData->Count();
    // Must be read before the next line replaces the text: a label at 100 with a balance of 150
    // counts from 100.
    const int shown = ShownNumber(label->GetText(), count);
    label->SetText(std::to_string(count));
    Engine::WeakRef<Ui::Text> target = _gemCount;
    Tween::Tweens::Float(*this, float(shown), float(count), COUNT_DURATION, [target](float value) {
        if (Ui::Text* text = target.Get()) {
            text->SetText(std::to_string(std::lround(value)));
        }
    });
    OnGemViewUpdated.Invoke();
}

} // namespace Parlune::Store

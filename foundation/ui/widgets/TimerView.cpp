/*
 * Counts seconds down and passes each new value to the views collected in Awake. The bus
 * subscription follows enabling and disabling, so a disabled timer keeps its remaining time.
 */
#include "foundation/ui/widgets/TimerView.h"

#include "foundation/events/EventBus.h"
#include "platform/engine/GameObject.h"

namespace Parlune::UI {

using Core::Events::EventBus;

void TimerView::Awake() {
    for (ITimeProgressView* view : GetGameObject().GetComponentsInChildren<ITimeProgressView>(true)) {
        _timeProgressViews.emplace_back(*view);
    }
}

void TimerView::OnEnable() {
    EventBus::Subscribe(this);
}

void TimerView::OnDisable() {
    EventBus::Unsubscribe(this);
}

void TimerView::SetTimer(int totalSeconds, int elapsedSeconds) {
    _totalSeconds = totalSeconds;
    _elapsedSeconds = elapsedSeconds;
    Display();
    // The views already show 0 here, while OnTimerTick raises the event before showing it.
    if (_elapsedSeconds == 0) {
        OnCompleted.Invoke();
    }
}

void TimerView::OnTimerTick() {
    if (_elapsedSeconds == 0) {
        return;
    }
    --_elapsedSeconds;
    // A negative start also ends here: -5 becomes -6, then 0.
    if (_elapsedSeconds <= 0) {
        _elapsedSeconds = 0;
        OnCompleted.Invoke();
    }
    // Coming after the event, this shows the new values if a handler has called SetTimer.
    Display();
}

void TimerView::Display() {
    for (const Engine::WeakRef<ITimeProgressView>& view : _timeProgressViews) {
        if (ITimeProgressView* display = view.Get()) {
            display->DisplayTimeProgress(_totalSeconds, _elapsedSeconds);
        }
    }
}

} // namespace Parlune::UI

/*
 * Routes presses, moves, releases and typed text to components. A press hit-tests the canvases,
 * finds one target object per kind of handler and stores them in g_pointers under the pointer id.
 * Later moves and the release of that id send to those stored targets; their own hit tests only
 * fill the event data and decide the click. Targets and the selection are weak handles, because
 * handlers may destroy objects between the steps. Text goes to g_selected alone, which a press
 * outside the selected object clears.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Ui {

namespace {

// What one press remembers until its release. The targets can be different objects: with a click
// handler on a button and a drag handler on the list around it, Click holds the button and Drag
// the list.
struct PointerState {
    Engine::WeakRef<Engine::GameObject> Down, Up, Click, Drag;
    Vector2 PressPosition;
    Vector2 LastPosition;
    bool Dragging = false;
};

// An entry exists only from a press to its release, so being in the map means that the pointer is
// down.
std::map<int, PointerState> g_pointers;
Engine::WeakRef<Engine::GameObject> g_selected;
const Engine::ProcessState::Registrar pointersReset("Ui::EventSystem", [] {
    g_pointers.clear();
    g_selected.Reset();
});

// The first object from `start` upwards with a live component implementing H.
template <class H>
Engine::GameObject* FindHandler(Engine::GameObject* start) {
    for (Engine::GameObject* object = start; object != nullptr; object = object->Parent()) {
        for (H* handler : object->GetComponents<H>()) {
            // H has no link to Component, so a cross-cast is needed to reach the enabled state. A
            // handler that is not a component is passed over.
            const auto* component = dynamic_cast<const Engine::Component*>(handler);
            if (component != nullptr && component->IsActiveAndEnabled()) {
                return object;
            }
        }
    }
    return nullptr;
}

// Calls every live H of the object. Handlers may destroy or disable things, so each one is checked
// through a weak handle just before its call.
template <class H, class Call>
void Send(Engine::GameObject* object, Call call, bool liveOnly = true) {
    // A target that was never found, or has died since, arrives as null, so callers pass Get()
    // unchecked.
    if (object == nullptr) {
        return;
    }
    std::vector<Engine::WeakRef<H>> handlers;
    for (H* handler : object->GetComponents<H>()) {
        handlers.emplace_back(*handler);
    }
    for (const Engine::WeakRef<H>& weak : handlers) {
        H* handler = weak.Get();
        // Casting a null pointer gives null, so a handler that died during an earlier call gets as
        // far as the test below and is skipped there.
        const auto* component = dynamic_cast<const Engine::Component*>(handler);
        if (handler != nullptr && (!liveOnly || (component != nullptr && component->IsActiveAndEnabled()))) {
            call(*handler);
        }
    }
}

// Depth-first search for the topmost graphic at a canvas point. `blocked` means that graphics at
// this level cannot be hit; it is passed by value, so a group affects its own subtree and not its
// siblings.
Engine::GameObject* Visit(Engine::GameObject& object, Vector2 point, bool blocked) {
    // An object destroyed this frame is gone for the player already.
    if (!object.ActiveSelf() || object.IsPendingDestroy()) {
        return nullptr;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled()) {
            // A group can add blocking to what its parents decided but not lift it, unless it
            // ignores them; then its own setting stands alone. Under a parent that lets raycasts
            // through, a group with both IgnoreParentGroups and BlocksRaycasts can be hit again.
            blocked = group->IgnoreParentGroups() ? !group->BlocksRaycasts() : blocked || !group->BlocksRaycasts();
        }
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    for (const RectMask* mask : object.GetComponents<RectMask>()) {
        // A point outside the mask rules out the whole subtree, even children whose own rectangles
        // hold it. An enabled mask without a RectTransform lets no point in.
        if (mask->Enabled() && (rect == nullptr || !rect->CanvasBounds().Contains(point))) {
            return nullptr;
        }
    }
    // Children are drawn over their parent and later ones over earlier ones, so the search goes
    // backwards and tries the object itself last. Three children are visited as 2, 1, 0; with none
    // the loop does not run.
    for (size_t i = object.ChildCount(); i-- > 0;) {
        if (Engine::GameObject* hit = Visit(object.Child(i), point, blocked)) {
            return hit;
        }
    }
    // Tested only after the children, because a group further down may have lifted the block.
    if (!blocked) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->Enabled() && graphic->RaycastTarget() && graphic->Raycast(point)) {
                return &object;
            }
        }
    }
    return nullptr;
}

PointerEventData MakeData(int pointerId, Vector2 position, const PointerState& state, Vector2 canvasPosition,
                          Engine::GameObject* hit) {
    PointerEventData data;
    data.PointerId = pointerId;
    data.Position = position;
    // Measured from the previous position, so the data must be built before LastPosition moves on:
    // from (10, 10) to (14, 10) the delta is (4, 0).
    data.Delta = position - state.LastPosition;
    data.PressPosition = state.PressPosition;
    data.CanvasPosition = canvasPosition;
    data.Hit = hit;
    // Without a live down target the click target stands in as the pressed object; with neither,
    // Press is null.
    data.Press = state.Down.Get() != nullptr ? state.Down.Get() : state.Click.Get();
    data.Dragging = state.Dragging;
    return data;
}

float Length(Vector2 v) {
    return std::sqrt(v.X * v.X + v.Y * v.Y);
}

} // namespace

// Starts no layout pass itself; the pointer functions run one before they call it. On a miss
// canvasPosition keeps the value the caller gave it.
Engine::GameObject* EventSystem::Raycast(Vector2 screenPosition, Vector2* canvasPosition) {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (size_t i = canvases.size(); i-- > 0;) {
        const Vector2 point = canvases[i]->ScreenToCanvas(screenPosition);
        if (Engine::GameObject* hit = Visit(canvases[i]->GetGameObject(), point, false)) {
            if (canvasPosition != nullptr) {
                *canvasPosition = point;
            }
            return hit;
        }
    }
    return nullptr;
}

void EventSystem::PointerDown(Vector2 screenPosition, int pointerId) {
    if (g_pointers.count(pointerId) != 0) {
        PointerUp(g_pointers[pointerId].LastPosition, pointerId); // a lost release: finish the old press first
    }
    Canvas::UpdateAllLayouts();
    Input::Press(pointerId, screenPosition);
    Vector2 canvasPoint;
    Engine::GameObject* hit = Raycast(screenPosition, &canvasPoint);

    // A press outside the selected object ends its editing (a press on it keeps it).
    Engine::GameObject* selectable = FindHandler<ISelectHandler>(hit);
    // The comparison uses the handler found above the hit, so a press on a label inside the
    // selected field counts as a press on the field.
    if (g_selected.Get() != nullptr && selectable != g_selected.Get()) {
        SetSelected(nullptr);
    }

    PointerState& state = g_pointers[pointerId];
    state = {};
    state.PressPosition = screenPosition;
    state.LastPosition = screenPosition;
    // A press on nothing leaves all four targets empty, but the entry stays, so the pointer still
    // counts as down until its release.
    state.Down = Engine::WeakRef<Engine::GameObject>(FindHandler<IPointerDownHandler>(hit));
    state.Up = Engine::WeakRef<Engine::GameObject>(FindHandler<IPointerUpHandler>(hit));
    state.Click = Engine::WeakRef<Engine::GameObject>(FindHandler<IPointerClickHandler>(hit));
    // This target also gets OnBeginDrag and OnEndDrag, so an object that implements only those two
    // is not found.
    state.Drag = Engine::WeakRef<Engine::GameObject>(FindHandler<IDragHandler>(hit));
    const PointerEventData data = MakeData(pointerId, screenPosition, state, canvasPoint, hit);
    Send<IPointerDownHandler>(state.Down.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(Vector2 screenPosition, int pointerId) {
    auto it = g_pointers.find(pointerId);
    if (it == g_pointers.end()) {
        return; // hovering: nothing listens to it
    }
    Input::Move(pointerId, screenPosition);
    Vector2 canvasPoint;
    Canvas::UpdateAllLayouts();
    Engine::GameObject* hit = Raycast(screenPosition, &canvasPoint);
    PointerState& state = it->second;
    const PointerEventData data = MakeData(pointerId, screenPosition, state, canvasPoint, hit);
    // The straight distance from the press counts, not the path travelled: an offset of (6, 8) is
    // exactly 10 and starts the drag.
    if (!state.Dragging && Length(screenPosition - state.PressPosition) >= DRAG_THRESHOLD) {
        // Set even when nothing handles drags and kept until the release, so moving back to the
        // start does not make the press a click again.
        state.Dragging = true;
        PointerEventData begin = data;
        begin.Dragging = true;
        Send<IBeginDragHandler>(state.Drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    if (state.Dragging) {
        PointerEventData drag = data;
        drag.Dragging = true;
        Send<IDragHandler>(state.Drag.Get(), [&](IDragHandler& h) { h.OnDrag(drag); });
    }
    // The handlers may have ended this pointer (a handler that calls PointerUp): look it up again.
    it = g_pointers.find(pointerId);
    if (it != g_pointers.end()) {
        it->second.LastPosition = screenPosition;
    }
}

void EventSystem::PointerUp(Vector2 screenPosition, int pointerId) {
    auto it = g_pointers.find(pointerId);
    if (it == g_pointers.end()) {
        return;
    }
    // Copied and erased before any handler runs, so a handler that releases the same id again
    // finds no entry and returns at once.
    const PointerState state = it->second;
    g_pointers.erase(it);
    Input::Release(pointerId);
    Canvas::UpdateAllLayouts();
    Vector2 canvasPoint;
    Engine::GameObject* hit = Raycast(screenPosition, &canvasPoint);
    const PointerEventData data = MakeData(pointerId, screenPosition, state, canvasPoint, hit);
    Send<IPointerUpHandler>(state.Up.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Read only after OnPointerUp has run, since that handler may have destroyed the click target.
    Engine::GameObject* clicked = state.Click.Get();
    // The release may hit another graphic as long as the lookup from it ends at the same object:
    // pressing a button's label and releasing on its icon is a click.
    if (!state.Dragging && clicked != nullptr && FindHandler<IPointerClickHandler>(hit) == clicked) {
        Send<IPointerClickHandler>(clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (state.Dragging) {
        Send<IEndDragHandler>(state.Drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
}

bool EventSystem::ScreenCenterOf(const Engine::GameObject& object, Vector2& screenPosition) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (rect == nullptr || canvas == nullptr || !canvas->IsActiveAndEnabled()) {
        return false;
    }
    Canvas::UpdateAllLayouts();
    // The centre goes from local to canvas to screen space, after the layout pass that may still
    // move or resize the rectangle.
    screenPosition = canvas->CanvasToScreen(rect->LocalToCanvas().Apply(rect->GetRect().Center()));
    return true;
}

// Takes the normal pointer path, so whatever covers the object gets the tap instead. True means
// only that a position was found, not that the object reacted.
bool EventSystem::Tap(const Engine::GameObject& object, int pointerId) {
    Vector2 position;
    if (!ScreenCenterOf(object, position)) {
        return false;
    }
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
    return true;
}

Engine::GameObject* EventSystem::Selected() {
    return g_selected.Get();
}

void EventSystem::SetSelected(Engine::GameObject* object) {
    Engine::GameObject* old = g_selected.Get();
    if (old == object) {
        return;
    }
    // Stored before OnDeselect runs, so a handler that asks for Selected() already sees the new
    // object.
    g_selected = Engine::WeakRef<Engine::GameObject>(object);
    // The old selection hears of its end even when it was just disabled (that is often why it ends).
    Send<IDeselectHandler>(
        old, [](IDeselectHandler& h) { h.OnDeselect(); }, false);
    // OnDeselect may itself have selected something else. That nested call has sent its own
    // OnSelect, so this outdated one is dropped.
    if (g_selected.Get() == object) {
        Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

void EventSystem::TextInput(std::string_view utf8) {
    // A string_view need not end in a zero byte, while OnTextInput takes a C string, hence the
    // copy.
    const std::string text(utf8);
    Send<ITextInputHandler>(g_selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(text.c_str()); });
}

void EventSystem::Backspace() {
    Send<ITextInputHandler>(g_selected.Get(), [](ITextInputHandler& h) { h.OnBackspace(); });
}

void EventSystem::Submit() {
    Send<ITextInputHandler>(g_selected.Get(), [](ITextInputHandler& h) { h.OnSubmit(); });
}

} // namespace Ui

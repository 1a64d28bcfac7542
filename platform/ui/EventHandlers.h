#pragma once

#include "platform/ui/PointerEventData.h"

namespace Ui {

// Pointer and selection handler interfaces. A component implements the ones it wants; the EventSystem
// delivers each event to the first object, from the one hit up through its ancestors, that has a component
// implementing that interface (so a label inside a button lets the button get the tap). Handlers run on the
// main thread, from inside EventSystem calls; they may change, create and destroy objects.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that got the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and a release on the same object with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Sent once the pointer has moved beyond EventSystem::DRAG_THRESHOLD pixels from the press.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// The selected object (an input field being edited) changes.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Keyboard text for the selected object.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    // UTF-8 text typed (one or more characters).
    virtual void OnTextInput(const char* utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
};

} // namespace Ui

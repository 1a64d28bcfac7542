/*
 * Translates SDL events into calls on the UI's event system, the key input and the application.
 * Handle sorts the events; mouse and finger positions pass through the viewport into game screen
 * pixels, so the viewport and the window size must be set before pointer events arrive. The mapper
 * remembers whether the mouse is held and which pointer id each finger has, and it drops moves and
 * releases that have no press on record. Going to the background and quitting both clear that
 * record before they tell the application.
 */
#include "platform/desktop/InputMapper.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/ScrollList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"

namespace Desktop {

void InputMapper::SetWindowSize(int width, int height) {
    _windowWidth = static_cast<float>(width);
    _windowHeight = static_cast<float>(height);
}

// SDL gives a finger's place as a fraction of the window: 0.5 in a window 400 wide is 200 window
// units, which the viewport then maps to the game screen.
Ui::Vector2 InputMapper::FingerPosition(const SDL_TouchFingerEvent& finger) const {
    return _viewport.WindowToScreen({finger.x * _windowWidth, finger.y * _windowHeight});
}

// Gives a finger the same pointer id from press to release. A new finger takes the first gap: with
// the first and third ids in use, it gets the second. The search ends because the map holds
// finitely many ids.
int InputMapper::FingerPointer(SDL_FingerID finger) {
    if (auto found = _fingers.find(finger); found != _fingers.end()) {
        return found->second;
    }
    // The lowest id not in use, so ids stay small however many touches come and go.
    auto taken = [this](int id) {
        for (const auto& [key, value] : _fingers) {
            if (value == id) {
                return true;
            }
        }
        return false;
    };
    int id = FIRST_FINGER_POINTER_ID;
    while (taken(id)) {
        ++id;
    }
    _fingers[finger] = id;
    return id;
}

// A finger that was down gets no release: it could click whatever sits under it.
void InputMapper::GoToBackground() {
    ForgetPointers();
    Engine::Application::Pause(true);
}

// Application::Quit pauses first, so everything is saved before the loop stops.
void InputMapper::Quit() {
    _quit = true;
    ForgetPointers();
    Engine::Application::Quit();
}

void InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as mouse events, marked SDL_TOUCH_MOUSEID. They are skipped
        // throughout, or one tap would press twice: once as the mouse and once as a finger.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            _mouse = _viewport.WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            _mouseHeld = true;
            // A drag that leaves the window still ends with a release here.
            SDL_CaptureMouse(SDL_TRUE);
            Ui::EventSystem::PointerDown(_mouse, MOUSE_POINTER_ID);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            // Kept up to date with no button held too, because Wheel looks for the list under this
            // position.
            _mouse = _viewport.WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            if (_mouseHeld) {
                Ui::EventSystem::PointerMove(_mouse, MOUSE_POINTER_ID);
            }
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts when its press is on record. After ForgetPointers, the late release of
        // a button that was down is dropped here and clicks nothing.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && _mouseHeld) {
            _mouse = _viewport.WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            // Cleared before PointerUp, so whatever the release sets off finds the mouse already
            // free.
            _mouseHeld = false;
            SDL_CaptureMouse(SDL_FALSE);
            Ui::EventSystem::PointerUp(_mouse, MOUSE_POINTER_ID);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            // A flipped direction means that SDL's values have the opposite sign, so a flipped -1
            // becomes 1 and Wheel sees one convention.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Wheel(event.wheel.preciseX * flip, event.wheel.preciseY * flip);
        }
        break;
    case SDL_FINGERDOWN: {
        const Ui::Vector2 position = FingerPosition(event.tfinger);
        _fingerPositions[event.tfinger.fingerId] = position;
        Ui::EventSystem::PointerDown(position, FingerPointer(event.tfinger.fingerId));
        break;
    }
    case SDL_FINGERMOTION:
        // An unknown finger gets no id here, unlike on a press, so one forgotten in mid-drag stays
        // silent until it is put down again.
        if (_fingers.count(event.tfinger.fingerId) != 0) {
            const Ui::Vector2 position = FingerPosition(event.tfinger);
            _fingerPositions[event.tfinger.fingerId] = position;
            Ui::EventSystem::PointerMove(position, _fingers[event.tfinger.fingerId]);
        }
        break;
    case SDL_FINGERUP:
        if (auto found = _fingers.find(event.tfinger.fingerId); found != _fingers.end()) {
            // Copied out because erasing invalidates the iterator. The id is free again before
            // PointerUp runs.
            const int id = found->second;
            _fingers.erase(found);
            _fingerPositions.erase(event.tfinger.fingerId);
            Ui::EventSystem::PointerUp(FingerPosition(event.tfinger), id);
        }
        break;
    case SDL_TEXTINPUT:
        // Typed characters arrive here as UTF-8, apart from the key events of the same keys, so
        // KeyDown needs no entries for letters.
        Ui::EventSystem::TextInput(event.text.text);
        break;
    case SDL_KEYDOWN:
        // Backspace and Enter are handled before the repeat test, so holding Backspace goes on
        // deleting. The remaining keys count on their first press.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            Ui::EventSystem::Backspace();
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            Ui::EventSystem::Submit();
        } else if (event.key.repeat == 0) {
            KeyDown(event.key.keysym.sym);
        }
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Engine::Application::Focus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A change of focus leaves held pointers and _minimized as they are; minimising is
            // what clears the pointers.
            Engine::Application::Focus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimized = true;
            GoToBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Shown and maximized events also come when the window was never minimised. The flag
            // lets the application resume here just once for each minimise.
            if (_minimized) {
                _minimized = false;
                Engine::Application::Pause(false);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // SDL can follow the closing of the last window with SDL_QUIT, so Quit may run twice
            // for one close.
            Quit();
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        GoToBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Engine::Application::Pause(false);
        break;
    case SDL_QUIT:
        Quit();
        break;
    default:
        break;
    }
}

// Held keys repeat: only the first press is a key going down.
void InputMapper::KeyDown(SDL_Keycode key) {
    // Built once, on the first key. The back key shares Escape's code, and keys missing from the
    // table are ignored.
    static const std::map<SDL_Keycode, Ui::KeyCode> KEYS = {
        {SDLK_ESCAPE, Ui::KeyCode::Escape}, {SDLK_AC_BACK, Ui::KeyCode::Escape}, {SDLK_F1, Ui::KeyCode::F1},
        {SDLK_F2, Ui::KeyCode::F2},         {SDLK_F3, Ui::KeyCode::F3},          {SDLK_F4, Ui::KeyCode::F4},
    };
    if (auto found = KEYS.find(key); found != KEYS.end()) {
        Ui::Input::KeyDown(found->second);
    }
}

// Drops the held mouse and the fingers without sending PointerUp. Their later moves and releases
// then find no record in Handle and go nowhere. The last mouse position stays, as the wheel still
// needs it.
void InputMapper::ForgetPointers() {
    if (_mouseHeld) {
        _mouseHeld = false;
        SDL_CaptureMouse(SDL_FALSE);
    }
    _fingers.clear();
    _fingerPositions.clear();
}

void InputMapper::Wheel(float x, float y) {
    Engine::GameObject* hit = Ui::EventSystem::Raycast(_mouse);
    // The thing hit is usually something inside a list, so the list is looked for among its
    // parents. If the list found is inactive, the wheel does nothing and no outer list is tried.
    Lists::ScrollList* list = hit != nullptr ? hit->GetComponentInParent<Lists::ScrollList>() : nullptr;
    if (list == nullptr || !list->IsActiveAndEnabled()) {
        return;
    }
    // Wheel up (away from the player) shows what comes before; a sideways wheel moves a horizontal list.
    const float notches =
        list->GetOrientation() == Lists::ScrollList::Orientation::Vertical ? -y : (x != 0.0f ? x : -y);
    // One notch up on a vertical list has y = 1, so notches is -1 and the position falls by one
    // WHEEL_STEP. A horizontal list uses x, or -y when x is 0, so a plain wheel moves it as well.
    list->SetScrollPosition(list->ScrollPosition() + notches * WHEEL_STEP);
}

} // namespace Desktop

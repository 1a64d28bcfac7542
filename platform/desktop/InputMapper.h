#pragma once

#include "platform/desktop/Viewport.h"

#include <SDL.h>
#include <map>

namespace Desktop {

// Turns SDL events into the game's input and application notifications. Call Handle for every event between
// frames (never inside FrameLoop::Step); the handlers the events reach run inside the call.
//
//   left mouse button      press, drag and release of pointer MOUSE_POINTER_ID (moves count only while held)
//   touch fingers          pointers FIRST_FINGER_POINTER_ID, +1, ... in the order they went down
//   mouse wheel            scrolls the Lists::ScrollList under the mouse by WHEEL_STEP canvas units a notch
//   typed text             EventSystem::TextInput; Backspace and Enter go to the selected input field
//   Escape (and the back   Ui::Input::KeyDown of KeyCode::Escape; F1 to F4 likewise (key repeats ignored)
//   button), F1 to F4
//   focus lost / gained    Application::Focus(false / true)
//   minimised / restored   Application::Pause(true / false) (so the game saves as it would going to the
//                          background on a phone); the same for the background events of a touch device
//   window closed / quit   Application::Quit, which raises Pause(true) first, so everything is saved
// Positions are mapped from window points to game screen pixels through the viewport (letterbox bars
// included, y flipped).
class InputMapper {
public:
    static constexpr int MOUSE_POINTER_ID = 0;
    static constexpr int FIRST_FINGER_POINTER_ID = 1;
    static constexpr float WHEEL_STEP = 80.0f;

    void SetViewport(const Viewport& viewport) { _viewport = viewport; }
    const Viewport& GetViewport() const { return _viewport; }
    // The window's size in points, for touch positions (SDL gives them as fractions of the window).
    void SetWindowSize(int width, int height);

    void Handle(const SDL_Event& event);

    // Forgets the pointers held down, without releasing them in the UI: a release there could click the
    // button under a finger that never lifted (the window was minimised or closed under it). The next press
    // of the same pointer starts afresh.
    void ForgetPointers();
    bool MouseHeld() const { return _mouseHeld; }
    bool QuitRequested() const { return _quit; }

private:
    void GoToBackground();
    void Quit();
    void Wheel(float x, float y);
    void KeyDown(SDL_Keycode key);
    Ui::Vector2 FingerPosition(const SDL_TouchFingerEvent& finger) const;
    int FingerPointer(SDL_FingerID finger);

    Viewport _viewport;
    float _windowWidth = 0.0f;
    float _windowHeight = 0.0f;
    bool _mouseHeld = false;
    Ui::Vector2 _mouse;
    bool _minimized = false;
    bool _quit = false;
    std::map<SDL_FingerID, int> _fingers;
    std::map<SDL_FingerID, Ui::Vector2> _fingerPositions;
};

} // namespace Desktop

#include "platform/ui/Input.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Ui {

namespace {
struct Finger {
    int Id;
    Vector2 Position;
    Vector2 Base;     // where it was at the end of the previous frame
    int64_t EventFor; // the frame its latest movement belongs to
    int64_t DownFor;  // the frame it went down in
};
std::vector<Finger> g_fingers;
// The frame each key's latest press belongs to.
std::map<KeyCode, int64_t> g_keysDown;
const Engine::ProcessState::Registrar fingersReset("Ui::Input", [] {
    g_fingers.clear();
    g_keysDown.clear();
});

// Input fed now is seen by the next frame to run (or, inside a frame, the one after it).
int64_t FrameOfNewInput() {
    return Engine::Time::FrameCount() + 1;
}
// The frame whose input a reader sees: the running one, or between frames the one that just ran.
int64_t FrameBeingRead() {
    return Engine::Time::FrameCount();
}

Finger* FindFinger(int id) {
    auto it = std::find_if(g_fingers.begin(), g_fingers.end(), [id](const Finger& f) { return f.Id == id; });
    return it == g_fingers.end() ? nullptr : &*it;
}
} // namespace

int Input::TouchCount() {
    return static_cast<int>(g_fingers.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("Input::GetTouch(" + std::to_string(index) + ") with " + std::to_string(TouchCount()) +
                                " touches; check TouchCount() first");
    }
    const Finger& finger = g_fingers[static_cast<size_t>(index)];
    const int64_t frame = FrameBeingRead();
    Touch touch;
    touch.FingerId = finger.Id;
    touch.Position = finger.Position;
    touch.DeltaPosition = finger.EventFor == frame ? finger.Position - finger.Base : Vector2::Zero();
    if (finger.DownFor == frame) {
        touch.Phase = TouchPhase::Began;
        touch.DeltaPosition = Vector2::Zero();
    } else {
        touch.Phase = touch.DeltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return touch;
}

bool Input::GetKeyDown(KeyCode key) {
    auto found = g_keysDown.find(key);
    return found != g_keysDown.end() && found->second == FrameBeingRead();
}

void Input::KeyDown(KeyCode key) {
    g_keysDown[key] = FrameOfNewInput();
}

void Input::Press(int fingerId, Vector2 screenPosition) {
    const int64_t frame = FrameOfNewInput();
    if (Finger* finger = FindFinger(fingerId)) {
        *finger = {fingerId, screenPosition, screenPosition, frame, frame};
        return;
    }
    g_fingers.push_back({fingerId, screenPosition, screenPosition, frame, frame});
}

void Input::Move(int fingerId, Vector2 screenPosition) {
    Finger* finger = FindFinger(fingerId);
    if (finger == nullptr) {
        return;
    }
    const int64_t frame = FrameOfNewInput();
    if (finger->EventFor != frame) {
        finger->Base = finger->Position;
        finger->EventFor = frame;
    }
    finger->Position = screenPosition;
}

void Input::Release(int fingerId) {
    std::erase_if(g_fingers, [fingerId](const Finger& f) { return f.Id == fingerId; });
}

} // namespace Ui

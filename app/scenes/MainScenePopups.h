#pragma once

#include "platform/tween/AnimationCurve.h"

namespace Engine {
class GameObject;
}
namespace Parlune {
namespace Popups {
class PopupManager;
}
namespace Core::Popups {
class UnmatchPopup;
}
namespace UI {
class TimerView;
}
} // namespace Parlune

namespace Parlune::App {

// What BuildMainScenePopups made; borrowed pointers that live as long as the scene.
struct MainScenePopups {
    Popups::PopupManager* Manager = nullptr;
    Core::Popups::UnmatchPopup* Unmatch = nullptr;
};

// The popup layer of the main scene, under `canvas` as "Popups" (drawn above the screens): the popup manager
// with the two shell popups, "DatingLoadFailedPopup" and "PhotoBuyGameErrorPopup" (each a centred card with its
// message and "BtnOk" over the dimmed screen, hidden), and "UnmatchPopup" with its view "UnmatchPopupView"
// (the dimmed screen, hidden) holding the sliding panel "View": avatar "Avatar", header "TxtHeader", buttons
// "BtnUnmatch", "BtnCancel" and "BtnClose". The unmatch panel answers IUnmatchRequestListener requests.
MainScenePopups BuildMainScenePopups(Engine::GameObject& canvas);

// A countdown under `parent`, named `name`: a ring ("Ring", emptying as the time runs) beside its time as text
// ("TxtTime", hh:mm:ss), both driven by the TimerView returned. For the match list and the banners.
UI::TimerView& BuildCountdown(Engine::GameObject& parent, const char* name);

// The curve of a button's scale pulse (ScaleAnimation): from 1 up to PULSE_PEAK at mid-pulse and back, leaving
// and arriving flat so the pulse has no kink where it loops.
inline constexpr float PULSE_PEAK = 1.08f;
Tween::AnimationCurve ButtonPulseCurve();

} // namespace Parlune::App

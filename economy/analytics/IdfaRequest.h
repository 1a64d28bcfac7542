#pragma once

#include "platform/engine/Component.h"

// The advertising-tracking permission request of the other mobile platform. The desktop and this platform
// have no such permission, so the request does nothing; callers still make it where the phone would ask
// (when the welcome popup hides), so that the flow reads the same on every platform.
//
// It lies outside the game's namespaces, as the platform hook it stands for does.
class IdfaRequest : public Engine::Component {
public:
    // Does nothing here. Safe to call at any time, from anywhere on the main thread.
    static void Request();
};

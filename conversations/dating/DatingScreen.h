#pragma once

#include "foundation/ui/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace Engine {
class GameObject;
}
namespace Parlune::Chat {
class DatingView;
}

namespace Parlune::Screens {

// The overlay over the chat where a date plays. While the date's assets load, a loading indicator appears
// after 2 s, unless the date is ready (the view's OnDatingReady) or the screen is hidden before.
//
// Screens stay enabled for the life of the scene, so the view's event is followed while the screen is hidden.
class DatingScreen : public GameScreen {
public:
    static constexpr float LOADING_INFO_DELAY = 2.0f;

    // Scene data, set by the builder (the screen follows the view from then on).
    struct Parts {
        Chat::DatingView* DatingView = nullptr;
        Engine::GameObject* LoadingObject = nullptr;
    };
    void SetParts(const Parts& parts);

    GameScreenId ScreenId() const override { return GameScreenId::Dating; }
    // The base show, then the loading hint starts.
    void Show() override;
    // The base hide; the loading indicator goes and a pending hint is cancelled.
    void Hide() override;

    void OnEnable() override;
    void OnDisable() override;

    void OnDatingReady();

    bool IsLoadingInfoPending() const { return _showLoadingInfo.IsRunning(); }

private:
    void Subscribe();
    void Unsubscribe();
    Engine::Routine ShowLoadingInfo();
    void StopLoadingInfo();

    Parts _parts;
    Engine::RoutineHandle _showLoadingInfo;
    Engine::WeakRef<Chat::DatingView> _readySource; // the view may go first when the scene unloads
    Engine::Event<>::Token _readyToken = 0;
};

} // namespace Parlune::Screens

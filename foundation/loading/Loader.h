#pragma once

#include "foundation/types/IDataAssginResultListener.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Image.h"

#include <string>

namespace Parlune::Core {

// The component of the loading scene that decides how start-up ends, once the roster assembly has told its
// result (IDataAssginResultListener.OnDataAssigned):
//   - network unreachable at that moment: the connection screen is shown, whatever the result;
//   - no roster: the no-data view is shown;
//   - otherwise: wait for the game clock's first answer (TimeManager::IsInitialized), start the online
//     services in `_environment` (a failure is logged as an error, sent to crash reporting as a non-fatal
//     report, and start-up goes on), then load SceneToLoad asynchronously, replacing the loading scene,
//     while the progress bar's fill amount follows the load.
// Only the first result counts. The connection screen waits for the network: on the first reachable answer
// of the connectivity check (the game clock runs it once a second) it hides and start-up goes on with the
// result that arrived, as if the network had been there. The no-data view is final. Each stage is written to
// the information log.
//
// Wiring (the scene builder, before the first frame): the progress bar image, the two views (hidden until
// shown here), the scene name and the environment. Subscribes to the event bus while enabled. Main thread
// only; the sequence runs as timed routines of this component and so ends with it.
class Loader : public Engine::Component, public Types::IDataAssginResultListener {
public:
    enum class State {
        WaitingForData,
        ConnectionScreen,
        NoDataView,
        WaitingForClock,
        StartingOnlineServices,
        LoadingScene
    };

    // The name of the scene that replaces the loading scene.
    std::string SceneToLoad = "Main";

    void SetProgressImage(Ui::Image& image) { _imgLoadProgress = image.Weak<Ui::Image>(); }
    void SetConnectionScreen(Engine::GameObject& view) { _connectionScreen = view.Weak(); }
    void SetNoDataView(Engine::GameObject& view) { _noDataView = view.Weak(); }
    void SetEnvironment(std::string environment) { _environment = std::move(environment); }
    const std::string& Environment() const { return _environment; }

    State CurrentState() const { return _state; }
    // The running scene load; empty (IsValid() false) until it starts.
    const Engine::AsyncOperation& AsyncLoad() const { return _asyncLoad; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnDataAssigned(bool result) override;

private:
    Engine::Routine LoadMainScene();
    Engine::Routine WaitForTimeManager();
    Engine::Routine InitializeOnlineServices();
    // With the network reachable: the main scene's load for a roster, the no-data view without one.
    void GoOn();
    void OnConnectionCheck(bool reachable);
    static void Show(const Engine::WeakRef<Engine::GameObject>& view);

    Engine::WeakRef<Ui::Image> _imgLoadProgress;
    Engine::WeakRef<Engine::GameObject> _connectionScreen;
    Engine::WeakRef<Engine::GameObject> _noDataView;
    Engine::AsyncOperation _asyncLoad;
    std::string _environment = "production";
    State _state = State::WaitingForData;
    bool _dataResult = false;
    int _connectionCheckSubscription = -1;
};

} // namespace Parlune::Core

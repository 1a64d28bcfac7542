/*
 * Carries start-up from the data answer to the scene load as a state machine kept in `_state`.
 * OnDataAssigned either goes straight to GoOn or parks on the connection screen, from which
 * OnConnectionCheck calls GoOn later. GoOn ends at the no-data view or starts LoadMainScene, which
 * runs the clock wait, the online services and the scene load strictly one after another. Update
 * only mirrors the progress of that load.
 */
#include "foundation/loading/Loader.h"

#include "foundation/events/EventBus.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/tools/InternetConnection.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/CrashReporting.h"
#include "platform/services/OnlineServices.h"

namespace Parlune::Core {

using Engine::Log;

// The connectivity callback captures `this`, so the id is kept for OnDisable to cancel it.
void Loader::OnEnable() {
    Events::EventBus::Subscribe(this);
    _connectionCheckSubscription =
        Tools::InternetConnection::SubscribeOnConnectionCheck([this](bool reachable) { OnConnectionCheck(reachable); });
}

void Loader::OnDisable() {
    Events::EventBus::Unsubscribe(this);
    // -1 means no subscription; resetting it keeps a repeated OnDisable from cancelling the same
    // id twice.
    if (_connectionCheckSubscription >= 0) {
        Tools::InternetConnection::UnsubscribeOnConnectionCheck(_connectionCheckSubscription);
        _connectionCheckSubscription = -1;
    }
}

void Loader::Update() {
    // Stays invalid until the last step of LoadMainScene, so the bar is untouched before then.
    if (_asyncLoad.IsValid()) {
        if (Ui::Image* image = _imgLoadProgress.Get()) {
            image->SetFillAmount(_asyncLoad.Progress());
        }
    }
}

void Loader::Show(const Engine::WeakRef<Engine::GameObject>& view) {
    if (Engine::GameObject* object = view.Get()) {
        object->SetActive(true);
    }
}

void Loader::OnDataAssigned(bool result) {
    // Each path below leaves WaitingForData, which is what turns a second answer away.
    if (_state != State::WaitingForData) {
        Log::Warning("Loader: start-up data was already answered; a later answer is ignored.");
        return;
    }
    Log::Info(std::string("Start-up data assigned: ") + (result ? "true" : "false"));
    // Stored before the network test, because GoOn may read it much later, from OnConnectionCheck.
    _dataResult = result;
    if (!Tools::InternetConnection::CheckConnection()) {
        _state = State::ConnectionScreen;
        Log::Info("Network unreachable: connection screen shown");
        Show(_connectionScreen);
        return;
    }
    GoOn();
}

void Loader::OnConnectionCheck(bool reachable) {
    // Only the connection screen waits for the network; before the data answer the check above decides.
    if (_state != State::ConnectionScreen || !reachable) {
        return;
    }
    Log::Info("Network reachable again: start-up goes on");
    if (Engine::GameObject* object = _connectionScreen.Get()) {
        object->SetActive(false);
    }
    GoOn();
}

// Runs at most once: its callers require WaitingForData or ConnectionScreen, and it leaves both
// for good.
void Loader::GoOn() {
    if (_dataResult) {
        // Set here as well: the next connectivity answer must not start a second load.
        _state = State::WaitingForClock;
        StartCoroutine(LoadMainScene());
        return;
    }
    _state = State::NoDataView;
    Log::Info("No character data: no-data view shown");
    Show(_noDataView);
}

Engine::Routine Loader::LoadMainScene() {
    _state = State::WaitingForClock;
    const Engine::RoutineHandle clock = StartCoroutine(WaitForTimeManager());
    // The handle lives in the coroutine frame, so this pointer stays good while the routine is
    // suspended.
    const auto* waitingForClock = &clock;
    co_await Engine::WaitUntil([waitingForClock] { return waitingForClock->IsDone(); });
    Log::Info("Game clock ready");

    _state = State::StartingOnlineServices;
    const Engine::RoutineHandle services = StartCoroutine(InitializeOnlineServices());
    const auto* startingServices = &services;
    // Waits for the end of the attempt, not for its success; a reported failure also ends that
    // routine normally, and the scene load follows.
    co_await Engine::WaitUntil([startingServices] { return startingServices->IsDone(); });

    _state = State::LoadingScene;
    Log::Info("Loading scene " + SceneToLoad);
    _asyncLoad = Engine::SceneManager::LoadSceneAsync(SceneToLoad);
}

Engine::Routine Loader::WaitForTimeManager() {
    // Finishes without giving up a frame when the clock is already initialized; otherwise it looks
    // again each frame for as long as it takes.
    while (!Timers::TimeManager::IsInitialized()) {
        co_await Engine::NextFrame();
    }
}

Engine::Routine Loader::InitializeOnlineServices() {
    Log::Info("Starting online services in environment " + _environment);
    // Collects the error text from both ways of failing, an exception from the call itself and an
    // operation that ends as failed, so one block below reports either.
    std::string failure;
    Engine::AsyncOperation operation;
    try {
        operation = Services::OnlineServices::InitializeAsync(
            Services::InitializationOptions().SetEnvironmentName(_environment));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // After an exception `operation` was never assigned, so there is nothing to wait for.
    if (failure.empty()) {
        const auto* pending = &operation;
        co_await Engine::WaitUntil([pending] { return pending->IsDone(); });
        if (operation.Failed()) {
            failure = operation.Error();
        }
    }
    if (!failure.empty()) {
        // Start-up goes on without them: the game is playable offline.
        const std::string message = "Online services failed to initialize: " + failure;
        Log::Error(message);
        Services::CrashReporting::RecordNonFatal(message);
    }
}

} // namespace Parlune::Core

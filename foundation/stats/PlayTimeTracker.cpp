/*
 * Each frame's unscaled time goes into a shared total, and the whole-minute count derived from it
 * decides when listeners are told. Start has to load before frames are counted, because Load
 * replaces the total instead of adding to it.
 */
#include "foundation/stats/PlayTimeTracker.h"

#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/IPlayTimeListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimeSpan.h"

#include <cmath>

namespace Parlune::Tools {

using Core::SaveManager;

const Engine::ProcessState::Registrar PlayTimeTracker::_processStateReset("Tools::PlayTimeTracker", [] {
    _totalPlayTime = 0.0;
    _totalPlayMinutes = 0;
});

long long PlayTimeTracker::WholeMinutes(double seconds) {
    return static_cast<long long>(seconds) / 60;
}

void PlayTimeTracker::Start() {
    Load();
}

void PlayTimeTracker::Update() {
    const double delta = Engine::Time::UnscaledDeltaTime();
    if (delta >= MAX_FRAME_SECONDS || Engine::Application::IsPaused()) {
        return;
    }
    _totalPlayTime += delta;
    const long long minutes = WholeMinutes(_totalPlayTime);
    // The stored count makes each minute fire once: 59.99 s plus a 0.02 s frame gives minute 1 and
    // raises the event, then later frames compare 1 with 1 and stay silent.
    if (_totalPlayMinutes < minutes) {
        _totalPlayMinutes = minutes;
        const Engine::TimeSpan total = Engine::TimeSpan::FromSeconds(_totalPlayTime);
        Core::Events::EventBus::RaiseEvent<Types::IPlayTimeListener>([&total](Types::IPlayTimeListener& listener) {
            listener.OnPlayTimeChanged(total, Types::PlayTimeChangeType::Minutes);
        });
    }
}

std::string PlayTimeTracker::FileName() const {
    return std::string(SaveStrings::Application);
}

void PlayTimeTracker::Save() {
    SaveManager::Save(SaveStrings::TOTAL_PLAY_TIME, static_cast<float>(_totalPlayTime), SaveStrings::Application);
}

void PlayTimeTracker::Load() {
    if (SaveManager::KeyExists(SaveStrings::TOTAL_PLAY_TIME, SaveStrings::Application)) {
        const float saved = SaveManager::Load<float>(SaveStrings::TOTAL_PLAY_TIME, SaveStrings::Application);
        // NaN or infinity must not get in, since every later addition would leave the total
        // unusable.
        if (std::isfinite(saved) && saved >= 0.0f) {
            _totalPlayTime = saved;
        } else {
            Engine::Log::Warning("The saved play time is not a number of seconds; it counts from 0 again");
            _totalPlayTime = 0.0;
        }
    }
    // Set without raising the event, so minutes from earlier sessions are not announced again: a
    // saved 150 s gives 2, and the next event comes at 180 s.
    _totalPlayMinutes = WholeMinutes(_totalPlayTime);
}

} // namespace Parlune::Tools

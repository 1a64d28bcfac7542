/*
 * Simulates starting a social service: Init records the call and posts the answer to the
 * main-thread queue, which later sets the initialized flag, records the outcome and runs the
 * callback. Instance() creates the object from the current settings on first use, and a hook
 * registered with Engine::ProcessState destroys it.
 */
#include "platform/services/analytics/SocialPlatform.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"

#include <memory>

namespace Services {

namespace {

std::unique_ptr<SocialPlatform>& GameInstance() {
    static std::unique_ptr<SocialPlatform> instance;
    static const bool registered = Engine::ProcessState::Register("Services::SocialPlatform", [] { instance.reset(); });
    (void)registered;
    return instance;
}

} // namespace

SocialPlatform::Options SocialPlatform::OptionsFromSettings(const Engine::Settings& settings) {
    Options options;
    options.DataFolder = Engine::Application::PersistentDataPath();
    options.InitSucceeds = settings.GetBool("analytics.socialInitSucceeds", true);
    return options;
}

SocialPlatform& SocialPlatform::Instance() {
    std::unique_ptr<SocialPlatform>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<SocialPlatform>(OptionsFromSettings(Engine::Settings::Current()));
    }
    return *instance;
}

SocialPlatform::SocialPlatform(Options options)
    : _options(std::move(options)), _recorder(_options.DataFolder / RECORD_FILENAME, "services") {}

void SocialPlatform::Init(std::function<void()> onInitComplete) {
    _recorder.Record({{"service", "social"}, {"call", "init"}});
    // Fixed at the time of the call: a SetInitSucceeds made before the answer runs affects only
    // later Init calls.
    const bool succeeds = _options.InitSucceeds;
    Engine::MainThreadQueue::Main().Post(
        [this, alive = std::weak_ptr<int>(_alive), succeeds, done = std::move(onInitComplete)] {
            // This test must come before any use of members, because the captured this dangles
            // once the object is destroyed.
            if (alive.expired()) {
                return;
            }
            // Set before the callback so that done() already sees the new state. The callback runs
            // on failure too, and a failed repeat turns the flag back to false.
            _initialized = succeeds;
            _recorder.Record({{"service", "social"}, {"call", "initComplete"}, {"initialized", succeeds}});
            if (done) {
                done();
            }
        });
}

void SocialPlatform::ActivateApp() {
    _recorder.Record({{"service", "social"}, {"call", "activateApp"}});
}

} // namespace Services

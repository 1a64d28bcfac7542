#pragma once

#include "platform/services/ActivityRecorder.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Engine {
class Settings;
}

namespace Services {

// The social platform's stand-in: not initialised in a new process; Init answers on the main thread (through
// Engine::MainThreadQueue, never inside the call) and succeeds or fails as the options say. Init, its
// answer and every app-activation report are lines of RECORD_FILENAME. Main thread only.
class SocialPlatform {
public:
    static constexpr const char* RECORD_FILENAME = "services.jsonl";

    struct Options {
        std::filesystem::path DataFolder;
        bool InitSucceeds = true;
    };

    // Setting "analytics.socialInitSucceeds"; the record goes to the persistent data folder.
    static Options OptionsFromSettings(const Engine::Settings& settings);
    static SocialPlatform& Instance();

    explicit SocialPlatform(Options options);

    bool IsInitialized() const { return _initialized; }
    void Init(std::function<void()> onInitComplete);
    void ActivateApp();

    // Script: the next Init succeeds or fails.
    void SetInitSucceeds(bool succeeds) { _options.InitSucceeds = succeeds; }

private:
    Options _options;
    ActivityRecorder _recorder;
    bool _initialized = false;
    // Answers still queued when the service goes find it gone through this.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Services

#pragma once

#include "platform/engine/Event.h"
#include "platform/services/ActivityRecorder.h"
#include "platform/services/JsonStateFile.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Settings;
}

namespace Services {

// The two kinds of advert the mediation service keeps.
enum class AdKind { Interstitial, Rewarded };
const char* AdKindName(AdKind kind);

// What one advert on screen looks like to whoever draws it (the desktop window).
struct AdShowing {
    AdKind Kind = AdKind::Interstitial;
    double SecondsLeft = 0.0; // until a rewarded advert rewards, or an interstitial hides
};

// The advert-mediation stand-in: offline and deterministic, so that a test (or a person at the desktop)
// decides what every load and show does.
//
// Promises:
//  - Initialize needs the SDK key (only its presence is checked) and reports OnSdkInitialized from a later
//    Pump, never inside the call; without a key it logs a warning and never starts.
//  - A load answers after the kind's latency (unscaled clock): loaded, or failed with an error code, as the
//    next queued outcome of that kind says, else as the settings say.
//  - A show of a loaded advert runs on the clock: an interstitial hides after ShowSeconds; a rewarded one
//    rewards at ShowSeconds, then hides. Close before that hides it with no reward. A scripted display
//    failure replaces the show; a scripted late reward comes after the hidden notification.
//  - The consent flag is kept in the data folder (CONSENT_FILENAME, written atomically) across runs.
//  - Every call and notification is one line of RECORD_FILENAME (time, call, kind, outcome). The key and
//    the unit ids are never logged nor recorded.
// Notifications reach their handlers on the main thread, from Pump (called once per frame). Main thread only.
class AdsMediation {
public:
    static constexpr const char* RECORD_FILENAME = "ads.jsonl";
    static constexpr const char* CONSENT_FILENAME = "ads-consent.json";

    struct Options {
        std::string SdkKey; // a secret; never logged
        std::filesystem::path DataFolder;
        double LoadLatencySeconds = 1.0;
        double ShowSeconds = 5.0;
        bool InterstitialLoads = true; // the outcome of a load nothing is scripted for
        bool RewardedLoads = true;
        int FailureCode = 204;
    };

    // One scripted load outcome: nullopt loads, a code fails with it.
    using LoadOutcome = std::optional<int>;

    // Settings "ads.sdkKey", "ads.loadLatencySeconds", "ads.showSeconds", "ads.interstitialLoads",
    // "ads.rewardedLoads", "ads.failureCode"; the files go to the persistent data folder.
    static Options OptionsFromSettings(const Engine::Settings& settings);
    // The service the game uses, built from the current settings on first use; forgotten with the process.
    static AdsMediation& Instance();

    explicit AdsMediation(Options options);
    AdsMediation(const AdsMediation&) = delete;
    AdsMediation& operator=(const AdsMediation&) = delete;

    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // The unit id is handed on as the mediation services take it; the stand-in only needs one.
    void Load(AdKind kind, const std::string& unitId);
    bool IsReady(AdKind kind) const;
    void Show(AdKind kind, const std::string& unitId);
    // The player closes the advert on screen (nothing when none shows).
    void Close();
    void SetMuted(bool muted);
    bool IsMuted() const { return _muted; }
    void SetHasUserConsent(bool consent);
    bool HasUserConsent() const { return _consent; }
    // The advert on screen, for a presenter to draw; nullopt when none shows.
    std::optional<AdShowing> Showing() const;

    // Answers what is due: the start, finished loads, the advert on screen.
    void Pump();

    // Script: the next loads of that kind take these outcomes, in order.
    void QueueLoadOutcome(AdKind kind, LoadOutcome outcome);
    // Script: the next show of that kind fails to display with the code.
    void FailNextDisplay(AdKind kind, int code);
    // Script: the next rewarded advert watched to the end rewards only after it is hidden.
    void RewardAfterHide() { _rewardAfterHide = true; }

    Engine::Event<> OnSdkInitialized;
    Engine::Event<AdKind> OnLoaded;
    Engine::Event<AdKind, int> OnLoadFailed;
    Engine::Event<AdKind, int> OnDisplayFailed;
    Engine::Event<AdKind> OnDisplayed;
    Engine::Event<AdKind> OnClicked;
    Engine::Event<AdKind> OnHidden;
    Engine::Event<> OnRewardReceived;

private:
    struct Slot {
        bool Loading = false;
        bool Loaded = false;
        int64_t DueNs = 0;
        LoadOutcome Pending;
        std::deque<LoadOutcome> Script;
        std::optional<int> DisplayFailure;
    };
    struct Screen {
        AdKind Kind = AdKind::Interstitial;
        int64_t EndNs = 0;
        bool RewardLate = false;
    };

    Slot& SlotOf(AdKind kind) { return kind == AdKind::Interstitial ? _interstitial : _rewarded; }
    const Slot& SlotOf(AdKind kind) const { return kind == AdKind::Interstitial ? _interstitial : _rewarded; }
    void PumpLoad(AdKind kind);
    void Hide(bool watched);
    void Record(const char* call, const std::optional<AdKind>& kind, const std::string& outcome);
    void LoadConsent();

    Options _options;
    ActivityRecorder _recorder;
    JsonStateFile _consentFile;
    bool _starting = false;
    int64_t _startFrame = 0;
    bool _initialized = false;
    bool _muted = false;
    bool _consent = false;
    bool _rewardAfterHide = false;
    Slot _interstitial;
    Slot _rewarded;
    std::optional<Screen> _screen;
};

} // namespace Services

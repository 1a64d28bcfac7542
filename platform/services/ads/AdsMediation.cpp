/*
 * Simulates an advert SDK on the unscaled clock. Each kind has a slot that goes from loading to
 * loaded or failed, and Show turns a loaded slot into the one screen shared by both kinds.
 * Initialize and Load only note what is due; Pump, run every frame, finds it due and raises the
 * events, while Show raises its own and Close goes straight to Hide. Initialize must come first,
 * since Load is refused until a Pump has finished the start.
 */
#include "platform/services/ads/AdsMediation.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <memory>

namespace Services {

namespace {

constexpr const char* CONSENT_KEY = "hasUserConsent";

std::unique_ptr<AdsMediation>& GameInstance() {
    static std::unique_ptr<AdsMediation> instance;
    // Ends the game's instance as the end of the process would (the consent file stays).
    static const bool registered = Engine::ProcessState::Register("Services::AdsMediation", [] { instance.reset(); });
    (void)registered;
    return instance;
}

// Rounds, since truncating could lose a nanosecond: 0.3 has no exact binary form. 1.5 gives
// 1500000000.
int64_t ToNs(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * 1e9));
}

} // namespace

const char* AdKindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "interstitial" : "rewarded";
}

AdsMediation::Options AdsMediation::OptionsFromSettings(const Engine::Settings& settings) {
    Options options;
    options.SdkKey = settings.GetString("ads.sdkKey", "");
    options.DataFolder = Engine::Application::PersistentDataPath();
    options.LoadLatencySeconds = settings.GetDouble("ads.loadLatencySeconds", options.LoadLatencySeconds);
    options.ShowSeconds = settings.GetDouble("ads.showSeconds", options.ShowSeconds);
    options.InterstitialLoads = settings.GetBool("ads.interstitialLoads", true);
    options.RewardedLoads = settings.GetBool("ads.rewardedLoads", true);
    options.FailureCode = static_cast<int>(settings.GetInt("ads.failureCode", options.FailureCode));
    return options;
}

AdsMediation& AdsMediation::Instance() {
    std::unique_ptr<AdsMediation>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<AdsMediation>(OptionsFromSettings(Engine::Settings::Current()));
    }
    return *instance;
}

// _options is declared first and so built first; the file members must read it, as the parameter
// has been moved from.
AdsMediation::AdsMediation(Options options)
    : _options(std::move(options)), _recorder(_options.DataFolder / RECORD_FILENAME, "advert activity file"),
      _consentFile(_options.DataFolder / CONSENT_FILENAME, "advert consent file", "consent starts unanswered") {
    LoadConsent();
}

void AdsMediation::LoadConsent() {
    const std::optional<nlohmann::json> document = _consentFile.Load();
    if (!document) {
        return;
    }
    const auto found = document->find(CONSENT_KEY);
    // A flag such as "yes" is no answer: the file is set aside and _consent stays false.
    if (found == document->end() || !found->is_boolean()) {
        _consentFile.SetAside("it holds no consent flag");
        return;
    }
    _consent = found->get<bool>();
}

void AdsMediation::Record(const char* call, const std::optional<AdKind>& kind, const std::string& outcome) {
    nlohmann::ordered_json line = {{"call", call}};
    if (kind) {
        line["kind"] = AdKindName(*kind);
    }
    if (!outcome.empty()) {
        line["outcome"] = outcome;
    }
    _recorder.Record(line);
}

void AdsMediation::Initialize() {
    if (_options.SdkKey.empty()) {
        Record("initialize", std::nullopt, "no key");
        Engine::Log::Warning("The advert mediation service has no SDK key (setting \"ads.sdkKey\"): it does not start");
        return;
    }
    Record("initialize", std::nullopt, "");
    // A repeated call is recorded but does not restart the wait.
    if (_initialized || _starting) {
        return;
    }
    _starting = true;
    // Pump asks for a strictly later frame: started in frame 7, a Pump in frame 7 does nothing and
    // one in frame 8 reports.
    _startFrame = Engine::Time::FrameCount();
}

void AdsMediation::Load(AdKind kind, const std::string& unitId) {
    Slot& slot = SlotOf(kind);
    // A refusal is only recorded; no event follows, so a caller must not wait for one. A kind
    // already loaded is not refused: it loads anew and is not ready meanwhile.
    if (!_initialized || unitId.empty() || slot.Loading || (_screen && _screen->Kind == kind)) {
        Record("load", kind, "refused");
        return;
    }
    Record("load", kind, "");
    slot.Loaded = false;
    slot.Loading = true;
    slot.DueNs = Engine::Time::UnscaledTimeNs() + ToNs(_options.LoadLatencySeconds);
    // The outcome is fixed here, so one queued while this load runs goes to a later load.
    if (!slot.Script.empty()) {
        slot.Pending = slot.Script.front();
        slot.Script.pop_front();
    } else {
        const bool loads = kind == AdKind::Interstitial ? _options.InterstitialLoads : _options.RewardedLoads;
        slot.Pending = loads ? LoadOutcome() : LoadOutcome(_options.FailureCode);
    }
}

bool AdsMediation::IsReady(AdKind kind) const {
    return SlotOf(kind).Loaded;
}

void AdsMediation::Show(AdKind kind, const std::string& unitId) {
    Slot& slot = SlotOf(kind);
    if (!slot.Loaded || unitId.empty() || _screen) {
        Record("show", kind, "not ready");
        return;
    }
    // Spent before the scripted failure is looked at: a failed display also uses up the advert,
    // and a new Load is needed.
    slot.Loaded = false;
    if (slot.DisplayFailure) {
        // Taken and cleared before the event, so that a handler can script the next failure.
        const int code = *slot.DisplayFailure;
        slot.DisplayFailure.reset();
        Record("show", kind, "display failed " + std::to_string(code));
        OnDisplayFailed.Invoke(kind, code);
        return;
    }
    Record("show", kind, "displayed");
    // The late-reward script moves onto the screen of a rewarded show; an interstitial leaves it
    // waiting.
    _screen = Screen{kind, Engine::Time::UnscaledTimeNs() + ToNs(_options.ShowSeconds),
                     kind == AdKind::Rewarded && _rewardAfterHide};
    if (kind == AdKind::Rewarded) {
        _rewardAfterHide = false;
    }
    OnDisplayed.Invoke(kind);
}

void AdsMediation::Close() {
    if (!_screen) {
        return;
    }
    Record("close", _screen->Kind, "");
    Hide(false);
}

void AdsMediation::Hide(bool watched) {
    // The screen is copied and cleared before any event, so handlers find none showing and may
    // show another advert; the late reward below still goes by the copy.
    const Screen screen = *_screen;
    _screen.reset();
    const bool rewards = watched && screen.Kind == AdKind::Rewarded;
    if (rewards && !screen.RewardLate) {
        Record("reward", screen.Kind, "");
        OnRewardReceived.Invoke();
    }
    Record("hidden", screen.Kind, watched ? "watched" : "closed early");
    OnHidden.Invoke(screen.Kind);
    if (rewards && screen.RewardLate) {
        Record("reward", screen.Kind, "after hide");
        OnRewardReceived.Invoke();
    }
}

void AdsMediation::SetMuted(bool muted) {
    _muted = muted;
    Record("mute", std::nullopt, muted ? "on" : "off");
}

void AdsMediation::SetHasUserConsent(bool consent) {
    _consent = consent;
    Record("consent", std::nullopt, consent ? "given" : "refused");
    nlohmann::ordered_json document = {{CONSENT_KEY, consent}};
    _consentFile.Save(document);
}

std::optional<AdShowing> AdsMediation::Showing() const {
    if (!_screen) {
        return std::nullopt;
    }
    // Between the end time and the next Pump the difference is negative: 0.02 s past the end gives
    // -0.02, reported as 0.
    const double left = static_cast<double>(_screen->EndNs - Engine::Time::UnscaledTimeNs()) / 1e9;
    return AdShowing{_screen->Kind, left > 0.0 ? left : 0.0};
}

void AdsMediation::QueueLoadOutcome(AdKind kind, LoadOutcome outcome) {
    SlotOf(kind).Script.push_back(outcome);
}

void AdsMediation::FailNextDisplay(AdKind kind, int code) {
    SlotOf(kind).DisplayFailure = code;
}

void AdsMediation::Pump() {
    if (_starting && Engine::Time::FrameCount() > _startFrame) {
        _starting = false;
        _initialized = true;
        Record("initialized", std::nullopt, "");
        OnSdkInitialized.Invoke();
    }
    PumpLoad(AdKind::Interstitial);
    PumpLoad(AdKind::Rewarded);
    if (_screen && Engine::Time::UnscaledTimeNs() >= _screen->EndNs) {
        Hide(true);
    }
}

void AdsMediation::PumpLoad(AdKind kind) {
    Slot& slot = SlotOf(kind);
    if (!slot.Loading || Engine::Time::UnscaledTimeNs() < slot.DueNs) {
        return;
    }
    // Cleared before the events, so that a handler of the failure can call Load again; while it is
    // set, Load refuses.
    slot.Loading = false;
    if (slot.Pending) {
        const int code = *slot.Pending;
        Record("loadFailed", kind, std::to_string(code));
        OnLoadFailed.Invoke(kind, code);
        return;
    }
    // Set before the event, so that the handler can call Show at once.
    slot.Loaded = true;
    Record("loaded", kind, "");
    OnLoaded.Invoke(kind);
}

} // namespace Services

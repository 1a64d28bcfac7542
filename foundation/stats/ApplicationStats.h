#pragma once

#include "foundation/save/ISaveable.h"
#include "foundation/stats/ApplicationStatsData.h"
#include "foundation/types/IAppStatListener.h"
#include "foundation/types/IPurchaseListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/ProcessState.h"

#include <string>

namespace Parlune::Core {

// Process-wide facts about the application, read by any component without a reference: whether this is the
// first start on the device, whether any purchase was ever granted, whether interstitial adverts are off,
// and whether an achievement reward waits (for the badges). The first three are saved in "Application".
//
// When it starts it sets the target frame rate to 60, detects the first start (no "IsFirstStart" key yet:
// raises IFirstStartListener::OnFirstStart and saves) and loads the purchase flags. The first granted
// purchase of any product turns adverts off for good. While enabled it is registered with SaveManager and
// subscribed to the event bus. Main thread only.
class ApplicationStats : public Engine::Component,
                         public ISaveable,
                         public Types::IAppStatListener,
                         public Types::IPurchaseListener {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr const char* IS_FIRST_START_KEY = "IsFirstStart";
    static constexpr const char* HAS_ANY_PURCHASES_KEY = "HasAnyPurchases";
    static constexpr const char* HAS_NO_ADS_KEY = "HasNoAds";
    // The setting that holds the version text.
    static constexpr const char* VERSION_SETTING = "app.version";

    static bool IsFirstStart() { return _isFirstStartStatic; }
    static void SetIsFirstStart(bool value) { _isFirstStartStatic = value; }
    static bool HasAnyPurchases() { return _hasAnyPurchases; }
    static void SetHasAnyPurchases(bool value) { _hasAnyPurchases = value; }
    static bool HasNoAds() { return _hasNoAds; }
    static void SetHasNoAds(bool value) { _hasNoAds = value; }
    static const Types::ApplicationStatsData& AppStatsData() { return _applicationStatsData; }

    // The installed application's version text ("1.2.3"), from the setting "app.version"; "0.0.0" without it.
    static std::string GetAppVersion();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    void OnAppStatChanged(Types::AppStatsState appStatsState) override;
    void OnCompletePurchase(const Types::PurchaseData& purchaseData) override;

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    bool _isFirstStart = false;

    static inline bool _isFirstStartStatic = false;
    static inline bool _hasAnyPurchases = false;
    static inline bool _hasNoAds = false;
    static inline Types::ApplicationStatsData _applicationStatsData;
};

} // namespace Parlune::Core

#pragma once

#include "foundation/remote/ConfigInitResult.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/remote/RemoteData.h"
#include "platform/engine/Component.h"
#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {
class RemoteConfigService;
struct ConfigResponse;
} // namespace Services

namespace Parlune::Remote {

// Remote configuration of the game: fetches the remote key set in the loading scene, applies the tunable
// values onto the live record (each with its fallback), loads the character list (the remote "npc" value,
// else "DefaultNpcConfig.json" of the read-only data folder) and reports the outcome once through
// OnConfigInitialized.
//
// Lifetime: registers as IRemoteConfig while enabled; must stay alive in the main scene, whose components
// read ConfigData(). Exactly one may exist. Main thread only: the fetch completes from the main-thread queue,
// the character list is loaded by a routine of this component.
class RemoteConfig : public Engine::Component, public IRemoteConfig {
public:
    static constexpr const char* DEFAULT_NPC_CONFIG_FILENAME = "DefaultNpcConfig.json";
    static constexpr std::chrono::milliseconds DEFAULT_NPC_CONFIG_TIMEOUT{2000};

    static constexpr const char* NPC_KEY = "npc";
    static constexpr const char* CHAPTER_TIMER_KEY = "chapter_timer";
    static constexpr const char* DAILY_TIMER = "daily_timer";
    static constexpr const char* DAILY_REWARD = "daily_reward";
    static constexpr const char* DAILY_REWARD_LIST = "daily_reward_list";
    static constexpr const char* CHAPTER_END_REWARD_KEY = "chapter_end_reward";
    static constexpr const char* ANSWER_PRICE_KEY = "answer_price";
    static constexpr const char* EXTRA_ANSWER_PRICE_KEY = "extra_answer_price";
    static constexpr const char* DATING_ANSWER_PRICE_KEY = "dating_answer_price";
    static constexpr const char* PHOTO_PRICE_KEY = "photo_price";
    static constexpr const char* PROFILE_PRICE_KEY = "profile_price";
    static constexpr const char* PHOTO_PRICES_KEY = "photo_prices";
    static constexpr const char* STORE_ADS_BANNER_KEY = "store_ads_banner";
    static constexpr const char* DELIVERY_ELEMENTS_KEY = "delivery_elements";
    static constexpr const char* GREETING_BONUS_KEY = "greeting_bonus";
    static constexpr const char* CHAT_TYPING_KEY = "chat_typing";
    static constexpr const char* RELATION_UP_REWARD = "relation_up_reward";
    static constexpr const char* CHAT_MASTER_CHALLENGE_REWARD = "chat_master_challenge";
    static constexpr const char* INTERSTITIAL_START_CHAPTER = "interstitial_start_chapter";
    static constexpr const char* DEFAULT_SECRET_NPC_TIMER = "default_secret_npc_timer";
    static constexpr const char* SECRET_NPC_TIMER_VALUES = "secret_npc_timer_values";

    // Both records from the build's table (RemoteConfigDefaults); the environment from the setting
    // "remoteConfig.environmentId" (default "production"); the process-wide remote-configuration service.
    RemoteConfig();
    ~RemoteConfig() override;

    // Scene wiring (and tests), before the component starts.
    void SetRecords(std::shared_ptr<RemoteConfigData> defaults, std::shared_ptr<RemoteConfigData> live);
    void SetService(::Services::RemoteConfigService* service);
    void SetEnvironmentIds(std::string prodEnvironmentId, std::string devEnvironmentId);
    // How long the default character file may take to read (2 seconds unless a test shortens it).
    void SetDefaultNpcConfigTimeout(std::chrono::milliseconds timeout) { _defaultNpcConfigTimeout = timeout; }

    // The request that reads the default character file.
    Net::HttpRequest DefaultNpcConfigRequest() const;

    // IRemoteConfig
    const IRemoteConfigData& ConfigData() const override { return *_configData; }
    int SubscribeOnConfigInitialized(ConfigInitializedHandler handler) override;
    void UnsubscribeOnConfigInitialized(int id) override;
    // IGameService
    void RegisterService() override;
    void UnregisterService() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CopyDefaults();
    void ApplyRemoteSettings(const ::Services::ConfigResponse& response);
    void ApplyKeys();
    void ApplyIntKey(const char* key, bool aboveZeroOnly, void (RemoteConfigData::*setter)(int), const char* warning);
    void ApplyIndexList(const char* key, const std::vector<int>& current,
                        void (RemoteConfigData::*setter)(std::vector<int>), const char* warning);
    void ApplySecretNpcTimerValues();
    void ApplyPhotoPrices();
    void ApplyStoreAdsBanner();
    void ApplyDeliveryElements();
    void ApplyChatTyping();
    // `npcKeyPresent`: whether the key set held "npc" at all; a list that was there and failed gets its reason
    // logged with the warning.
    Engine::Routine InitializeNpcList(std::string npcJson, bool npcKeyPresent);
    void RaiseConfigInitialized(ConfigInitResult result);
    void StopFetching();

    std::string _prodEnvironmentId;
    std::string _devEnvironmentId;
    std::shared_ptr<RemoteConfigData> _defaultConfigData;
    std::shared_ptr<RemoteConfigData> _configData;
    std::optional<RemoteData> _data;
    ConfigInitResult _initResult = ConfigInitResult::DEFAULT;
    std::vector<std::pair<int, ConfigInitializedHandler>> _onConfigInitialized;
    int _nextHandlerId = 1;

    ::Services::RemoteConfigService* _service = nullptr;
    int _fetchHandlerId = 0;
    std::shared_ptr<Net::HttpOperation> _defaultFileRequest;
    std::chrono::milliseconds _defaultNpcConfigTimeout = DEFAULT_NPC_CONFIG_TIMEOUT;
};

} // namespace Parlune::Remote

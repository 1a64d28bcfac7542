/*
 * Fills the live tuning record in two passes: Start copies the build's defaults, then a completed
 * fetch runs ApplyKeys, which lets usable fetched values replace them. ApplyKeys ends by starting
 * InitializeNpcList, a coroutine that takes the character list from the fetched JSON or the
 * default file and then tells the subscribers the outcome. These steps share _initResult and
 * rewrite it as they go, so it is provisional until the handlers are called. StopFetching detaches
 * the fetch handler and aborts a pending file read, while OnDisable aborts just the read.
 */
#include "foundation/remote/RemoteConfig.h"

#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/remote/RemoteValueParser.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/assets/ContentFiles.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/services/RemoteConfigService.h"

#include <stdexcept>

namespace Parlune::Remote {
namespace {

// The default character file is content like any other: in a local read-only folder it is read under the
// content folder's rules (no link out of the folder, only a regular file of bounded size), so a FIFO or a
// link planted there cannot hang the start or feed it another file. A read-only folder that is an address
// (as on some platforms) is fetched with the request.
std::shared_ptr<Net::HttpOperation> ReadDefaultNpcConfig(const Net::HttpRequest& request) {
    const std::filesystem::path folder = Engine::Application::StreamingAssetsPath();
    // The request is used only when the folder is an address. For a plain folder such as
    // /opt/game/data the file is read right here, before the function returns, and the request's
    // timeout plays no part.
    if (folder.string().find("://") != std::string::npos) {
        return Net::HttpClient::Get(request);
    }
    Net::HttpResponse reply;
    try {
        reply.Body = Assets::ContentFiles::ReadContainedText(folder, RemoteConfig::DEFAULT_NPC_CONFIG_FILENAME);
    } catch (const std::exception& e) {
        // A failed read becomes a reply with an error instead of an exception, so
        // InitializeNpcList can wait for and check local and downloaded files in the same way.
        reply.Error = Net::HttpError::FileNotFound;
        reply.ErrorMessage = e.what();
    }
    return Net::HttpClient::Answer(std::move(reply));
}

} // namespace

// The live record starts from its own table, so the fields that CopyDefaults skips already have
// values before any fetch.
RemoteConfig::RemoteConfig()
    : _prodEnvironmentId(Engine::Settings::Current().GetString("remoteConfig.environmentId", "production")),
      _devEnvironmentId("development"),
      _defaultConfigData(std::make_shared<RemoteConfigData>(RemoteConfigDefaults::DefaultsRecord())),
      _configData(std::make_shared<RemoteConfigData>(RemoteConfigDefaults::LiveRecord())) {}

// The fetch handler captures this, so it must be detached even if OnDestroy never ran.
// StopFetching clears what it releases, so a second run finds nothing to do.
RemoteConfig::~RemoteConfig() {
    StopFetching();
}

// Neither record may be null, because CopyDefaults and ConfigData dereference them unchecked. A
// reference obtained earlier from ConfigData still refers to the old record, which is why the swap
// belongs before the start.
void RemoteConfig::SetRecords(std::shared_ptr<RemoteConfigData> defaults, std::shared_ptr<RemoteConfigData> live) {
    _defaultConfigData = std::move(defaults);
    _configData = std::move(live);
}

// Null is allowed and makes Start use the process-wide instance. The pointer is not owned: the
// service must outlive this component, whose destructor may still call it.
void RemoteConfig::SetService(Services::RemoteConfigService* service) {
    _service = service;
}

void RemoteConfig::SetEnvironmentIds(std::string prodEnvironmentId, std::string devEnvironmentId) {
    _prodEnvironmentId = std::move(prodEnvironmentId);
    _devEnvironmentId = std::move(devEnvironmentId);
}

// Ids count up from 1 and are not reused, so a stale id cannot remove someone else's handler. An
// outcome that was already raised is not replayed to a later subscriber.
int RemoteConfig::SubscribeOnConfigInitialized(ConfigInitializedHandler handler) {
    const int id = _nextHandlerId++;
    _onConfigInitialized.emplace_back(id, std::move(handler));
    return id;
}

void RemoteConfig::UnsubscribeOnConfigInitialized(int id) {
    std::erase_if(_onConfigInitialized, [id](const auto& entry) { return entry.first == id; });
}

void RemoteConfig::RegisterService() {
    Core::ServiceLocator::AddService<IRemoteConfig>(this);
}

void RemoteConfig::UnregisterService() {
    // Removal names the interface type, not the instance, so it relies on there being a single
    // component of this kind.
    Core::ServiceLocator::RemoveService<IRemoteConfig>();
}

void RemoteConfig::OnEnable() {
    RegisterService();
}

void RemoteConfig::OnDisable() {
    UnregisterService();
    // The character-list routine stops with the component; the file read it waited for goes with it.
    if (_defaultFileRequest) {
        _defaultFileRequest->Abort();
        _defaultFileRequest = nullptr;
    }
}

void RemoteConfig::OnDestroy() {
    StopFetching();
}

void RemoteConfig::StopFetching() {
    // Id 0 means that no handler is attached, as when the component is destroyed before Start ran.
    if (_service != nullptr && _fetchHandlerId != 0) {
        _service->RemoveFetchCompleted(_fetchHandlerId);
        _fetchHandlerId = 0;
    }
    if (_defaultFileRequest) {
        _defaultFileRequest->Abort();
        _defaultFileRequest = nullptr;
    }
}

void RemoteConfig::Start() {
    _initResult = ConfigInitResult::DEFAULT;
    // The defaults go in before the fetch begins; copied later, they would overwrite fetched
    // values.
    CopyDefaults();
    if (_service == nullptr) {
        _service = &Services::RemoteConfigService::Instance();
    }
    // The handler is added before FetchConfigs so that a quick completion is not missed, and the
    // environment is set first so that the fetch uses it.
    _fetchHandlerId = _service->AddFetchCompleted(
        [this](const Services::ConfigResponse& response) { ApplyRemoteSettings(response); });
    _service->SetEnvironmentID(_prodEnvironmentId);
    _service->FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
}

// Copies field by field because assigning the whole record would also overwrite the fields named
// at the end. A new tunable that is not added here keeps the live record's own value until a fetch
// sets it.
void RemoteConfig::CopyDefaults() {
    const RemoteConfigData& defaults = *_defaultConfigData;
    RemoteConfigData& live = *_configData;
    live.SetAnswerPrice(defaults.AnswerPrice());
    live.SetExtraAnswerPrice(defaults.ExtraAnswerPrice());
    live.SetPhotoPrice(defaults.PhotoPrice());
    live.SetProfilePrice(defaults.ProfilePrice());
    live.SetDailyReward(defaults.DailyReward());
    live.SetGreetingBonus(defaults.GreetingBonus());
    live.SetRelationUpReward(defaults.RelationUpReward());
    live.SetInerstitialStartChapter(defaults.InerstitialStartChapter());
    live.SetDefaultSecretNpcTimer(defaults.DefaultSecretNpcTimer());
    live.SetStoreAdsBanner(defaults.StoreAdsBanner());
    live.SetChatTypingData(defaults.ChatTypingData());
    live.SetChatMasterChallengeValues(defaults.ChatMasterChallengeValues());
    live.SetDailyRewardList(defaults.DailyRewardList());
    live.SetSecretNpcTimerValues(defaults.SecretNpcTimerValues());
    live.SetDeliveryElements(defaults.DeliveryElements());
    // DatingAnswerPrice, DailyTimer, ChapterTimer and ChapterEndReward keep the live record's own values;
    // PhotoPrices and RemoteData stay empty until the fetch sets them.
}

void RemoteConfig::ApplyRemoteSettings(const Services::ConfigResponse& response) {
    const char* line = nullptr;
    switch (response.RequestOrigin) {
    case Services::ConfigOrigin::Remote:
        _initResult = ConfigInitResult::REMOTE;
        line = "New settings loaded this session; update values accordingly.";
        break;
    case Services::ConfigOrigin::Cached:
        _initResult = ConfigInitResult::CACHED;
        line = "No settings loaded this session; using cached values from a previous session.";
        break;
    case Services::ConfigOrigin::Default:
        _initResult = ConfigInitResult::DEFAULT;
        line = "No settings loaded this session; using default values.";
        break;
    }
    // The text doubles as the mark of a known origin: a value outside the three cases leaves it
    // null, and then no key is applied and no character list is loaded.
    if (line == nullptr) {
        return;
    }
    // Runs for all three origins, the default one included, because the character list and the
    // outcome event are reached only through ApplyKeys.
    ApplyKeys();
    Engine::Log::Info(line);
}

void RemoteConfig::ApplyKeys() {
    RemoteConfigData& live = *_configData;
    ApplyIntKey(CHAPTER_TIMER_KEY, false, &RemoteConfigData::SetChapterTimer,
                "chapter_timer not fetched from remote. Using default value");
    ApplyIntKey(DAILY_TIMER, false, &RemoteConfigData::SetDailyTimer,
                "daily_timer not fetched from remote. Using default value");
    ApplyIntKey(DAILY_REWARD, false, &RemoteConfigData::SetDailyReward,
                "daily_reward not fetched from remote. Using default value");
    // The live list itself is passed as the current one, so its present length limits how many
    // fetched entries are accepted.
    ApplyIndexList(DAILY_REWARD_LIST, live.DailyRewardList(), &RemoteConfigData::SetDailyRewardList,
                   "Can't initialize daily_reward_list. Appliaction will use default value");
    ApplyIntKey(CHAPTER_END_REWARD_KEY, false, &RemoteConfigData::SetChapterEndReward,
                "chapter_end_reward not fetched from remote. Using default value");
    ApplyIntKey(ANSWER_PRICE_KEY, true, &RemoteConfigData::SetAnswerPrice,
                "answer_price not fetched from remote. Using defaults value");
    ApplyIntKey(EXTRA_ANSWER_PRICE_KEY, true, &RemoteConfigData::SetExtraAnswerPrice,
                "extra_answer_price not fetched from remote. Using defaults value");
    ApplyIntKey(DATING_ANSWER_PRICE_KEY, true, &RemoteConfigData::SetDatingAnswerPrice,
                "dating_answer_price not fetched from remote. Using defaults value");
    ApplyIntKey(PHOTO_PRICE_KEY, true, &RemoteConfigData::SetPhotoPrice,
                "photo_price not fetched from remote. Using defaults value");
    ApplyIntKey(PROFILE_PRICE_KEY, true, &RemoteConfigData::SetProfilePrice,
                "profile_price not fetched from remote. Using defaults value");
    ApplyPhotoPrices();
    ApplyIntKey(DEFAULT_SECRET_NPC_TIMER, true, &RemoteConfigData::SetDefaultSecretNpcTimer,
                "default_secret_npc_timer not fetched from remote. Using default value");
    ApplyIntKey(INTERSTITIAL_START_CHAPTER, false, &RemoteConfigData::SetInerstitialStartChapter,
                "interstitial_start_chapter not fetched from remote. Using default value");
    ApplyStoreAdsBanner();
    ApplyDeliveryElements();
    ApplyIntKey(GREETING_BONUS_KEY, false, &RemoteConfigData::SetGreetingBonus,
                "Can't initialize greeting_bonus. Application will use default value");
    ApplyChatTyping();
    // The null warning means that a missing relation_up_reward keeps the old value without a log
    // line.
    ApplyIntKey(RELATION_UP_REWARD, false, &RemoteConfigData::SetRelationUpReward, nullptr);
    ApplyIndexList(CHAT_MASTER_CHALLENGE_REWARD, live.ChatMasterChallengeValues(),
                   &RemoteConfigData::SetChatMasterChallengeValues,
                   "Can't initialize chat_master_challenge. Appliaction will use default value");
    ApplySecretNpcTimerValues();
    // Started after the other keys, so the tunables are already applied when the subscribers hear
    // the outcome.
    StartCoroutine(InitializeNpcList(_service->GetJson(NPC_KEY, "{}"), _service->HasKey(NPC_KEY)));
}

// Stores a fetched integer through the given setter, or keeps the present value and logs the
// warning if there is one. With aboveZeroOnly a fetched -5 is ignored, as for answer_price;
// without it, as for daily_reward, -5 is stored and just 0 is ignored.
void RemoteConfig::ApplyIntKey(const char* key, bool aboveZeroOnly, void (RemoteConfigData::*setter)(int),
                               const char* warning) {
    // An absent key and a stored 0 read the same, so 0 never replaces a value.
    const int value = _service->GetInt(key, 0);
    if (aboveZeroOnly ? value > 0 : value != 0) {
        ((*_configData).*setter)(value);
    } else if (warning != nullptr) {
        Engine::Log::Warning(warning);
    }
}

void RemoteConfig::ApplyIndexList(const char* key, const std::vector<int>& current,
                                  void (RemoteConfigData::*setter)(std::vector<int>), const char* warning) {
    const auto entries = RemoteValueParser::ParseIndexObject(_service->GetJson(key, "{}"));
    // An empty object, which is also what an absent key reads as, means that nothing was sent, so
    // the list stays as it is without a warning.
    if (entries && entries->empty()) {
        return;
    }
    // Members 0 to n-1 replace the first n entries; the array keeps its length.
    bool usable = entries && entries->size() <= current.size();
    // Requiring each index from 0 to n-1 rules out gaps and keeps the writes below inside the
    // array. With a current list of 10, 20, 30, fetched members 0 and 1 of 15 and 25 give 15, 25,
    // 30; members 0 and 2 lack 1, so the whole object is rejected.
    for (int index = 0; usable && index < static_cast<int>(entries->size()); ++index) {
        usable = entries->contains(index);
    }
    if (!usable) {
        Engine::Log::Warning(warning);
        return;
    }
    // current refers to the live record's own list, so the changes are made on a copy and handed
    // over in one step.
    std::vector<int> updated = current;
    for (const auto& [index, value] : *entries) {
        updated[static_cast<size_t>(index)] = value;
    }
    ((*_configData).*setter)(std::move(updated));
}

void RemoteConfig::ApplySecretNpcTimerValues() {
    const auto entries = RemoteValueParser::ParseIndexObject(_service->GetJson(SECRET_NPC_TIMER_VALUES, "{}"));
    if (entries && entries->empty()) {
        return;
    }
    // Unlike the other lists, the remote object sets the whole list: exactly its n entries.
    bool usable = entries.has_value();
    std::vector<int> values;
    // Looks the members up in ascending order, so each value lands at its own index. Members 0, 1
    // and 2 of 60, 120 and 300 give a list of three, however long the old one was; members 0 and 2
    // alone fail at index 1, and the old list stays.
    for (int index = 0; usable && index < static_cast<int>(entries->size()); ++index) {
        const auto entry = entries->find(index);
        usable = entry != entries->end();
        if (usable) {
            values.push_back(entry->second);
        }
    }
    if (!usable) {
        Engine::Log::Warning("Can't initialize secret_npc_timer_values. Application will use default value");
        return;
    }
    _configData->SetSecretNpcTimerValues(std::move(values));
}

void RemoteConfig::ApplyPhotoPrices() {
    const auto prices = RemoteValueParser::ParsePhotoPrices(_service->GetJson(PHOTO_PRICES_KEY, "{}"));
    // Unreadable and empty values are treated differently: an unreadable one installs the build's
    // fallback prices, while an empty one leaves the present list alone.
    if (!prices) {
        _configData->SetPhotoPrices(RemoteConfigDefaults::FallbackPhotoPrices());
        Engine::Log::Warning("Can't parse PhotoPrices. Using default value");
        return;
    }
    if (!prices->empty()) {
        _configData->SetPhotoPrices(*prices);
    }
}

void RemoteConfig::ApplyStoreAdsBanner() {
    const auto banner = RemoteValueParser::ParseTimeGem(_service->GetJson(STORE_ADS_BANNER_KEY, "{}"));
    if (!banner) {
        Engine::Log::Warning("Can't parse StoreAdsBanner. Application will use default value");
        return;
    }
    // Both fields must be non-zero. A banner with Time 3600 and GemCount 0 is dropped without a
    // warning, and the previous banner stays.
    if (banner->Time != 0 && banner->GemCount != 0) {
        _configData->SetStoreAdsBanner(*banner);
    }
}

void RemoteConfig::ApplyDeliveryElements() {
    const auto elements = RemoteValueParser::ParseDeliveryElements(_service->GetJson(DELIVERY_ELEMENTS_KEY, "{}"));
    if (!elements) {
        Engine::Log::Warning("Can't parse delivery_elements. Application will use default value");
        return;
    }
    // There is no check for emptiness here: whatever the parser accepts replaces the steps as a
    // whole.
    _configData->SetDeliveryElements(*elements);
}

void RemoteConfig::ApplyChatTyping() {
    const auto typing = RemoteValueParser::ParseTypingData(_service->GetJson(CHAT_TYPING_KEY, "{}"));
    if (!typing) {
        Engine::Log::Warning("Can't parse chat_typing. Application will use default value");
        return;
    }
    // A zero rate counts as not set, so the entire typing record is dropped, even if its other
    // fields hold values.
    if (typing->SymbolsPerSecond != 0.0f) {
        _configData->SetChatTypingData(*typing);
    }
}

Net::HttpRequest RemoteConfig::DefaultNpcConfigRequest() const {
    // A trailing slash is not doubled: /data and /data/ both give /data/DefaultNpcConfig.json, and
    // an empty folder gives the bare file name.
    const std::string folder = Engine::Application::StreamingAssetsPath().string();
    // The read-only folder may be an address on some platforms, so join as text, not as a path.
    const std::string location = folder.empty() || folder.back() == '/' ? folder + DEFAULT_NPC_CONFIG_FILENAME
                                                                        : folder + "/" + DEFAULT_NPC_CONFIG_FILENAME;
    return Net::HttpRequest{location, {}, _defaultNpcConfigTimeout};
}

// Tries the fetched list, then the default file, and raises one outcome at the end of either path.
// The JSON is taken by value because a coroutine can outlive the call that started it, and a
// reference to the caller's temporary would dangle.
Engine::Routine RemoteConfig::InitializeNpcList(std::string npcJson, bool npcKeyPresent) {
    try {
        _data = RemoteData::FromListJson(npcJson);
        // This, or FAILED below, replaces the CACHED that ApplyRemoteSettings may have recorded,
        // which is why the handlers never receive CACHED.
        _initResult = ConfigInitResult::REMOTE;
    } catch (const std::exception& e) {
        // One bad member rejects the whole list; the reason tells which, so the remote value can be mended.
        // An absent key has no reason to give beyond the warning itself.
        std::string warning = "Can't initialize remote npc list. Application will use default data.";
        if (npcKeyPresent) {
            warning.append(" ").append(e.what());
        }
        Engine::Log::Warning(warning);
        _initResult = ConfigInitResult::FAILED;
    }

    // A list that parsed but has no characters counts as missing, so it leads to the default file
    // too. When parsing throws, the assignment to _data does not take place.
    if (!_data || _data->Data.empty()) {
        const Net::HttpRequest request = DefaultNpcConfigRequest();
        auto operation = ReadDefaultNpcConfig(request);
        // The member gives OnDisable and StopFetching a way to abort the read while this routine
        // is waiting.
        _defaultFileRequest = operation;
        // The routine's own `operation` keeps the request alive; the condition only borrows it (a closure owning
        // a shared_ptr inside a co_await expression is destroyed twice by g++ 12).
        const Net::HttpOperation* pending = operation.get();
        co_await Engine::WaitUntil([pending] { return pending->IsDone(); });
        // Cleared once the wait is over, so that a later disable does not abort a finished
        // request.
        _defaultFileRequest = nullptr;

        const Net::HttpResponse& response = operation->Response();
        if (response.Completed() && !response.Body.empty()) {
            try {
                try {
                    _data = RemoteData::FromListJson(response.Body);
                } catch (const std::exception& e) {
                    // Thrown again with a prefix so that the outer handler logs the consequence
                    // and the parser's reason as one error.
                    throw std::runtime_error(std::string("Can't initialize default npc list. Application will halt. ") +
                                             e.what());
                }
                _initResult = ConfigInitResult::DEFAULT;
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("Failed to initialize config with message: ") + e.what());
                _initResult = ConfigInitResult::FAILED;
            }
        } else {
            // _initResult is left alone here; with no list loaded, the check below sets FAILED.
            Engine::Log::Warning("Can't read " + request.Url + ": " +
                                 (response.Completed() ? std::string("it is empty") : response.ErrorMessage));
        }
    }

    // Tests the list itself, not _initResult: a default file that parses to an empty list has set
    // DEFAULT by now, yet still ends as FAILED.
    if (_data && !_data->Data.empty()) {
        // Stored before the event is raised, so handlers that read ConfigData find the new list.
        // They are called a frame later, whereas a failure is raised without that wait.
        _configData->SetRemoteData(*_data);
        co_await Engine::NextFrame();
        RaiseConfigInitialized(_initResult);
        Engine::Log::Info("Npc list initialized");
    } else {
        _initResult = ConfigInitResult::FAILED;
        RaiseConfigInitialized(ConfigInitResult::FAILED);
    }
}

void RemoteConfig::RaiseConfigInitialized(ConfigInitResult result) {
    // A copy: handlers may unsubscribe (or subscribe) while being told.
    const auto handlers = _onConfigInitialized;
    // Because the round runs over the copy, a handler that another one unsubscribes during it is
    // still called, and one subscribed during it is not.
    for (const auto& [id, handler] : handlers) {
        handler(result);
    }
}

} // namespace Parlune::Remote

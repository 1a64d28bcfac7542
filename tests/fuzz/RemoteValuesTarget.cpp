// One input: the fetched values as the remote-configuration stand-in holds them (its source document: the key
// set, or environments of key sets). Remote configuration starts on them in a loading scene and must resolve
// every typed value: the value the service gives, or the fallback (what an empty key set resolves to) with a
// warning that names the key.
#include "foundation/remote/RemoteConfig.h"
#include "foundation/remote/RemoteValueParser.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/RemoteConfigService.h"
#include "tests/fuzz/FuzzSupport.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

using Parlune::Remote::IRemoteConfigData;
using Parlune::Remote::RemoteConfig;

constexpr const char* TARGET = "remote-values";

// A whole-number key: its reader on the record, whether only values above zero are taken, and the text by
// which its warning names it (none: the key falls back silently).
struct IntKey {
    const char* Key;
    int (IRemoteConfigData::*Read)() const;
    bool AboveZeroOnly;
    bool Warns;
};
const IntKey INT_KEYS[] = {
    {RemoteConfig::CHAPTER_TIMER_KEY, &IRemoteConfigData::ChapterTimer, false, true},
    {RemoteConfig::DAILY_TIMER, &IRemoteConfigData::DailyTimer, false, true},
    {RemoteConfig::DAILY_REWARD, &IRemoteConfigData::DailyReward, false, true},
    {RemoteConfig::CHAPTER_END_REWARD_KEY, &IRemoteConfigData::ChapterEndReward, false, true},
    {RemoteConfig::ANSWER_PRICE_KEY, &IRemoteConfigData::AnswerPrice, true, true},
    {RemoteConfig::EXTRA_ANSWER_PRICE_KEY, &IRemoteConfigData::ExtraAnswerPrice, true, true},
    {RemoteConfig::DATING_ANSWER_PRICE_KEY, &IRemoteConfigData::DatingAnswerPrice, true, true},
    {RemoteConfig::PHOTO_PRICE_KEY, &IRemoteConfigData::PhotoPrice, true, true},
    {RemoteConfig::PROFILE_PRICE_KEY, &IRemoteConfigData::ProfilePrice, true, true},
    {RemoteConfig::DEFAULT_SECRET_NPC_TIMER, &IRemoteConfigData::DefaultSecretNpcTimer, true, true},
    {RemoteConfig::INTERSTITIAL_START_CHAPTER, &IRemoteConfigData::InerstitialStartChapter, false, true},
    {RemoteConfig::GREETING_BONUS_KEY, &IRemoteConfigData::GreetingBonus, false, true},
    {RemoteConfig::RELATION_UP_REWARD, &IRemoteConfigData::RelationUpReward, false, false},
};

// One start of remote configuration on the given source document; the checks run while it is alive.
void Run(std::string_view document, const std::function<void(const RemoteConfig&, const Services::RemoteConfigService&,
                                                             const Engine::LogCapture&)>& check) {
    Fuzzing::ScratchFolder::Clear(TARGET);
    const std::filesystem::path& folder = Fuzzing::ScratchFolder::Path(TARGET);
    std::filesystem::create_directories(folder / "content");
    Engine::Application::SetStreamingAssetsPath(folder / "content");
    std::ofstream(folder / "remote.json", std::ios::binary) << document;

    Engine::LogCapture log;
    Engine::ProcessState::ResetAll();
    {
        Services::RemoteConfigService service(Services::RemoteConfigService::Options{
            (folder / "remote.json").string(), folder / "data" / Services::RemoteConfigService::CACHE_FILENAME,
            std::chrono::seconds(5)});
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Loading");
        RemoteConfig& config = scene.CreateGameObject("RemoteConfig").AddComponent<RemoteConfig>();
        config.SetService(&service);
        bool answered = false;
        config.SubscribeOnConfigInitialized([&answered](Parlune::Remote::ConfigInitResult) { answered = true; });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        while (!answered) {
            Fuzzing::Check(std::chrono::steady_clock::now() < giveUp, "remote configuration never answered");
            Engine::FrameLoop::Step(0.0);
            Engine::MainThreadQueue::Main().Drain();
            std::this_thread::yield();
        }
        check(config, service, log);
        Engine::ProcessState::ResetAll();
    }
    Engine::MainThreadQueue::Main().Drain();
}

// What an empty key set resolves to: every key's fallback.
struct Fallbacks {
    std::vector<int> Ints;
};
const Fallbacks& Fallback() {
    static const Fallbacks fallbacks = [] {
        Fallbacks made;
        Run("{}", [&made](const RemoteConfig& config, const Services::RemoteConfigService&, const Engine::LogCapture&) {
            for (const IntKey& key : INT_KEYS) {
                made.Ints.push_back((config.ConfigData().*key.Read)());
            }
        });
        return made;
    }();
    return fallbacks;
}

void CheckIntKeys(const RemoteConfig& config, const Services::RemoteConfigService& service,
                  const Engine::LogCapture& log) {
    const IRemoteConfigData& data = config.ConfigData();
    for (size_t i = 0; i < std::size(INT_KEYS); ++i) {
        const IntKey& key = INT_KEYS[i];
        const int fetched = service.GetInt(key.Key, 0);
        const int resolved = (data.*key.Read)();
        if (key.AboveZeroOnly ? fetched > 0 : fetched != 0) {
            Fuzzing::Check(resolved == fetched, std::string("a fetched value was not taken: ") + key.Key);
        } else {
            Fuzzing::Check(resolved == Fallback().Ints[i], std::string("a refused value left no fallback: ") + key.Key);
            Fuzzing::Check(!key.Warns || log.Count(Engine::LogLevel::Warning, key.Key) > 0,
                           std::string("a refused value was not named in a warning: ") + key.Key);
        }
    }
}

// The list-shaped values: each is the parser's reading of the fetched text, or a warning names the key.
void CheckListKeys(const RemoteConfig& config, const Services::RemoteConfigService& service,
                   const Engine::LogCapture& log) {
    using Parser = Parlune::Remote::RemoteValueParser;
    const IRemoteConfigData& data = config.ConfigData();
    auto warned = [&log](std::string_view name) { return log.Count(Engine::LogLevel::Warning, name) > 0; };
    if (auto elements = Parser::ParseDeliveryElements(service.GetJson(RemoteConfig::DELIVERY_ELEMENTS_KEY, "{}"))) {
        Fuzzing::Check(data.DeliveryElements() == *elements, "delivery_elements not taken as parsed");
    } else {
        Fuzzing::Check(warned(RemoteConfig::DELIVERY_ELEMENTS_KEY), "delivery_elements refused without a warning");
    }
    if (auto prices = Parser::ParsePhotoPrices(service.GetJson(RemoteConfig::PHOTO_PRICES_KEY, "{}"))) {
        Fuzzing::Check(prices->empty() || data.PhotoPrices() == *prices, "photo_prices not taken as parsed");
    } else {
        Fuzzing::Check(warned("PhotoPrices"), "photo_prices refused without a warning");
    }
    if (auto typing = Parser::ParseTypingData(service.GetJson(RemoteConfig::CHAT_TYPING_KEY, "{}"))) {
        Fuzzing::Check(typing->SymbolsPerSecond == 0.0f || data.ChatTypingData() == *typing,
                       "chat_typing not taken as parsed");
    } else {
        Fuzzing::Check(warned(RemoteConfig::CHAT_TYPING_KEY), "chat_typing refused without a warning");
    }
    const char* const INDEX_LISTS[] = {RemoteConfig::DAILY_REWARD_LIST, RemoteConfig::CHAT_MASTER_CHALLENGE_REWARD,
                                       RemoteConfig::SECRET_NPC_TIMER_VALUES};
    for (const char* key : INDEX_LISTS) {
        if (!Parser::ParseIndexObject(service.GetJson(key, "{}"))) {
            Fuzzing::Check(warned(key), std::string("a list refused without a warning: ") + key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fallback();
    Run(Fuzzing::Text(data, size),
        [](const RemoteConfig& config, const Services::RemoteConfigService& service, const Engine::LogCapture& log) {
            CheckIntKeys(config, service, log);
            CheckListKeys(config, service, log);
        });
    return 0;
}

// One input: the fetched values as the remote-configuration stand-in holds them (its source document: the key
// set, or environments of key sets). Remote configuration starts on them in a loading scene and must resolve
// every typed value: the value the service gives, or the fallback (what an empty key set resolves to) with a
// warning that names the key. The list-shaped values then go through the code of the game that uses them: the
// photo price lookup and the wallet that pays it, the daily rewards and the chat-master days paid into a
// wallet, the secret admirers' waits put on the clock, the deck-lock order and its steps, the chat's typing.
#include "characters/assembly/NpcDataAssignTool.h"
#include "characters/cards/Blocker.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/secret/SecretNpcSet.h"
#include "conversations/chat/InkStoryView.h"
#include "economy/challenge/ChatMasterChallengePopup.h"
#include "economy/gems/GemData.h"
#include "economy/rewards/DailyBanner.h"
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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

// The most entries of one list that go through its users: enough for every rule (the list's start, its last
// entry repeated, one past it), while a list of thousands costs no more than that.
constexpr int MAX_ENTRIES_USED = 16;
constexpr int WALLET = 1000; // gems in a wallet before it pays or is paid

// A wallet the fuzzer fills: it never goes below zero nor wraps, whatever it is paid.
void Pay(Parlune::Store::GemData& wallet, int gems, std::string_view what) {
    const int before = wallet.Count();
    wallet.Add(gems);
    Fuzzing::Check(wallet.Count() >= before, std::string(what) + " took gems from the wallet");
}

// A photo's unlock: the key pays the first fragment it contains with a price of 0 or more, else the default
// photo price; a "free" key pays nothing; the wallet takes the price whole or not at all.
void CheckPhotoPrices(const IRemoteConfigData& data) {
    std::vector<std::string> keys = {"Mira-Sollen_photo_1", "Mira-Sollen_Free_2", ""};
    for (const auto& [fragment, price] : data.PhotoPrices()) {
        if (keys.size() >= MAX_ENTRIES_USED) {
            break;
        }
        keys.push_back("x" + fragment + "_1");
    }
    for (const std::string& key : keys) {
        const int price = Parlune::UI::BlurredImage::GetPhotoPrice(data, key);
        Fuzzing::Check(price >= 0, "a photo costs a negative price: " + key);
        Fuzzing::Check(key.find("Free") == std::string::npos || price == 0, "a free photo costs gems");
        Parlune::Store::GemData wallet;
        wallet.Add(WALLET);
        const bool paid = wallet.TrySpend(price);
        Fuzzing::Check(paid == (price <= WALLET) && wallet.Count() == (paid ? WALLET - price : WALLET),
                       "a photo's price was not taken whole or not at all: " + key);
    }
}

// The daily rewards collection after collection, and the chat-master days, paid into one wallet each.
void CheckRewards(const IRemoteConfigData& data) {
    const std::vector<int>& daily = data.DailyRewardList();
    if (!daily.empty()) {
        Parlune::Store::GemData wallet;
        const int collections = std::min(static_cast<int>(daily.size()) + 1, MAX_ENTRIES_USED);
        for (int collected = -1; collected <= collections; ++collected) {
            Pay(wallet, Parlune::UI::DailyBanner::RewardOfCollection(daily, collected), "a daily reward");
        }
    }
    using Parlune::Core::ChatMasterChallengePopup;
    Parlune::Store::GemData wallet;
    for (int day = 0; day <= ChatMasterChallengePopup::LAST_INDEX + 1; ++day) {
        Pay(wallet, ChatMasterChallengePopup::GemsOfDay(data.ChatMasterChallengeValues(), day), "a chat-master day");
    }
}

// The secret admirers' waits, each put on the clock as the next admirer's moment, from a saved index of any
// value: the moment stays a date the clock can hold, and the index moves on at most to the list's last entry.
void CheckSecretWaits(const IRemoteConfigData& data) {
    const int last = std::max(0, static_cast<int>(data.SecretNpcTimerValues().size()) - 1);
    for (int saved : {std::numeric_limits<int>::min(), -1, 0, 1, last, std::numeric_limits<int>::max()}) {
        int index = saved;
        for (int turn = 0; turn < MAX_ENTRIES_USED; ++turn) {
            const int before = index;
            const int wait = Parlune::Npc::SecretNpcSet::NextWaitSeconds(data, index);
            Fuzzing::Check(index == before || index <= last, "the admirers' list index ran past the list");
            const std::vector<int>& values = data.SecretNpcTimerValues();
            Fuzzing::Check(std::find(values.begin(), values.end(), wait) != values.end() ||
                               (values.empty() && wait == data.DefaultSecretNpcTimer()),
                           "an admirer's wait that no timer value gives");
            for (Engine::DateTime now : {Engine::DateTime(2026, 12, 27), Engine::DateTime::MaxValue()}) {
                const Engine::DateTime moment = now + Engine::TimeSpan::FromSeconds(wait);
                Fuzzing::Check(wait >= 0 ? moment >= now : moment <= now, "an admirer's moment wrapped around");
            }
        }
    }
}

// The deck lock: the order kept for rosters of a few sizes, and the lock steps of that order: ids below the
// roster size only, sorted, each step's price one the wallet can take.
void CheckDeckLock(const IRemoteConfigData& data) {
    const std::vector<DeliveryElement>& elements = data.DeliveryElements();
    for (int rosterSize : {0, 3, MAX_ENTRIES_USED, std::numeric_limits<int>::max()}) {
        const std::vector<int> order = Parlune::Tools::NpcDataAssignTool::DeliveryOrder(elements, rosterSize);
        Fuzzing::Check(std::is_sorted(order.begin(), order.end()), "the deck-lock order is not sorted");
        Fuzzing::Check(std::all_of(order.begin(), order.end(), [rosterSize](int id) { return id < rosterSize; }),
                       "the deck-lock order names a character past the roster");
        const auto thresholds = Parlune::UI::Blocker::BuildThresholds(order, elements);
        Fuzzing::Check(thresholds.TimeById.size() == thresholds.PriceById.size(), "a lock step without its price");
        const std::set<int> ordered(order.begin(), order.end());
        for (const auto& [id, price] : thresholds.PriceById) {
            Fuzzing::Check(ordered.contains(id) && thresholds.TimeById.contains(id), "a lock step not in the order");
            Fuzzing::Check(price >= 0, "a lock step that could never be paid");
        }
    }
}

// The chat's typing: the values as the chat plays them give every line a wait that is a number, at most the
// longest typing, so no line waits forever.
void CheckTyping(const IRemoteConfigData& data) {
    using Parlune::Chat::InkStoryView;
    const Parlune::TypingData typing = InkStoryView::PlayableTypingData(data.ChatTypingData());
    Fuzzing::Check(typing.SymbolsPerSecond >= InkStoryView::MIN_SYMBOLS_PER_SECOND, "a typing speed too low to play");
    for (const std::string& line : {std::string(), std::string("Mira: Hi!"), std::string(4000, 'a')}) {
        const float seconds = InkStoryView::TypingSeconds(typing, line);
        Fuzzing::Check(!std::isnan(seconds) && seconds <= InkStoryView::MAX_TYPING_SECONDS,
                       "a line's typing wait is not a number of seconds up to the longest");
    }
}

void CheckConsumers(const RemoteConfig& config) {
    const IRemoteConfigData& data = config.ConfigData();
    CheckPhotoPrices(data);
    CheckRewards(data);
    CheckSecretWaits(data);
    CheckDeckLock(data);
    CheckTyping(data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fallback();
    Run(Fuzzing::Text(data, size),
        [](const RemoteConfig& config, const Services::RemoteConfigService& service, const Engine::LogCapture& log) {
            CheckIntKeys(config, service, log);
            CheckListKeys(config, service, log);
            CheckConsumers(config);
        });
    return 0;
}

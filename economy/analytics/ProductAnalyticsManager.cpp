/*
 * Translates game events from the event bus into named analytics events. Each handler that sends
 * clears the shared list _properties, appends its values with Add and hands the event name to
 * Send, which passes both to the client. Because the list is a member reused by all handlers, a
 * handler that skipped the clearing would send the previous event's properties as well. Awake
 * chooses the client, and Start initialises it and opens the gate that Send checks.
 */
#include "economy/analytics/ProductAnalyticsManager.h"

#include "economy/ads/AdsRewardPlace.h"
#include "economy/gems/PremiumItemId.h"
#include "economy/purchases/PurchaseData.h"
#include "foundation/events/EventBus.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/types/DateState.h"
#include "foundation/types/INpcModel.h"
#include "foundation/types/NpcPhoto.h"
#include "foundation/types/OnboardingState.h"
#include "foundation/utils/ExecuteBeforeAttribute.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

#include <stdexcept>

namespace Parlune {

namespace {

const char* PlaceName(Advertisement::AdsRewardPlace place) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added place. A value outside the enum leaves the switch and becomes "Unknown".
    switch (place) {
    case Advertisement::AdsRewardPlace::Store:
        return "Store";
    case Advertisement::AdsRewardPlace::Chat:
        return "Chat";
    case Advertisement::AdsRewardPlace::ChapterEnd:
        return "ChapterEnd";
    case Advertisement::AdsRewardPlace::SelectScreenBlocker:
        return "SelectScreenBlocker";
    }
    return "Unknown";
}

// These texts are what the event carries, so changing one changes the reported data, while
// renaming an enumerator alone does not.
const char* OnboardingName(Types::OnboardingState state) {
    switch (state) {
    case Types::OnboardingState::Start:
        return "Start";
    case Types::OnboardingState::PickMan:
        return "PickMan";
    case Types::OnboardingState::PickWoman:
        return "PickWoman";
    case Types::OnboardingState::Skip:
        return "Skip";
    case Types::OnboardingState::End:
        return "End";
    }
    return "Unknown";
}

} // namespace

void ProductAnalyticsManager::RegisterExecutionOrder() {
    // "first_start" is raised by ApplicationStats's start: the client must be initialised by then.
    ExecuteBeforeAttribute(typeid(Core::ApplicationStats)).ApplyTo<ProductAnalyticsManager>();
}

void ProductAnalyticsManager::Awake() {
    // A client set through SetClient before waking wins over the default instance.
    if (_client == nullptr) {
        _client = &::Services::ProductAnalytics::DefaultInstance();
    }
}

void ProductAnalyticsManager::OnEnable() {
    Core::Events::EventBus::Subscribe(this);
}

void ProductAnalyticsManager::OnDisable() {
    Core::Events::EventBus::Unsubscribe(this);
}

void ProductAnalyticsManager::Start() {
    _client->EnableLogging(true);
    _client->Initialize(Engine::Settings::Current().GetString("analytics.productApiKey", ""));
    // Set last, so that Send lets nothing through until the client has its key.
    _started = true;
}

Types::INpcModel& ProductAnalyticsManager::Selected() const {
    // Handlers that take the character as an argument never come here, so they work without a
    // holder. Those for dates, chapter starts and premium items depend on it and throw here when
    // it was not set.
    if (!_selectedNpc) {
        throw std::logic_error("ProductAnalyticsManager has no selected character holder");
    }
    return *_selectedNpc;
}

void ProductAnalyticsManager::Add(std::string name, ::Services::ProductAnalytics::Value value) {
    // Appending keeps the order of the Add calls, which is the order in which the client receives
    // the properties.
    _properties.emplace_back(std::move(name), std::move(value));
}

void ProductAnalyticsManager::Send(const std::string& name, bool withProperties) {
    if (!_started) {
        Engine::Log::Warning("Product analytics has not started yet: the event \"" + name + "\" is dropped");
        return;
    }
    if (withProperties) {
        _client->LogEvent(name, _properties);
    } else {
        // This overload takes the name alone, so whatever _properties holds is ignored.
        _client->LogEvent(name);
    }
}

// The events, their properties in order and their types:
//   "ads_reward_received"  "ads_reward_type" text
//   "date_start"/"date_end" "name" text
//   "onboarding"           "action_type" text
//   "photo_bought"         "name" text, "photo" text
//   "answer_bought_date"   "name" text, "chapter" int (the chapter being played), "answer" text
//   "store_buy"            "pack_name" text
//   "npc_showed"           "name" text
//   "chapter_end"          "name" text, "chapter" int (the progress after the finished chapter)
//   "npc_swiped"           "name" text, "is_liked" bool
//   "chapter_start"        "name" text, "chapter" int (the chapter being played)
//   "first_start"          none
//   "photo_debug"          "photoName", "balance", "stage", "callPlace" text
//   "store_debug"          "info" text
void ProductAnalyticsManager::OnRewardReceived(Advertisement::AdsRewardPlace adsRewardPlace) {
    _properties.clear();
    // Wrapping the name in std::string hands over a text value rather than a bare character
    // pointer.
    Add("ads_reward_type", std::string(PlaceName(adsRewardPlace)));
    Send("ads_reward_received");
}

void ProductAnalyticsManager::OnDateStateChanged(Types::DateState dateState) {
    // Only the two ends of a date are reported; any other state leaves before the list is touched.
    if (dateState != Types::DateState::Start && dateState != Types::DateState::End) {
        return;
    }
    _properties.clear();
    Add("name", Selected().NpcName());
    Send(dateState == Types::DateState::Start ? "date_start" : "date_end");
}

void ProductAnalyticsManager::OnOnboardingStateChanged(Types::OnboardingState state) {
    _properties.clear();
    Add("action_type", std::string(OnboardingName(state)));
    Send("onboarding");
}

void ProductAnalyticsManager::OnNpcFirstTimeShowed(Types::INpcModel& npcModel) {
    _properties.clear();
    Add("name", npcModel.NpcName());
    Send("npc_showed");
}

void ProductAnalyticsManager::OnPremiumItemBought(Types::PremiumItemId itemId, const std::string& value) {
    _properties.clear();
    if (itemId == Types::PremiumItemId::ChatPhoto) {
        const Types::INpcModel& selected = Selected();
        const Types::PhotoList& photos = selected.Photos();
        // The conditional produces a temporary vector that lives as long as the loop. A null photo
        // list becomes an empty one, so nothing is sent.
        for (const auto& photo : photos ? *photos : std::vector<Npc::NpcPhoto>()) {
            // The key exactly, letter for letter: a near key is another photo.
            if (photo.Key() == value) {
                // The first match ends the search, so one purchase sends at most one event. A key
                // that matches no photo sends none.
                Add("name", selected.NpcName());
                Add("photo", photo.Key());
                Send("photo_bought");
                return;
            }
        }
    } else if (itemId == Types::PremiumItemId::DateAnswer) {
        const Types::INpcModel& selected = Selected();
        Add("name", selected.NpcName());
        // The progress counts finished chapters, so the one being played is one higher: with a
        // progress of 2 the event says chapter 3.
        Add("chapter", static_cast<int64_t>(selected.StoryProgress()) + 1);
        Add("answer", value);
        Send("answer_bought_date");
    }
}

void ProductAnalyticsManager::OnAfterStoryProgressAdded(Types::INpcModel& npcModel) {
    _properties.clear();
    Add("name", npcModel.NpcName());
    // No 1 is added here, because the progress has already grown. Finishing chapter 3 moves it
    // from 2 to 3 and sends 3, the same number that OnChapterStarted sent for that chapter.
    Add("chapter", static_cast<int64_t>(npcModel.StoryProgress()));
    Send("chapter_end");
}

void ProductAnalyticsManager::OnLike(Types::INpcModel& npcModel, bool isLiked) {
    _properties.clear();
    Add("name", npcModel.NpcName());
    // Both answers are sent under one event name, and this flag tells a like from a dislike.
    Add("is_liked", isLiked);
    Send("npc_swiped");
}

void ProductAnalyticsManager::OnChapterStarted() {
    _properties.clear();
    const Types::INpcModel& selected = Selected();
    Add("name", selected.NpcName());
    // The 1 is added before the chapter is finished, as for a bought answer: a new character with
    // progress 0 starts chapter 1.
    Add("chapter", static_cast<int64_t>(selected.StoryProgress()) + 1);
    Send("chapter_start");
}

void ProductAnalyticsManager::OnFirstStart() {
    _properties.clear();
    Send("first_start", false);
}

void ProductAnalyticsManager::OnCompletePurchase(const Types::PurchaseData& purchaseData) {
    _properties.clear();
    // This is the store item's asset name, whereas AttributionManager sends the product id under
    // the same parameter name. The two values need not be equal.
    Add("pack_name", purchaseData.StoreItem().AssetName());
    Send("store_buy");
}

void ProductAnalyticsManager::OnStoreDebug(const std::string& photoName, const std::string& balance,
                                           const std::string& stage, const std::string& callPlace) {
    _properties.clear();
    Add("photoName", photoName);
    Add("balance", balance);
    Add("stage", stage);
    Add("callPlace", callPlace);
    // The event is named after the photo, not after the handler; "store_debug" is what
    // OnTryPurchaseDebug sends.
    Send("photo_debug");
}

void ProductAnalyticsManager::OnTryPurchaseDebug(const std::string& info) {
    _properties.clear();
    Add("info", info);
    Send("store_debug");
}

} // namespace Parlune

#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "characters/popups/TiredOfAdsPopup.h"
#include "economy/gems/GemData.h"
#include "economy/purchases/Purchaser.h"
#include "economy/store/OfferPopup.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/types/AppStatsState.h"
#include "foundation/types/IAppStatListener.h"
#include "foundation/types/IChapterEndPopupListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/services/purchases/PurchasingService.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Parlune::Core::SaveManager;
using Parlune::Core::Events::EventBus;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Store::Purchaser;
using Services::PaymentOutcome;

constexpr const char* PLAYER = "Robin";
constexpr const char* CHARACTER = "Mira Sollen";

// The store, its offers and the purchase stand-in's dialog, in the assembled game of a returning player.
class StoreEndToEndTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        // A returning player who has not taken the offer popup yet.
        ASSERT_TRUE(Boot());
        SavePlayerName(PLAYER);
        SaveGreetingTaken();
        SaveManager::Save(Parlune::UI::OfferPopup::WAS_MADE_PURCHASE_KEY, false, Parlune::SaveStrings::Application);
        ASSERT_TRUE(FramesUntilTheMainSceneStarts());
        ASSERT_TRUE(FramesUntil([] { return Purchaser::IsInitialized(); })) << "the store never initialised";
    }

    static ScreenManager& Screens() { return *ScreenManager::Instance(); }
    static Services::PurchasingService& PaymentStore() { return Services::PurchasingService::Instance(); }
    int Gems() const { return app->Context().Gems->Count(); }
    static bool Active(std::string_view name) {
        const Engine::GameObject* object = FindNamed(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The text of `child` under the object named `name`.
    static std::string TextOf(std::string_view name, std::string_view child) {
        const Engine::GameObject* object = FindNamed(name);
        const Engine::GameObject* found = object != nullptr ? object->Find(child) : nullptr;
        const Ui::Text* text = found != nullptr ? found->GetComponent<Ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // A tap on a buy button, paid as the script says, and the frames in which the store answers.
    void Buy(std::string_view button, PaymentOutcome outcome = PaymentOutcome::Succeed) {
        PaymentStore().QueueOutcome(outcome);
        ASSERT_TRUE(Tap(button));
        Frames(3);
    }
    // The offer popup of the launch has settled: shown, or gone without showing.
    static bool OfferSettled() {
        const Engine::GameObject* popup = FindNamed("OfferPopup");
        return popup == nullptr || popup->Find("UiRoot")->ActiveSelf();
    }
    static bool SavedBool(const char* key) { return SaveManager::Load<bool>(key, Parlune::SaveStrings::Application); }
};

TEST_F(StoreEndToEndTest, TheStoreSellsItsPacksAtTheStorePricesAsTheBaseScreen) {
    ASSERT_TRUE(Tap("BtnStore"));
    Frames(2);
    ASSERT_EQ(Screens().CurrentScreenId(), GameScreenId::Store);
    EXPECT_TRUE(Active("DefaultGroup"));
    EXPECT_FALSE(Active("OverlayGroup"));
    EXPECT_FALSE(Active("BtnStoreBack")) << "nowhere to go back to from the bottom bar";
    EXPECT_TRUE(Active("StoreBanners"));
    EXPECT_TRUE(Active("OfferBanner"));
    EXPECT_TRUE(Active("GoingProOffer"));
    EXPECT_TRUE(Active("BtnAchievements"));

    struct Pack {
        const char* Id;
        const char* Card;
        const char* CountLabel;
        const char* Count;
        const char* Price;
    };
    for (const Pack& pack : {Pack{"gems_100", "Pack_gems_100", "TxtCount", "100", "$0.99"},
                             Pack{"gems_550", "Pack_gems_550", "TxtCount", "550", "$4.99"},
                             Pack{"gems_1200", "Pack_gems_1200", "TxtCount", "1200", "$9.99"},
                             Pack{"gems_2500", "Pack_gems_2500", "TxtCount", "2500", "$19.99"},
                             Pack{"special_offer", "OfferBanner", "GemRow/TxtCount", "1000", "$1.99"},
                             Pack{"going_pro", "GoingProOffer", "GemRow/TxtCount", "6000", "$9.99"}}) {
        EXPECT_EQ(TextOf(std::string("BtnBuy_") + pack.Id, "TxtPrice"), pack.Price) << pack.Id;
        EXPECT_EQ(TextOf(pack.Card, pack.CountLabel), pack.Count) << pack.Id;
    }
    EXPECT_EQ(TextOf("BtnRemoveAds", "TxtPrice"), "Remove adverts for $2.99");
    ShootAndKeep("store.png");

    // Each tap on a pack grants its gems once: the hit test finds every button where it is drawn.
    const int before = Gems();
    Buy("BtnBuy_gems_550");
    EXPECT_EQ(Gems(), before + 550);
}

// The daily reward collected in the store schedules its reminder for when the next one is due, with the
// player's name: the banner is wired to the scene's push scheduler.
TEST_F(StoreEndToEndTest, TheCollectedDailyRewardSchedulesItsReminder) {
    ASSERT_TRUE(Tap("BtnStore"));
    Frames(2);
    const int before = Gems();
    Engine::GameObject* collect = FindNamed("DailyBanner")->Find("RewardGroup/BtnGet");
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(TapOn(*collect));
    Frames(2);
    EXPECT_GT(Gems(), before);
    bool scheduled = false;
    for (const auto& entry : Services::LocalNotificationCenter::Instance().Scheduled()) {
        scheduled = scheduled || entry.Notification.Title == std::string(PLAYER) + ", You daily reward is available.";
    }
    EXPECT_TRUE(scheduled);
}

// The offer banners go for good once bought, now and after a restart; other packs leave them.
TEST_F(StoreEndToEndTest, ABoughtOfferBannerIsGoneForGood) {
    ASSERT_TRUE(Tap("BtnStore"));
    Frames(2);
    Buy("BtnBuy_gems_100");
    EXPECT_TRUE(Active("OfferBanner"));
    EXPECT_TRUE(Active("GoingProOffer"));
    Buy("BtnBuy_special_offer");
    EXPECT_FALSE(Active("OfferBanner"));
    EXPECT_TRUE(Active("GoingProOffer"));
    EXPECT_EQ(Gems(), 100 + 1000);

    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(2);
    Screens().ShowScreen(GameScreenId::Store);
    Frames(2);
    EXPECT_FALSE(Active("OfferBanner"));
    EXPECT_TRUE(Active("GoingProOffer"));
    EXPECT_FALSE(SavedBool("IsSpecialOfferActive"));
    EXPECT_TRUE(SavedBool("IsGoingProBannerActive"));
}

TEST_F(StoreEndToEndTest, BackLeadsToTheProfileOrOffTheOverlay) {
    Screens().ShowScreen(GameScreenId::Profile);
    Screens().ShowScreen(GameScreenId::Store);
    Frames(2);
    ASSERT_TRUE(Tap("BtnStoreBack"));
    EXPECT_EQ(Screens().CurrentScreenId(), GameScreenId::Profile);

    // Out of gems away from the card deck, the store opens over the screen the player was on.
    Screens().ShowScreen(GameScreenId::Select);
    Screens().ShowScreen(GameScreenId::MatchList);
    Screens().OnNotEnoughGems();
    Frames(2);
    ASSERT_TRUE(Screens().IsScreenOverlay(GameScreenId::Store));
    EXPECT_TRUE(Active("OverlayGroup"));
    EXPECT_FALSE(Active("DefaultGroup"));
    ShootAndKeep("store-overlay.png");
    ASSERT_TRUE(Tap("BtnStoreBack"));
    EXPECT_FALSE(Screens().HasOverlayScreen());
    EXPECT_EQ(Screens().CurrentScreenId(), GameScreenId::MatchList);
}

TEST_F(StoreEndToEndTest, APackWhosePriceIsNotValidRefusesToBuy) {
    ASSERT_TRUE(Tap("BtnStore"));
    Frames(2);
    FindNamed("BtnBuy_gems_550")->Find("TxtPrice")->GetComponent<Ui::Text>()->SetText(Purchaser::NOT_VALID_PRICE);
    const int before = Gems();
    Buy("BtnBuy_gems_550");
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(PaymentStore().PendingPurchases().empty());
}

TEST_F(StoreEndToEndTest, TheAchievementBadgeFollowsTheUncollectedRewardFlag) {
    Screens().ShowScreen(GameScreenId::Store);
    Frames(2);
    using Parlune::Types::AppStatsState;
    for (const auto& [state, shown] : {std::pair{AppStatsState::HasUncollectedRewards, true},
                                       std::pair{AppStatsState::HasNoUncollectedReward, false},
                                       std::pair{AppStatsState::HasUncollectedRewards, true}}) {
        EventBus::RaiseEvent<Parlune::Types::IAppStatListener>(
            [state](Parlune::Types::IAppStatListener& listener) { listener.OnAppStatChanged(state); });
        EXPECT_EQ(Active("ImgChallengeAlarm"), shown);
    }
    // Shown again, the screen reads the flag as it stands.
    Screens().ShowScreen(GameScreenId::Select);
    Screens().ShowScreen(GameScreenId::Store);
    EXPECT_TRUE(Active("ImgChallengeAlarm"));
}

TEST_F(StoreEndToEndTest, TheOfferPopupShowsOnEveryOtherCountedLaunch) {
    auto relaunch = [this](bool storeFails) {
        ASSERT_TRUE(Reboot());
        if (storeFails) {
            PaymentStore().FailNextInitialization(Services::InitializationFailureReason::PurchasingUnavailable);
        }
        ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    };
    // Launch 1 (the fixture's): it skips its turn.
    ASSERT_TRUE(FramesUntil(OfferSettled));
    EXPECT_EQ(FindNamed("OfferPopup"), nullptr);
    EXPECT_TRUE(SavedBool("OfferPopupWasNotShownLastLaunch"));

    // Launch 2: it shows; a double close flips the flag once.
    relaunch(false);
    ASSERT_TRUE(FramesUntil(OfferSettled));
    ASSERT_NE(FindNamed("OfferPopup"), nullptr);
    EXPECT_EQ(TextOf("BtnBuyOffer", "TxtPrice"), "$1.99");
    Frames(30); // scaled in
    ShootAndKeep("popup-offer.png");
    auto* popup = FindNamed("OfferPopup")->GetComponent<Parlune::UI::OfferPopup>();
    ASSERT_TRUE(Tap("BtnCloseOffer"));
    popup->AnimateAndHide();
    ASSERT_TRUE(FramesUntil([] { return FindNamed("OfferPopup") == nullptr; }));
    EXPECT_FALSE(SavedBool("OfferPopupWasNotShownLastLaunch"));

    // Launch 3: none. Launch 4: the store never initialises, so the launch does not count.
    relaunch(false);
    ASSERT_TRUE(FramesUntil(OfferSettled));
    EXPECT_EQ(FindNamed("OfferPopup"), nullptr);
    relaunch(true);
    Frames(60);
    ASSERT_NE(FindNamed("OfferPopup"), nullptr);
    EXPECT_FALSE(FindNamed("OfferPopup")->Find("UiRoot")->ActiveSelf());
    EXPECT_TRUE(SavedBool("OfferPopupWasNotShownLastLaunch"));

    // Launch 5: shown; buying from it closes it for good, and the rhythm still flips.
    relaunch(false);
    ASSERT_TRUE(FramesUntil(OfferSettled));
    ASSERT_NE(FindNamed("OfferPopup"), nullptr);
    const int before = Gems();
    Frames(30);
    Buy("BtnBuyOffer");
    ASSERT_TRUE(FramesUntil([] { return FindNamed("OfferPopup") == nullptr; }));
    EXPECT_EQ(Gems(), before + 1000);
    EXPECT_TRUE(SavedBool("WasMadePurchaseFromOfferPopup"));
    EXPECT_FALSE(SavedBool("OfferPopupWasNotShownLastLaunch"));
    relaunch(false);
    ASSERT_TRUE(FramesUntil(OfferSettled));
    EXPECT_EQ(FindNamed("OfferPopup"), nullptr);
    EXPECT_TRUE(SavedBool("OfferPopupWasNotShownLastLaunch"));
}

TEST_F(StoreEndToEndTest, TiredOfAdvertsFollowsOddChapterEndsFromTheRemoteStart) {
    const std::shared_ptr<Parlune::Npc::NpcModel> npc = Character(CHARACTER);
    ASSERT_NE(npc, nullptr);
    app->Context().SelectedNpc->FillData(npc);
    auto* popup = FindNamed("TiredOfAdsPopup")->GetComponent<Parlune::Core::Popups::TiredOfAdsPopup>();
    auto chapterEnd = [&](int progress, bool fromGetMore) {
        popup->Hide();
        npc->SetStoryProgress(progress);
        EventBus::RaiseEvent<Parlune::Core::Popups::IChapterEndPopupListener>(
            [fromGetMore](auto& listener) { listener.OnChapterEndPopupHided(fromGetMore); });
        return popup->IsOpen();
    };
    // "interstitial_start_chapter" is 3 in the built-in remote values.
    EXPECT_FALSE(chapterEnd(1, false));
    EXPECT_FALSE(chapterEnd(2, false));
    EXPECT_TRUE(chapterEnd(3, false));
    EXPECT_FALSE(chapterEnd(4, false));
    EXPECT_TRUE(chapterEnd(5, false));
    EXPECT_FALSE(chapterEnd(5, true)) << "closed through get-more";
    Parlune::Core::ApplicationStats::SetHasNoAds(true);
    EXPECT_FALSE(chapterEnd(3, false)) << "adverts are off";
    Parlune::Core::ApplicationStats::SetHasNoAds(false);

    ASSERT_TRUE(chapterEnd(3, false));
    Frames(30); // scaled in
    EXPECT_EQ(TextOf("BtnRemoveAdsOffer", "TxtPrice"), "Remove adverts for $2.99");
    ShootAndKeep("popup-tired-of-ads.png");
    Buy("BtnRemoveAdsOffer");
    EXPECT_TRUE(FramesUntil([popup] { return !popup->IsOpen(); }));
    EXPECT_TRUE(Parlune::Core::ApplicationStats::HasNoAds());
}

// Without a scripted outcome a payment waits for the person at the window: the dialog names the product and
// its price, Buy grants once, Cancel and Fail grant nothing, and every answer is recorded.
TEST_F(StoreEndToEndTest, ThePurchaseDialogAnswersThePaymentThatWaits) {
    ASSERT_TRUE(Tap("BtnStore"));
    Frames(2);
    const int before = Gems();
    for (const char* answer : {"BtnDialogBuy", "BtnDialogCancel", "BtnDialogFail"}) {
        ASSERT_TRUE(Tap("BtnBuy_gems_100"));
        ASSERT_TRUE(FramesUntil([] { return Active("PurchaseDialogView"); }, 30)) << answer;
        EXPECT_EQ(TextOf("PurchaseDialogCard", "TxtProduct"), "gems_100");
        EXPECT_EQ(TextOf("PurchaseDialogCard", "TxtPrice"), "$0.99");
        if (std::string(answer) == "BtnDialogBuy") {
            ShootAndKeep("purchase-dialog.png");
        }
        ASSERT_TRUE(Tap(answer));
        Frames(3);
        EXPECT_FALSE(Active("PurchaseDialogView"));
        EXPECT_TRUE(PaymentStore().AwaitingDecision().empty());
    }
    EXPECT_EQ(Gems(), before + 100);

    std::vector<std::string> outcomes;
    std::ifstream record(DataFolder() / Services::PurchasingService::RECORD_FILENAME);
    for (std::string line; std::getline(record, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.value("event", "") == "payment") {
            outcomes.push_back(entry.value("outcome", ""));
        }
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"succeeded", "cancelled", "failed"}));
}

} // namespace

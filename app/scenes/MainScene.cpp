#include "app/scenes/MainScene.h"

#include "app/scenes/MainSceneAchievements.h"
#include "app/scenes/MainSceneAdvert.h"
#include "app/scenes/MainSceneBanners.h"
#include "app/scenes/MainSceneChat.h"
#include "app/scenes/MainSceneChatMaster.h"
#include "app/scenes/MainSceneConsent.h"
#include "app/scenes/MainSceneDating.h"
#include "app/scenes/MainSceneDeckLock.h"
#include "app/scenes/MainSceneDevTools.h"
#include "app/scenes/MainSceneGallery.h"
#include "app/scenes/MainSceneMatches.h"
#include "app/scenes/MainSceneOnBoarding.h"
#include "app/scenes/MainScenePopups.h"
#include "app/scenes/MainSceneProfile.h"
#include "app/scenes/MainSceneRewardPopups.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/MainSceneSecret.h"
#include "app/scenes/MainSceneSelect.h"
#include "app/scenes/MainSceneStarted.h"
#include "app/scenes/MainSceneStore.h"
#include "characters/GradientData.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcSet.h"
#include "characters/SelectedNpc.h"
#include "characters/player/PlayerAvatarData.h"
#include "characters/player/PlayerInfoService.h"
#include "characters/secret/SecretNpcSet.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingDataProvider.h"
#include "economy/ads/Ads.h"
#include "economy/ads/AdsBonus.h"
#include "economy/analytics/ProductAnalyticsManager.h"
#include "foundation/services/ResourceService.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/stats/PlayTimeTracker.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/services/purchases/PurchasingService.h"
#include "platform/ui/Canvas.h"

#include <exception>
#include <string>

namespace Parlune::App {
namespace {

// The portraits a player can pick: scene data, read while the scene is built.
std::shared_ptr<const Player::PlayerAvatarData> LoadPlayerPortraits() {
    const Assets::ResourceLocation* location =
        Assets::AssetStore::Instance().FindLocation(PLAYER_PORTRAITS_ADDRESS, Player::PlayerAvatarData::ASSET_TYPE);
    if (location == nullptr) {
        Engine::Log::Error(std::string("The catalogue has no \"") + PLAYER_PORTRAITS_ADDRESS +
                           "\" player portraits: the player profile has no portraits to show");
        return nullptr;
    }
    try {
        return Player::PlayerAvatarData::FromManifest(*location, Engine::Application::StreamingAssetsPath());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The player portraits cannot be read: ") + e.what());
        return nullptr;
    }
}

// The wallet is a shared asset of the application; it is loaded (its saved balance read) while the scene that
// first uses it is built, so that every component of the scene sees the saved balance from its first frame.
void BuildWallet(const SceneContext& context) {
    context.Gems->Enable();
}

void BuildApplicationStats(Engine::Scene& scene) {
    scene.CreateGameObject("ApplicationStats").AddComponent<Core::ApplicationStats>();
}

void BuildResourceService(Engine::Scene& scene) {
    scene.CreateGameObject("ResourceService").AddComponent<Core::ResourceService>();
}

// The advert object: the offline bonus beside the advert service, which starts the mediation stand-in on its
// first frame. Built inactive so that the service registers with both references set.
void BuildAds(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateGameObject("Ads");
    object.SetActive(false);
    auto& bonus = object.AddComponent<Advertisement::AdsBonus>();
    object.AddComponent<Advertisement::Ads>().SetReferences(::Services::AdsMediation::Instance(), bonus);
    object.SetActive(true);
}

// The data assets the character set shares with the swipe screen: the two profile cards, the matched list and
// the colour sets of new matches (the selected character is the scene context's, shared with the gallery).
struct CharacterAssets {
    std::shared_ptr<Npc::NpcData> ActiveCard = std::make_shared<Npc::NpcData>("ActiveCard");
    std::shared_ptr<Npc::NpcData> BackgroundCard = std::make_shared<Npc::NpcData>("BackgroundCard");
    std::shared_ptr<Data::NpcListData> MatchedNpc = std::make_shared<Data::NpcListData>();
    std::shared_ptr<GradientData> Gradients = std::make_shared<GradientData>(MatchColorSets());

    static std::vector<Npc::NpcColorSet> MatchColorSets() {
        std::vector<Npc::NpcColorSet> sets;
        for (const UI::Style::MatchColors& colors : UI::Style::MATCH_COLORS) {
            Npc::NpcColorSet set;
            set.ColorA = colors.ColorA;
            set.ColorB = colors.ColorB;
            set.OutlineColor = colors.Outline;
            sets.push_back(set);
        }
        return sets;
    }
};

// The character set with the selected-character writer on "NpcSet", and the secret admirers it offers. The unread count
// it writes every second is the bottom bar's chat badge.
void BuildNpcSet(Engine::Scene& scene, const SceneContext& context, const MainSceneScreens& screens,
                 const CharacterAssets& assets) {
    Npc::SecretNpcSet& secret = BuildSecretNpcSet(scene, screens);
    Engine::GameObject& object = scene.CreateGameObject("NpcSet");
    object.AddComponent<Npc::SelectedNpc>().SetReferences(screens.Scheduler, context.SelectedNpc);
    Npc::NpcSet& set = object.AddComponent<Npc::NpcSet>();
    set.SetReferences({screens.Scheduler, &secret, assets.ActiveCard, assets.BackgroundCard, context.SelectedNpc,
                       assets.Gradients, context.Notifications, context.AllNpc, assets.MatchedNpc});
}

// A date request loads the selected character's date of its chapter into the container the date screen reads;
// a date that cannot be loaded ends in DateState::LoadFailed, which opens the date-failed popup.
void BuildDatingDataProvider(Engine::Scene& scene, const SceneContext& context,
                             std::shared_ptr<Chat::DatingContainer> container) {
    scene.CreateGameObject("DatingDataProvider")
        .AddComponent<Tools::DatingDataProvider>(context.SelectedNpc, std::move(container));
}

} // namespace

// The order the pieces need:
//  1. The wallet loads while the scene is built, before any component of the scene starts: the gem counter
//     shows the saved balance at once, and the purchaser settles its ledger against that balance.
//  2. ApplicationStats is enabled (on the event bus) with the scene, before the purchaser's first frame; the
//     store answers the purchaser's start in a later frame, and only then delivers the purchases still
//     pending, so every grant reaches the first-purchase rule.
//  3. The purchaser, on its first frame: settles the ledger, then starts the store, which grants what a
//     previous run left pending once and confirms it.
//  4. ApplicationStats, created before the swipe screen, starts before the swipe hint, which reads its
//     first-start flag on its own first frame.
//  5. The card views subscribe to the profile-card assets while they are built, before the character set's
//     first frame deals the deck into those assets; the card manager frees the swipe lock on its first frame.
//     The character set finds the remote configuration (kept alive from the loading scene) at its start.
//  6. The secret-admirer set is created before the character set, which hands it the roster on its first
//     frame.
void BuildMainScene(Engine::Scene& scene, const SceneContext& context) {
    BuildWallet(context);
    // The first start is reported only when the analytics client has started before ApplicationStats.
    ProductAnalyticsManager::RegisterExecutionOrder();
    BuildMainSceneAnalytics(scene, context.SelectedNpc);
    BuildApplicationStats(scene);
    BuildResourceService(scene);
    BuildAds(scene);

    // The screen manager picks the first screen from the saved player name, so the profile must have
    // loaded before the manager starts, and the profile after the save manager (which the loading scene
    // kept alive) has applied its settings.
    Parlune::Services::PlayerInfoService::RegisterExecutionOrder();
    Screens::ScreenManager::RegisterExecutionOrder(typeid(Parlune::Services::PlayerInfoService));

    auto& playerInfo = scene.CreateGameObject("PlayerInfoService").AddComponent<Parlune::Services::PlayerInfoService>();
    const std::shared_ptr<const Player::PlayerAvatarData> portraits = LoadPlayerPortraits();
    playerInfo.SetPlayerAvatarData(portraits);
    scene.CreateGameObject("PlayTimeTracker").AddComponent<Tools::PlayTimeTracker>();

    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    const MainSceneScreens screens = BuildMainSceneScreens(scene, canvas, context.Notifications);
    BuildGemCounter(screens, context.Gems);
    BuildMainSceneGallery(screens, context.SelectedNpc, context.Gems);
    const CharacterAssets characters;
    BuildMainSceneChat(screens, context.SelectedNpc, characters.MatchedNpc, context.Gems);
    BuildChatMasterChallenge(canvas, screens, context.Gems);
    BuildMainScenePopups(canvas);
    BuildMainSceneRewardPopups(canvas, context.Gems, context.SelectedNpc);
    BuildMainSceneProfile(screens, portraits);
    BuildSecretLikeScreen(screens);
    // The date the provider loads reaches the Dating screen's story model and view through one container.
    const auto datingContainer = std::make_shared<Chat::DatingContainer>();
    BuildMainSceneDating(screens, context.SelectedNpc, context.Gems, datingContainer);
    BuildDatingDataProvider(scene, context, datingContainer);
    BuildMainSceneOnBoarding(screens, LoadOnBoardingData());
    const StoreProducts products = BuildPurchaser(scene, context);
    BuildStoreScreen(screens, products);
    if (Engine::GameObject* bannerSlot = StoreBannerSlot(screens)) {
        BuildStoreBanners(*bannerSlot, context, screens.Scheduler);
    }
    BuildStorePopups(canvas, products, context.SelectedNpc);
    BuildMainSceneAchievements(scene, screens, context.Gems);

    BuildSelectScreen(screens, characters.ActiveCard, characters.BackgroundCard);
    BuildDeckLock(screens, context);
    BuildMainSceneMatches(screens, characters.MatchedNpc, context.SelectedNpc);
    BuildNpcSet(scene, context, screens, characters);
    // The advert the mediation service shows, drawn over everything, in every mode (off screen and headless
    // the show runs on the game's own clock).
    BuildAdvertOverlay(scene, ::Services::AdsMediation::Instance());
    BuildPurchaseDialog(scene, ::Services::PurchasingService::Instance());
    BuildConsentOverlay(canvas);
    BuildRatingCard(scene);

#ifdef PARLUNE_DEVTOOLS
    BuildMainSceneDevTools(scene, canvas, context.Gems);
#endif

    scene.CreateGameObject("MainScene").AddComponent<MainSceneStarted>(context.OnMainSceneFirstFrame);
}

} // namespace Parlune::App

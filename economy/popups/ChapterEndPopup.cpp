/*
 * Runs a chapter-end reward popup with two ways out, a plain collect and a rewarded advert. Start
 * reads the configuration and connects buttons and advert events, and a character going offline
 * opens the popup. ShowRewarded sets and OnBeforeCollected clears the flag that Hide reports to
 * the listeners once the base hide is done.
 */
#include "economy/popups/ChapterEndPopup.h"

#include "economy/gems/GemData.h"
#include "economy/popups/RewardConfig.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/types/IChapterEndPopupListener.h"
#include "foundation/types/INpcModel.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace Parlune::Core::Popups {

void ChapterEndPopup::SetButtons(const Buttons& buttons) {
    // A null button becomes an empty reference, which Start skips; the pointer must not be
    // dereferenced before this test.
    _btnCollectNew =
        buttons.BtnCollectNew ? Engine::WeakRef<Ui::Button>(*buttons.BtnCollectNew) : Engine::WeakRef<Ui::Button>();
    _btnGetMore = buttons.BtnGetMore ? Engine::WeakRef<Ui::Button>(*buttons.BtnGetMore) : Engine::WeakRef<Ui::Button>();
}

void ChapterEndPopup::Start() {
    RewardPopup::Start();
    const Remote::IRemoteConfig* remote = _remoteConfig.Service();
    // Without a remote service the values come from the current reward configuration, so both
    // fields are filled either way.
    const Remote::IRemoteConfigData& config = remote != nullptr ? remote->ConfigData() : RewardConfig::Current();
    _rewardCount = config.ChapterEndReward();
    _intersititalStartChapter = config.InerstitialStartChapter();
    if (Ui::Button* collect = _btnCollectNew.Get()) {
        collect->OnClick().AddListener(*this, [this] { OnBtnCollectClicked(); });
    }
    if (Ui::Button* more = _btnGetMore.Get()) {
        more->OnClick().AddListener(*this, [this] { OnBtnGetMoreClicked(); });
    }
    if (Advertisement::IAdsService* ads = _ads.Service()) {
        // Held from Start to OnDestroy rather than per enabling, so a reward that arrives while
        // the popup is disabled still reaches OnRewardReceived.
        _rewardReceivedId = ads->SubscribeOnRewardReceived([this] { OnRewardReceived(); });
        _rewardDismissedId = ads->SubscribeOnRewardDismissed([this] { OnRewardDismissed(); });
    }
    // This popup has a collect button of its own, beside get-more.
    if (Ui::Button* inherited = CollectButton()) {
        inherited->GetGameObject().SetActive(false);
    }
}

void ChapterEndPopup::OnEnable() {
    Events::EventBus::Subscribe(this);
    _beforeCollectId = SubscribeOnBeforeCollect([this] { OnBeforeCollected(); });
}

void ChapterEndPopup::OnDisable() {
    Events::EventBus::Unsubscribe(this);
    UnsubscribeOnBeforeCollect(_beforeCollectId);
    _beforeCollectId = 0;
}

void ChapterEndPopup::OnDestroy() {
    // The advert service may already be gone (the scene tears down): then there is nothing to leave.
    if (Advertisement::IAdsService* ads = _ads.Service(); ads != nullptr && _rewardReceivedId != 0) {
        // Start takes both ids together, so a nonzero first id stands for the pair.
        ads->UnsubscribeOnRewardReceived(_rewardReceivedId);
        ads->UnsubscribeOnRewardDismissed(_rewardDismissedId);
    }
    _rewardReceivedId = 0;
    _rewardDismissedId = 0;
}

void ChapterEndPopup::Hide() {
    RewardPopup::Hide();
    // Copied so that each listener gets the same value, even if one of them causes the flag to
    // change.
    const bool fromRewardButton = _hidedFromRewardButton;
    Events::EventBus::RaiseEvent<IChapterEndPopupListener>(
        [fromRewardButton](IChapterEndPopupListener& listener) { listener.OnChapterEndPopupHided(fromRewardButton); });
}

void ChapterEndPopup::OnOnlineStatusChanged(Types::INpcModel& npcModel) {
    if (npcModel.IsOnline()) {
        return;
    }
    const Screens::ScreenManager* screens = Screens::ScreenManager::Instance();
    if (screens != nullptr && screens->CurrentScreenId() == Screens::GameScreenId::Chat) {
        Show();
    }
}

void ChapterEndPopup::ShowRewarded() {
    // Set before the advert is asked for, so the flag already holds if the service reports back
    // during the call.
    _hidedFromRewardButton = true;
    if (Advertisement::IAdsService* ads = _ads.Service()) {
        ads->ShowRewarded(Advertisement::AdsRewardPlace::ChapterEnd);
    }
}

void ChapterEndPopup::OnRewardReceived() {
    // The advert's reward may arrive after the popup has slid out on the dismissal: it is paid all the same.
    if (IsChapterEndAdvert() && _gemData) {
        // This comes on top of what hiding pays: with a reward of 20, an advert watched to the end
        // brings 40 and one closed early 20.
        _gemData->Add(_rewardCount);
    }
}

void ChapterEndPopup::OnRewardDismissed() {
    // Hiding pays, so a dismissal that finds the popup already closed must not start another slide
    // out.
    if (IsChapterEndAdvert() && IsOpen()) {
        AnimateAndHidePopup();
    }
}

void ChapterEndPopup::OnBeforeCollected() {
    // The flag may still be true from an earlier advert on this same component.
    _hidedFromRewardButton = false;
    // With a start chapter of 3, progress 2 collects without an interstitial and progress 3 asks
    // for one; with no selected character there is none.
    if (_selectedNpc == nullptr || _selectedNpc->StoryProgress() < _intersititalStartChapter) {
        return;
    }
    if (Advertisement::IAdsService* ads = _ads.Service()) {
        ads->ShowInterstitial();
    }
}

bool ChapterEndPopup::IsChapterEndAdvert() {
    const Advertisement::IAdsService* ads = _ads.Service();
    // The advert events carry no place, so the service is asked which place its rewarded advert
    // belongs to.
    return ads != nullptr && ads->AdsRewardPlace() == Advertisement::AdsRewardPlace::ChapterEnd;
}

} // namespace Parlune::Core::Popups

#pragma once

#include "economy/ads/IAdsService.h"
#include "economy/popups/RewardPopup.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/INpcOnlineStatusListener.h"

#include <memory>

namespace Parlune::Remote {
class IRemoteConfig;
}
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::Core::Popups {

// The reward at a chapter's end, over the chat: shown when the selected character goes offline while the chat is
// the current screen, it pays the remote "chapter_end_reward" when it hides and then tells the listeners of
// IChapterEndPopupListener whether its get-more button closed it.
//
// Collect: from the chapter "interstitial_start_chapter" on (the selected character's story progress, already
// advanced at the chapter end) it asks the advert service for an interstitial, then slides out.
// Get more: a rewarded advert for the chapter end. Its reward pays the reward once more, whenever it arrives; its
// dismissal slides the popup out, which pays as a collect does. Watched to the end that pays twice, closed
// early once; either way no interstitial follows. Rewarded adverts asked for by other places are ignored.
class ChapterEndPopup : public RewardPopup, public Types::INpcOnlineStatusListener {
public:
    struct Buttons {
        Ui::Button* BtnCollectNew = nullptr;
        Ui::Button* BtnGetMore = nullptr;
    };
    // Scene data, set before the component starts.
    void SetButtons(const Buttons& buttons);
    void SetSelectedNpc(std::shared_ptr<const Types::INpcModel> selectedNpc) { _selectedNpc = std::move(selectedNpc); }

    // The base start, the remote values, both buttons and the advert events; the inherited collect button hides.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The base hide (root off, pay), then IChapterEndPopupListener on the event bus.
    void Hide() override;
    void OnOnlineStatusChanged(Types::INpcModel& npcModel) override;

    void OnBtnGetMoreClicked() { ShowRewarded(); }
    void ShowRewarded();
    void OnRewardReceived();
    void OnRewardDismissed();
    void OnBeforeCollected();

    bool HidedFromRewardButton() const { return _hidedFromRewardButton; }

private:
    bool IsChapterEndAdvert();

    Engine::WeakRef<Ui::Button> _btnCollectNew;
    Engine::WeakRef<Ui::Button> _btnGetMore;
    std::shared_ptr<const Types::INpcModel> _selectedNpc;
    int _intersititalStartChapter = 0;
    bool _hidedFromRewardButton = false;
    LazyService<Remote::IRemoteConfig> _remoteConfig;
    LazyService<Advertisement::IAdsService> _ads;
    Advertisement::IAdsService::SubscriptionId _rewardReceivedId = 0;
    Advertisement::IAdsService::SubscriptionId _rewardDismissedId = 0;
    SubscriptionId _beforeCollectId = 0;
};

} // namespace Parlune::Core::Popups

#pragma once

#include "foundation/popups/Popup.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/TweenHandle.h"

#include <memory>

namespace Ui {
class Button;
class RectTransform;
class Text;
} // namespace Ui
namespace Parlune::Store {
class GemData;
}

namespace Parlune::Core {

// A popup that hands the player a fixed number of gems: it slides its panel in, the player collects, the panel
// slides out and the gems are paid when the popup hides. The collect raises OnBeforeCollect first.
//
// One payment per showing: once the panel is sliding out, further collect presses and further
// AnimateAndHidePopup calls are ignored until the popup is shown again, so a quick double tap cannot pay twice.
// A Show during a slide-out finishes that hide first (it pays), then shows afresh.
class RewardPopup : public Parlune::Popups::Popup {
public:
    struct Parts {
        Ui::Text* TxtRewardCount = nullptr;
        Ui::Button* BtnCollect = nullptr;
        Ui::RectTransform* Content = nullptr; // the sliding panel
    };
    // Scene data, set before the component starts.
    void SetParts(const Parts& parts);
    void SetGemData(std::shared_ptr<Store::GemData> gemData) { _gemData = std::move(gemData); }

    Types::PopupId PopupId() const override { return Types::PopupId::RewardPopup; }
    // Activates the root, writes the reward count and slides the panel in.
    void Show() override;
    // Deactivates the root, then pays the reward count into the wallet.
    void Hide() override;
    // Listens to the collect button. Subclasses run it first in their own Start.
    void Start() override;

    // OnBeforeCollect, then the slide-out; ignored while sliding out.
    void OnBtnCollectClicked();
    // Slides the panel out and hides when the slide completes; ignored while already sliding out.
    void AnimateAndHidePopup();

    using SubscriptionId = MulticastEvent<>::SubscriptionId;
    SubscriptionId SubscribeOnBeforeCollect(MulticastEvent<>::Handler handler);
    void UnsubscribeOnBeforeCollect(SubscriptionId id);

    int RewardCount() const { return _rewardCount; }

protected:
    Ui::Button* CollectButton() const { return _btnCollect.Get(); }

    // Gems paid when the popup hides; the subclasses set it when they start.
    int _rewardCount = 0;
    std::shared_ptr<Store::GemData> _gemData;

private:
    Engine::WeakRef<Ui::Text> _txtRewardCount;
    Engine::WeakRef<Ui::Button> _btnCollect;
    Engine::WeakRef<Ui::RectTransform> _content;
    MulticastEvent<> _onBeforeCollect;
    Tween::TweenHandle _slide;
    bool _hiding = false;
};

} // namespace Parlune::Core

#pragma once

#include "foundation/popups/Popup.h"
#include "foundation/save/ISaveable.h"
#include "foundation/types/IPurchaseListener.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/tween/TweenHandle.h"

namespace Ui {
class Button;
class RectTransform;
} // namespace Ui

namespace Parlune::UI {

// The special offer that scales in over the card screen on every other launch. A launch counts when the store
// reports initialised: the popup then waits for the card screen, and shows when the last counted launch
// skipped it ("OfferPopupWasNotShownLastLaunch"), unless a purchase was ever made while it existed
// ("WasMadePurchaseFromOfferPopup"). Either way it then flips the flag, saves, and destroys its object: it
// plays no further part in the launch. A launch whose store never initialises leaves the rhythm alone.
//
// Any granted purchase while it exists closes it for good. Its animated hide runs once per showing: a second
// close, or a purchase during the scale-out, changes nothing, so the flag flips once per launch.
class OfferPopup : public Popups::Popup, public Core::ISaveable, public Types::IPurchaseListener {
public:
    static constexpr const char* WAS_NOT_SHOWN_LAST_LAUNCH_KEY = "OfferPopupWasNotShownLastLaunch";
    static constexpr const char* WAS_MADE_PURCHASE_KEY = "WasMadePurchaseFromOfferPopup";

    // Scene data, set before the component is enabled.
    void SetParts(Ui::Button& btnClose, Ui::RectTransform& underlay, float animationTime);

    Types::PopupId PopupId() const override { return Types::PopupId::OfferPopup; }
    void Show() override;
    void Hide() override;
    // Scales the panel out, then Hide; nothing while one runs or once hidden.
    void AnimateAndHide();

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    void OnCompletePurchase(const Types::PurchaseData& purchaseData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnStoreInitialized();
    void ShowOnSelectScreen();

    Engine::WeakRef<Ui::Button> _btnClose;
    Engine::WeakRef<Ui::RectTransform> _underlay;
    float _animationTime = 0.0f;
    bool _wasNotShownLastLaunch = false;
    bool _wasMadePurchase = false;
    bool _waitingForSelect = false;
    bool _hiding = false;
    bool _hidden = false;
    Tween::TweenHandle _scale;
    MulticastEvent<>::SubscriptionId _initializedSubscription = 0;
};

} // namespace Parlune::UI

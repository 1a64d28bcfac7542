/*
 * Decides once the store is ready whether to present an offer, and records the outcome for the
 * next launch. The store's event sets a waiting flag, Update polls until the card screen is
 * current, and Show then either scales the panel in or goes straight to Hide. Closing and
 * purchasing both go through AnimateAndHide, which ends in Hide, where the flag is flipped, saved
 * and the object destroyed.
 */
#include "economy/store/OfferPopup.h"

#include "economy/purchases/Purchaser.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::UI {

using Core::SaveManager;

void OfferPopup::SetParts(Ui::Button& btnClose, Ui::RectTransform& underlay, float animationTime) {
    _btnClose = Engine::WeakRef<Ui::Button>(btnClose);
    _underlay = Engine::WeakRef<Ui::RectTransform>(underlay);
    _animationTime = animationTime;
}

void OfferPopup::OnEnable() {
    Register();
    _initializedSubscription =
        Store::Purchaser::OnStoreInitialized().Subscribe(*this, [this] { OnStoreInitialized(); });
    Core::Events::EventBus::Subscribe(this);
}

void OfferPopup::OnDisable() {
    Unregister();
    Store::Purchaser::OnStoreInitialized().Unsubscribe(_initializedSubscription);
    _initializedSubscription = 0;
    Core::Events::EventBus::Unsubscribe(this);
}

// Loaded here as well as on Show: a purchase before the popup shows flips the saved flag, not a default.
void OfferPopup::Start() {
    Load();
    if (Ui::Button* close = _btnClose.Get()) {
        close->OnClick().AddListener(*this, [this] { AnimateAndHide(); });
    }
}

void OfferPopup::OnStoreInitialized() {
    _waitingForSelect = true;
    ShowOnSelectScreen();
}

void OfferPopup::Update() {
    ShowOnSelectScreen();
}

// Tried at once when the store reports and then on each Update, because the player may be on
// another screen at that time. The flag is cleared before Show, so one report leads to one
// attempt.
void OfferPopup::ShowOnSelectScreen() {
    if (!_waitingForSelect) {
        return;
    }
    const Screens::ScreenManager* manager = Screens::ScreenManager::Instance();
    if (manager == nullptr || manager->CurrentScreenId() != Screens::GameScreenId::Select) {
        return;
    }
    _waitingForSelect = false;
    Show();
}

void OfferPopup::Show() {
    Load();
    // With a saved flag of false this launch skips the offer and Hide stores true; the next launch
    // loads true, shows it, and closing stores false again.
    if (_wasMadePurchase || !_wasNotShownLastLaunch) {
        Hide();
        return;
    }
    SetUiRootActive(true);
    if (Ui::RectTransform* underlay = _underlay.Get()) {
        // Starts from zero scale so that the tween to 1 grows the panel from nothing.
        underlay->SetLocalScale({0.0f, 0.0f});
        _scale = Tween::Tweens::Scale(*underlay, 1.0f, _animationTime);
    }
}

void OfferPopup::AnimateAndHide() {
    if (_hiding || _hidden) {
        return;
    }
    _hiding = true;
    // Stops a scale-in that may still be running, which would otherwise pull the panel towards 1
    // while the new tween shrinks it to 0.
    _scale.Kill();
    Ui::RectTransform* underlay = _underlay.Get();
    if (underlay == nullptr) {
        Hide();
        return;
    }
    // The tween may finish after the popup has been destroyed, so the callback holds a weak
    // reference and does nothing if the popup is gone.
    const Engine::WeakRef<OfferPopup> self = Weak<OfferPopup>();
    _scale = Tween::Tweens::Scale(*underlay, 0.0f, _animationTime);
    _scale.OnComplete([self] {
        if (OfferPopup* popup = self.Get()) {
            popup->Hide();
        }
    });
}

void OfferPopup::Hide() {
    if (_hidden) {
        return;
    }
    // Set first so that a repeated call returns early; a second flip would undo the first and
    // upset the alternation.
    _hidden = true;
    _wasNotShownLastLaunch = !_wasNotShownLastLaunch;
    SetUiRootActive(false);
    Save();
    Engine::Destroy(GetGameObject());
}

std::string OfferPopup::FileName() const {
    return std::string(SaveStrings::Application);
}

void OfferPopup::Save() {
    SaveManager::Save(WAS_NOT_SHOWN_LAST_LAUNCH_KEY, _wasNotShownLastLaunch, SaveStrings::Application);
    SaveManager::Save(WAS_MADE_PURCHASE_KEY, _wasMadePurchase, SaveStrings::Application);
}

void OfferPopup::Load() {
    _wasNotShownLastLaunch = SaveManager::Load<bool>(WAS_NOT_SHOWN_LAST_LAUNCH_KEY, SaveStrings::Application);
    _wasMadePurchase = SaveManager::Load<bool>(WAS_MADE_PURCHASE_KEY, SaveStrings::Application);
}

void OfferPopup::OnCompletePurchase(const Types::PurchaseData&) {
    // Set before the animation starts, because Hide saves this flag and may run immediately when
    // there is no underlay. During a scale-out already under way, the pending Hide still saves it.
    _wasMadePurchase = true;
    AnimateAndHide();
}

} // namespace Parlune::UI

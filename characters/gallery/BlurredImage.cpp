/*
 * Prices a covered photo and carries a tap through to its unlock. Both buttons lead to
 * UnlockPhoto, which asks the photo service whether the photo exists and continues in the callback
 * on the free or the paid path. Each path changes the character's records first and then calls
 * Uncover, so the save already holds the unlocked state. The paid path takes the gems before it
 * touches the records and returns them if no record matches.
 */
#include "characters/gallery/BlurredImage.h"

#include "economy/gems/GemData.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/save/SaveManager.h"
#include "foundation/types/IDebugEventListener.h"
#include "foundation/types/IFreePhotoGetListener.h"
#include "foundation/types/IUnblurImageListener.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

using Core::Events::EventBus;
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

namespace {

constexpr std::string_view FREE_MARK = "free";

bool ContainsIgnoringCase(std::string_view text, std::string_view value) {
    return StringExtentions::CaseInsensitiveContains(text, value, StringComparison::OrdinalIgnoreCase);
}

} // namespace

// The event is static and outlives every cover, so its listeners are dropped here when the process
// state is reset.
const Engine::ProcessState::Registrar BlurredImage::_processStateReset("UI::BlurredImage", [] {
    _onActivePhotoKeyChanged.RemoveAllListeners();
});

bool BlurredImage::IsFree(std::string_view photoKey) {
    return ContainsIgnoringCase(photoKey, FREE_MARK);
}

int BlurredImage::GetPhotoPrice(const Remote::IRemoteConfigData& config, std::string_view photoKey) {
    if (IsFree(photoKey)) {
        return 0;
    }
    // With the entries ("beach", -5) and ("beach_2", 40) and a base price of 25, "x_beach_2" skips
    // the negative entry and costs 40, while "x_beach_1" matches nothing else and costs 25. Since
    // the first usable match wins, a specific fragment must stand before a general one.
    for (const auto& [fragment, price] : config.PhotoPrices()) {
        if (!ContainsIgnoringCase(photoKey, fragment)) {
            continue;
        }
        if (price < 0) {
            Engine::Log::Warning("The photo price for \"" + fragment + "\" is negative (" + std::to_string(price) +
                                 "): the entry is passed over");
            continue;
        }
        return price;
    }
    return config.PhotoPrice();
}

void BlurredImage::SetParts(Parts parts) {
    _txtPrice = parts.TxtPrice ? Engine::WeakRef<Ui::Text>(*parts.TxtPrice) : nullptr;
    _btnBuy = parts.BtnBuy ? Engine::WeakRef<Ui::Button>(*parts.BtnBuy) : nullptr;
    _btnBackground = parts.BtnBackground ? Engine::WeakRef<Ui::Button>(*parts.BtnBackground) : nullptr;
    _gemData = std::move(parts.GemData);
    _selectedNpc = std::move(parts.SelectedNpc);
}

void BlurredImage::OnEnable() {
    if (Ui::Button* buy = _btnBuy.Get()) {
        _buyToken = buy->OnClick().AddListener(*this, [this] { UnlockPhoto(); });
    }
    if (Ui::Button* background = _btnBackground.Get()) {
        _backgroundToken = background->OnClick().AddListener(*this, [this] { UnlockPhoto(); });
    }
    UpdatePrice();
}

void BlurredImage::OnDisable() {
    // The button is looked up again because the weak reference may have emptied since OnEnable;
    // then there is nothing left to remove.
    if (Ui::Button* buy = _btnBuy.Get()) {
        buy->OnClick().RemoveListener(_buyToken);
    }
    if (Ui::Button* background = _btnBackground.Get()) {
        background->OnClick().RemoveListener(_backgroundToken);
    }
    _buyToken = 0;
    _backgroundToken = 0;
}

const Remote::IRemoteConfigData& BlurredImage::Config() {
    // Without remote configuration (a scene without one) the built-in values apply.
    static const Remote::RemoteConfigData BUILT_IN = Remote::RemoteConfigDefaults::DefaultsRecord();
    // The fallback record has static storage, which lets this method return a reference to it.
    Remote::IRemoteConfig* remote = _remoteConfig.Service();
    return remote != nullptr ? remote->ConfigData() : BUILT_IN;
}

int BlurredImage::Price() {
    return GetPhotoPrice(Config(), _photoKey);
}

void BlurredImage::UpdatePrice() {
    Ui::Text* price = _txtPrice.Get();
    if (_photoKey.empty()) {
        if (price != nullptr) {
            price->SetText(std::to_string(Config().PhotoPrice()));
        }
        return;
    }
    if (price != nullptr) {
        price->SetText(std::to_string(Price()));
    }
    if (Ui::Button* buy = _btnBuy.Get()) {
        // The key decides this, not the price: a paid key that an entry prices at 0 still shows
        // its buy button, reading "0".
        const bool paid = !IsFree(_photoKey);
        buy->GetGameObject().SetActive(paid);
        if (Engine::GameObject* parent = buy->GetGameObject().Parent()) {
            parent->SetActive(paid);
        }
    }
}

void BlurredImage::NotifyActivePhotoKeyChanged() {
    if (_onActivePhotoKeyChanged.ListenerCount() > 0) {
        _onActivePhotoKeyChanged.Invoke(_photoKey);
    }
}

void BlurredImage::RaiseStoreDebug(const std::string& photoName, const std::string& stage,
                                   const std::string& callPlace) const {
    // The balance is read at the time of the report and counts as 0 without a wallet.
    const std::string balance = std::to_string(_gemData ? _gemData->Count() : 0);
    EventBus::RaiseEvent<Types::IDebugEventListener>(
        [&](Types::IDebugEventListener& listener) { listener.OnStoreDebug(photoName, balance, stage, callPlace); });
}

void BlurredImage::UnlockPhoto() {
    if (_photoKey.empty()) {
        RaiseStoreDebug("NULL", "CheckPhotoKey", "PhotoKey is null");
        Engine::Log::Error("Photokey is null");
        return;
    }
    // The copy goes into the callback, so the existence check, the record lookup and the
    // announcements all use the tapped key, even if SetPhotoKey is called in between.
    const std::string photoKey = _photoKey;
    Tools::IPhotoDataService* photos = _photoData.Service();
    if (photos == nullptr) {
        RaiseStoreDebug(photoKey, "CheckIfReachable", "NotReachable");
        return;
    }
    // The answer may come after the cover is destroyed; the weak reference then gives null and the
    // callback drops the unlock.
    const Engine::WeakRef<BlurredImage> self(*this);
    photos->CheckPhotoExistsByKey(photoKey, [self, photoKey](bool exists) {
        BlurredImage* cover = self.Get();
        if (cover == nullptr) {
            return;
        }
        if (!exists) {
            cover->RaiseStoreDebug(photoKey, "CheckIfReachable", "NotReachable");
        } else if (IsFree(photoKey)) {
            cover->UnlockFreePhoto(photoKey);
        } else {
            cover->UnlockPaidPhoto(photoKey);
        }
    });
}

bool BlurredImage::UnlockRecords(Types::PhotoList& photos, const std::string& photoKey) {
    bool matched = false;
    if (photos) {
        for (Npc::NpcPhoto& photo : *photos) {
            // There is no early exit, because a list may hold the same key more than once and each
            // copy has to be unlocked. A missing list or an unknown key gives false.
            if (photo.Key() == photoKey) {
                photo.SetIsUnlocked(true);
                matched = true;
            }
        }
    }
    return matched;
}

// Searches the paid photos only and returns the first match. The pointer leads into the
// character's own list, so use it at once and don't keep it across changes to that list.
const Npc::NpcPhoto* BlurredImage::FindRecord(const std::string& photoKey) const {
    if (!_selectedNpc || !_selectedNpc->Model() || !_selectedNpc->Photos()) {
        return nullptr;
    }
    for (const Npc::NpcPhoto& photo : *_selectedNpc->Photos()) {
        if (photo.Key() == photoKey) {
            return &photo;
        }
    }
    return nullptr;
}

void BlurredImage::UnlockFreePhoto(const std::string& photoKey) {
    // Without a matching free record nothing is saved, hidden or announced, and the cover stays
    // up.
    if (!_selectedNpc || !_selectedNpc->Model() || !UnlockRecords(_selectedNpc->FreePhotos(), photoKey)) {
        return;
    }
    Uncover(photoKey);
    EventBus::RaiseEvent<Types::IFreePhotoGetListener>(
        [&photoKey](Types::IFreePhotoGetListener& listener) { listener.OnFreePhotoGet(photoKey); });
    RaiseStoreDebug(photoKey, "PhotoUnlock", "FreePhoto");
}

void BlurredImage::UnlockPaidPhoto(const std::string& photoKey) {
    // A second cover of a photo already bought (the same photo twice in a chat) must not charge again.
    if (const Npc::NpcPhoto* record = FindRecord(photoKey); record != nullptr && record->IsUnlocked()) {
        Uncover(photoKey);
        return;
    }
    const int price = Price();
    RaiseStoreDebug(photoKey, "GemSpendCheck", "PayedPhoto");
    // A missing wallet takes the same path as a refused spend, so past this point the wallet is
    // known to exist.
    if (!_gemData || !_gemData->TrySpend(price)) {
        RaiseStoreDebug(photoKey, "PhotoUnlock", "NotEnoughGems");
        return;
    }
    // The gems are already spent here, so every way of failing to find the record has to go
    // through RevertPurchase.
    if (!_selectedNpc || !_selectedNpc->Model() || !UnlockRecords(_selectedNpc->Photos(), photoKey)) {
        RaiseStoreDebug(photoKey, "PhotoUnlock", "PayedPhotoNotFound");
        _gemData->RevertPurchase();
        return;
    }
    Uncover(photoKey);
    RaiseStoreDebug(photoKey, "PhotoUnlock", "EnoughGems");
    // The purchase is announced last, once the record is unlocked and saved and the spend will no
    // longer be reverted.
    _gemData->NotifyItemPurchased(Types::PremiumItemId::ChatPhoto, photoKey);
}

void BlurredImage::Uncover(const std::string& photoKey) {
    // Callers must have unlocked the record before this, or the save would miss it. Listeners are
    // told only after the cover is hidden.
    Core::SaveManager::SaveAllStatic();
    GetGameObject().SetActive(false);
    EventBus::RaiseEvent<Types::IUnblurImageListener>(
        [&photoKey](Types::IUnblurImageListener& listener) { listener.OnUnblurImage(photoKey); });
}

} // namespace Parlune::UI

#pragma once

#include "characters/NpcData.h"
#include "characters/photos/IPhotoDataService.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ui {
class Button;
class Text;
} // namespace Ui
namespace Parlune::Store {
class GemData;
}

namespace Parlune::UI {

// The cover over a chat photo (in a chat bubble, and over the gallery's large photo): it shows the photo's
// price and unlocks the photo when the player taps it, against the selected character's photo records and the
// gem wallet.
//
// Prices (GetPhotoPrice): a key that contains "free" (any case) costs 0; any other key costs the remote
// "photo_price", unless an entry of "photo_prices" applies: the entries are tried in the remote object's
// order and the first one whose fragment the key contains (any case; an empty fragment matches every key)
// gives the price. An entry with a negative price is passed over with a warning: the wallet refuses a
// negative spend, and a photo must never add gems.
//
// Unlock: a free key unlocks its free-photo record; a paid key spends its price and unlocks its record, or
// gives the gems back when there is no record. A paid photo whose record is already unlocked is not charged
// again: the cover only hides and the unblur is announced. Each unlock saves everything, hides the cover's
// object and raises IUnblurImageListener (free ones also IFreePhotoGetListener); each step of a purchase is
// reported through IDebugEventListener::OnStoreDebug for analytics.
//
// The owner sets PhotoKey and then calls UpdatePrice; enabling the cover updates the price too. Main thread.
class BlurredImage : public Engine::Component {
public:
    struct Parts {
        Ui::Text* TxtPrice = nullptr;
        Ui::Button* BtnBuy = nullptr; // its parent holds the price and is shown with it
        Ui::Button* BtnBackground = nullptr;
        std::shared_ptr<Store::GemData> GemData;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
    };

    // The key of the photo announced as the one the player looks at (a cell of the gallery, a chat photo).
    static Engine::Event<const std::string&>& OnActivePhotoKeyChanged() { return _onActivePhotoKeyChanged; }

    // The price of a photo key under the remote values (see above).
    static int GetPhotoPrice(const Remote::IRemoteConfigData& config, std::string_view photoKey);

    // Scene data, set before the component is enabled.
    void SetParts(Parts parts);

    const std::string& PhotoKey() const { return _photoKey; }
    void SetPhotoKey(std::string photoKey) { _photoKey = std::move(photoKey); }

    void OnEnable() override;
    void OnDisable() override;

    // Writes the price of the key (the plain "photo_price" without a key) and shows the buy button with its
    // parent exactly for a paid key; a cover without a key leaves the buttons as they are.
    void UpdatePrice();
    // Raises OnActivePhotoKeyChanged with PhotoKey when anyone listens.
    void NotifyActivePhotoKeyChanged();
    // The tap on the cover or its buy button.
    void UnlockPhoto();

private:
    static const Engine::ProcessState::Registrar _processStateReset;
    inline static Engine::Event<const std::string&> _onActivePhotoKeyChanged;

    static bool IsFree(std::string_view photoKey);
    // Marks unlocked every record of `photos` with this key; whether one was there.
    static bool UnlockRecords(Types::PhotoList& photos, const std::string& photoKey);
    const Npc::NpcPhoto* FindRecord(const std::string& photoKey) const;
    void UnlockFreePhoto(const std::string& photoKey);
    void UnlockPaidPhoto(const std::string& photoKey);
    // Saves, hides the cover and announces the unblur.
    void Uncover(const std::string& photoKey);
    void RaiseStoreDebug(const std::string& photoName, const std::string& stage, const std::string& callPlace) const;
    const Remote::IRemoteConfigData& Config();
    int Price();

    std::string _photoKey;
    Engine::WeakRef<Ui::Text> _txtPrice;
    Engine::WeakRef<Ui::Button> _btnBuy;
    Engine::WeakRef<Ui::Button> _btnBackground;
    std::shared_ptr<Store::GemData> _gemData;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
    Core::LazyService<Tools::IPhotoDataService> _photoData;
    Engine::Event<>::Token _buyToken = 0;
    Engine::Event<>::Token _backgroundToken = 0;
};

} // namespace Parlune::UI

/*
 * Builds the ground that cover and gallery tests stand on: a launched character set, a fake photo
 * service, an enabled wallet and a listener that records what unlocks announce. Start has to run
 * before MakeCover, because a cover is wired to the wallet created there and to the selected
 * character. Tests then choose a character with Select, press the cover's buttons and read the
 * recorded events. TearDown takes the listener off the bus before the base scene is torn down.
 */
#pragma once

#include "characters/gallery/BlurredImage.h"
#include "characters/photos/IPhotoDataService.h"
#include "economy/gems/GemData.h"
#include "foundation/types/IDebugEventListener.h"
#include "foundation/types/IFreePhotoGetListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/IPremiumItemBoughtListener.h"
#include "foundation/types/IUnblurImageListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/characters/FakePhotos.h"
#include "tests/characters/NpcSetTestScene.h"

#include <map>
#include <string>
#include <vector>

namespace GalleryTesting {

using Parlune::Tools::SpritePtr;

using FakePhotos = Testing::FakePhotos;

// What the unlocks announce on the event bus.
struct UnlockSpy : Parlune::Types::IDebugEventListener,
                   Parlune::Types::IUnblurImageListener,
                   Parlune::Types::IFreePhotoGetListener,
                   Parlune::Types::IOutOfGemsListener,
                   Parlune::Types::IPremiumItemBoughtListener {
    std::vector<std::string> Debug; // "<photo> <balance> <stage> <place>"
    std::vector<std::string> Unblurred;
    std::vector<std::string> FreeGot;
    std::vector<int> OutOfGems;
    // Item id and value as announced, in order of arrival; a repeated purchase adds a second
    // entry.
    std::vector<std::pair<Parlune::Types::PremiumItemId, std::string>> Bought;

    void OnStoreDebug(const std::string& photoName, const std::string& balance, const std::string& stage,
                      const std::string& callPlace) override {
        // Joins the four values with single spaces, so photo P1, balance 20, stage S and place C
        // are stored as "P1 20 S C". An empty value still leaves its space.
        Debug.push_back(photoName + " " + balance + " " + stage + " " + callPlace);
    }
    void OnUnblurImage(const std::string& photoKey) override { Unblurred.push_back(photoKey); }
    void OnFreePhotoGet(const std::string& photoName) override { FreeGot.push_back(photoName); }
    void OnOutOfGems(int value) override { OutOfGems.push_back(value); }
    void OnPremiumItemBought(Parlune::Types::PremiumItemId itemId, const std::string& value) override {
        Bought.emplace_back(itemId, value);
    }
};

// The character-set scene with the photo service, a wallet and the selected character: the ground both the
// covers and the gallery stand on.
class GalleryScene : public NpcSetTesting::NpcSetScene {
protected:
    void Start(const std::vector<NpcSetTesting::Character>& roster) {
        Launch(roster);
        photos = &Engine::SceneManager::CreateScene("Photos").CreateGameObject("Photos").AddComponent<FakePhotos>();
        wallet = std::make_shared<Parlune::Store::GemData>();
        wallet->Enable();
        // Empties the records by assignment, so the object keeps the address that is subscribed
        // next.
        unlocks = UnlockSpy{};
        Parlune::Core::Events::EventBus::Subscribe(&unlocks);
    }
    void TearDown() override {
        Parlune::Core::Events::EventBus::Unsubscribe(&unlocks);
        // The wallet is null when a test never called Start.
        if (wallet) {
            wallet->Disable();
        }
        NpcSetScene::TearDown();
    }

    Parlune::Npc::NpcModel& Select(const std::string& name) {
        Parlune::Npc::NpcModel& record = Record(name);
        selected->FillData(record);
        return record;
    }
    // Needs the remote config service to be registered already. The cast to a reference throws
    // std::bad_cast if the service is of another class, and the data comes back by reference, so a
    // test's edits reach the fake itself.
    Parlune::Remote::RemoteConfigData& Remote() {
        auto* remote = Parlune::Core::ServiceLocator::GetService<Parlune::Remote::IRemoteConfig>();
        return dynamic_cast<NpcSetTesting::FakeRemoteConfig&>(*remote).Data;
    }

    // A cover as the scene would build it: the whole cover is a button, and the buy button sits in the
    // price panel with the price label.
    struct Cover {
        Parlune::UI::BlurredImage* Image;
        Ui::Text* Price;
        Ui::Button* Buy;
        Ui::Button* Background;
    };
    Cover MakeCover(Engine::GameObject& parent) {
        Engine::GameObject& object = parent.CreateChild("Cover");
        object.SetActive(false); // wired before it is enabled, as the scene builds it
        object.AddComponent<Ui::RectTransform>();
        Ui::Button& background = object.AddComponent<Ui::Button>();
        Engine::GameObject& panel = object.CreateChild("PricePanel");
        panel.AddComponent<Ui::RectTransform>();
        Engine::GameObject& buy = panel.CreateChild("BtnBuy");
        buy.AddComponent<Ui::RectTransform>();
        Ui::Button& buyButton = buy.AddComponent<Ui::Button>();
        Engine::GameObject& price = panel.CreateChild("TxtPrice");
        price.AddComponent<Ui::RectTransform>();
        Ui::Text& text = price.AddComponent<Ui::Text>();
        auto& image = object.AddComponent<Parlune::UI::BlurredImage>();
        // The parts go in while the object is still inactive; activating it first would enable the
        // cover without its label, buttons, wallet and character.
        image.SetParts({&text, &buyButton, &background, wallet, selected});
        object.SetActive(true);
        return {&image, &text, &buyButton, &background};
    }

    // Not owned: the component belongs to its game object in the "Photos" scene.
    FakePhotos* photos = nullptr;
    std::shared_ptr<Parlune::Store::GemData> wallet;
    // Subscribed by address, so it must be unsubscribed before the fixture is destroyed.
    UnlockSpy unlocks;
};

} // namespace GalleryTesting

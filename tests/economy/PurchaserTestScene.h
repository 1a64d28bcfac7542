#pragma once

#include "EconomyTestFolder.h"
#include "economy/gems/GemData.h"
#include "economy/purchases/NoAdsItem.h"
#include "economy/purchases/PurchaseData.h"
#include "economy/purchases/Purchaser.h"
#include "economy/purchases/StoreItem.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/types/IPurchaseListener.h"
#include "foundation/types/ITryPurchaseDebugListener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/purchases/PurchasingService.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace EconomyTesting {

inline constexpr const char* RECEIPT_KEY = "store-and-game-share-this-test-key";

// Hears every granted purchase and the purchase notes meant for analytics.
struct PurchaseJournal : Parlune::Types::IPurchaseListener, Parlune::Types::ITryPurchaseDebugListener {
    void OnCompletePurchase(const Parlune::Types::PurchaseData& data) override {
        Granted.push_back(data.StoreItem().AssetName());
        Prices.push_back(data.Args().PurchasedProduct.Metadata.LocalizedPrice);
        Currencies.push_back(data.Args().PurchasedProduct.Metadata.IsoCurrencyCode);
    }
    void OnTryPurchaseDebug(const std::string& info) override { Notes.push_back(info); }
    std::vector<std::string> Granted;
    std::vector<double> Prices;
    std::vector<std::string> Currencies;
    std::vector<std::string> Notes;
};

// A store listener of no game at all, to leave purchases pending in the store.
struct PendingListener : Services::IStoreListener {
    void OnInitializeFailed(Services::InitializationFailureReason) override {}
    void OnInitializeFailed(Services::InitializationFailureReason, const std::string&) override {}
    Services::PurchaseProcessingResult ProcessPurchase(const Services::PurchaseEventArgs& purchase) override {
        Delivered.push_back(purchase.PurchasedProduct);
        return Services::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Services::Product&, Services::PurchaseFailureReason) override {}
    void OnInitialized(Services::IStoreController&, Services::IExtensionProvider&) override {}
    std::vector<Services::Product> Delivered;
};

// The store of the game with its catalogue and the receipt key in the settings, and "processes" of the game:
// Launch starts one (wallet, save manager, application statistics, purchaser) and Crash ends it the way a
// killed process ends, leaving only the files.
class PurchaserScene : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp(); // a fresh process state first
        ApplyStoreSettings();
    }

    // What the settings file of a boot gives the store; a reset of the process forgets it with the rest.
    static void ApplyStoreSettings() {
        Engine::Settings::Current().Set("purchases.receiptKey", RECEIPT_KEY);
        Engine::Settings::Current().Set("purchases.catalogue",
                                        nlohmann::json::parse(R"({"currency": "USD", "products": [
                {"id": "gems_100", "type": "Consumable", "price": "0.99"},
                {"id": "gems_500", "type": "Consumable", "price": "4.99"},
                {"id": "no_ads", "type": "NonConsumable", "price": "2.99"},
                {"id": "gems_legacy", "type": "Consumable", "price": "1.99"}]})"));
    }

    // The process ends (scenes, the store's instance, every process-wide value) and the next boot reads the
    // settings again; the files stay.
    void ForgetProcess() {
        Engine::ProcessState::ResetAll();
        ApplySettings();
        ApplyStoreSettings();
    }

    static std::vector<std::shared_ptr<Parlune::Store::BaseStoreItem>> DefaultItems() {
        return {std::make_shared<Parlune::Store::StoreItem>("gems_100", 100),
                std::make_shared<Parlune::Store::StoreItem>("gems_500", 500),
                std::make_shared<Parlune::Store::NoAdsItem>("no_ads")};
    }

    // A new process of the game with these store items; returns once the store has answered its start.
    Parlune::Store::Purchaser&
    Launch(std::vector<std::shared_ptr<Parlune::Store::BaseStoreItem>> items = DefaultItems(), int frames = 2) {
        _items = std::move(items);
        _wallet = std::make_shared<Parlune::Store::GemData>();
        _wallet->Enable();
        _journal = PurchaseJournal();
        Parlune::Core::Events::EventBus::Subscribe(&_journal);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        scene.CreateGameObject("SaveManager").AddComponent<Parlune::Core::SaveManager>();
        scene.CreateGameObject("ApplicationStats").AddComponent<Parlune::Core::ApplicationStats>();
        Engine::GameObject& store = scene.CreateGameObject("Purchaser");
        store.SetActive(false);
        auto& purchaser = store.AddComponent<Parlune::Store::Purchaser>();
        purchaser.SetStoreItems(_items);
        purchaser.SetGemData(_wallet);
        store.SetActive(true);
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(0.02);
        }
        return purchaser;
    }

    // The end of the process: nothing is saved on the way out, the files stay.
    void Crash() {
        Parlune::Core::Events::EventBus::Unsubscribe(&_journal);
        ForgetProcess();
        _wallet.reset();
    }

    Parlune::Store::BaseStoreItem& Item(const std::string& id) {
        for (auto& item : _items) {
            if (item->AssetName() == id) {
                return *item;
            }
        }
        throw std::logic_error("no store item " + id);
    }

    // A store button's tap, answered as the script says, and the frame in which the store answers.
    void Buy(const std::string& id, Services::PaymentOutcome outcome = Services::PaymentOutcome::Succeed,
             Services::PurchaseFailureReason reason = Services::PurchaseFailureReason::PaymentDeclined) {
        Store().QueueOutcome(outcome, reason);
        Item(id).Purchase();
        Engine::FrameLoop::Step(0.02);
    }

    static Services::PurchasingService& Store() { return Services::PurchasingService::Instance(); }
    static int SavedGems() { return Parlune::Core::SaveManager::Load<int>("GemCount", "PlayerData.sav"); }

    std::vector<std::shared_ptr<Parlune::Store::BaseStoreItem>> _items;
    std::shared_ptr<Parlune::Store::GemData> _wallet;
    PurchaseJournal _journal;
};

} // namespace EconomyTesting

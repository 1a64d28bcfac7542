#pragma once

#include "platform/engine/Component.h"
#include "platform/services/purchases/PurchaseDialog.h"

#include <optional>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune::App {

// Draws the purchase stand-in's dialog over the game: the view shows while a payment waits for a decision,
// naming the product and its price, and its three buttons answer it. It looks like the stand-in's, not the
// game's, so nobody takes it for part of the store. Main thread only.
class PurchaseDialogOverlay : public Engine::Component {
public:
    struct Parts {
        ::Services::PurchasingService* Service = nullptr;
        Engine::GameObject* View = nullptr; // shown while a payment waits
        Ui::Text* Product = nullptr;
        Ui::Text* Price = nullptr;
        Ui::Button* Buy = nullptr;
        Ui::Button* Cancel = nullptr;
        Ui::Button* Fail = nullptr;
    };

    void SetParts(const Parts& parts);

    void Start() override;
    void Update() override;

private:
    Parts _parts;
    std::optional<::Services::PurchaseDialog> _dialog;
};

} // namespace Parlune::App

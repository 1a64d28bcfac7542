#pragma once

#include "foundation/remote/IRemoteConfig.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/ui/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Gradient;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::UI {

// One answer button of the chat: the label in the button's two-colour gradient and, for a paid answer, a price
// badge beside it. The flags describe the answer on display; the chat view sets them when it fills the button.
// The prices are the remote configuration's at every use, so a changed price shows on the next answer.
class ChatButton : public Engine::Component {
public:
    // Scene data, set by the builder before the component wakes.
    struct Parts {
        Ui::Text* Text = nullptr;
        Ui::RectTransform* TextRect = nullptr;
        Ui::Gradient* Gradient = nullptr;
        Ui::Button* Button = nullptr;
        Engine::GameObject* PayedRoot = nullptr;
        Ui::Text* TxtPrice = nullptr;
    };

    static constexpr Ui::Vector2 PAYED_SIZE_DELTA = {398.0f, 90.0f};  // the label beside the price badge
    static constexpr Ui::Vector2 NORMAL_SIZE_DELTA = {520.0f, 90.0f}; // the label alone

    void SetParts(const Parts& parts) { _parts = parts; }
    void Awake() override;

    // Shows the badge with the answer price, or hides it; the label makes room for it.
    void CheckIfPayed(bool isPayed);
    // The same with the extra answer price.
    void CheckIfExtraPayed(bool isExtraPayed);

    // The remote prices now; 0 while the remote configuration is not registered.
    int AnswerPrice();
    int ExtraAnswerPrice();

    Ui::Text& Text() const { return *_parts.Text; }
    Ui::Gradient& Gradient() const { return *_parts.Gradient; }
    Ui::Button& Button() const { return *_parts.Button; }

    bool IsPayed = false;
    bool IsExtraPayed = false;
    bool IsDate = false;
    bool IsRelationUp = false;
    bool IsRelationDown = false;

private:
    void ShowBadge(bool shown, int price);

    Parts _parts;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
};

} // namespace Parlune::UI

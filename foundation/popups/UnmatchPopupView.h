#pragma once

#include "foundation/types/NpcColorSet.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Vector2.h"

#include <memory>
#include <string>

namespace Ui {
class Button;
class Gradient;
class Image;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::Core::Popups {

// The unmatch confirmation's panel: a card that slides up from below the screen with the character's small
// avatar, "Unmatch <name>?", the Unmatch button, Cancel in the character's gradient and a close cross.
//
// States: hidden (its own object and the panel inactive, the panel at the start position) -> sliding in
// (SLIDE_SECONDS) -> shown -> sliding out (SLIDE_SECONDS) -> hidden. Unmatch raises OnUnmatch and slides out;
// Cancel and the cross only slide out. A slide starts by killing the panel's running one, so a slide-out
// still running never deactivates a panel that was just shown again.
//
// When it wakes, the panel's anchored position is taken as the shown position, and the hidden one is just
// below the bottom edge of the screen. Main thread only.
class UnmatchPopupView : public Engine::Component {
public:
    static constexpr const char* DEFAULT_HEADER = "Unmatch Corvina Pellagru?";
    // The part of the header that the character's name replaces.
    static constexpr const char* DEFAULT_NAME = "Corvina Pellagru";
    static constexpr float SLIDE_SECONDS = 0.5f;

    // Scene data, set before the object first becomes active.
    struct Parts {
        Ui::Text* TxtHeader = nullptr;
        Ui::Image* Avatar = nullptr;
        Ui::Gradient* CancelGradient = nullptr;
        Ui::Button* BtnClose = nullptr;
        Ui::Button* BtnUnmatch = nullptr;
        Ui::Button* BtnCancel = nullptr;
        Ui::RectTransform* View = nullptr; // the sliding panel, a child of this object
    };
    void SetParts(const Parts& parts);

    void Awake() override;
    void Start() override;

    // Activates this object and the panel and slides the panel in from the start position.
    void Show() { ShowAnimation(); }
    void ShowAnimation();
    // Avatar (may be null), the Cancel button's gradient from the colour set, and the header with the name.
    void SetupView(std::shared_ptr<const Assets::Sprite> avatar, const Npc::NpcColorSet& npcColorSet,
                   const std::string& npcName);
    // Confirm: OnUnmatch, then the slide-out.
    void Unmatch();
    void Close() { HideAnimation(); }
    void Cancel() { HideAnimation(); }
    // Slides the panel out; once it arrives, DeactivateObjects.
    void HideAnimation();
    void DeactivateObjects();

    // Raised by Unmatch before the slide-out.
    Engine::Event<> OnUnmatch;

    Ui::Vector2 StartViewPosition() const { return _startViewPos; }
    Ui::Vector2 EndViewPosition() const { return _endViewPosition; }

private:
    void Slide(Ui::Vector2 to, bool deactivateAtEnd);

    Engine::WeakRef<Ui::Text> _txtHeader;
    Engine::WeakRef<Ui::Image> _avatar;
    Engine::WeakRef<Ui::Gradient> _cancelGradient;
    Engine::WeakRef<Ui::Button> _btnClose;
    Engine::WeakRef<Ui::Button> _btnUnmatch;
    Engine::WeakRef<Ui::Button> _btnCancel;
    Engine::WeakRef<Ui::RectTransform> _view;
    Ui::Vector2 _startViewPos;
    Ui::Vector2 _endViewPosition;
    Tween::TweenHandle _slide;
};

} // namespace Parlune::Core::Popups

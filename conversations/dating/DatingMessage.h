#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <string>
#include <string_view>

namespace Ui {
class Button;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::UI {

// A bubble or a button face of the date scene (and of the onboarding conversation): a text, a button on the
// bubble (the choices are tapped; a plain bubble's button may be left out) and the rectangle that pops in.
//
// Show parses a raw story line (speaker prefix cut, commands removed, smileys drawn) and activates the bubble;
// ShowText shows a text that is already parsed, such as the label of a tapped choice. Hiding is immediate.
class DatingMessage : public Engine::Component {
public:
    static constexpr float POP_IN_SECONDS = 0.1f; // scale 0 to 1 when shown animated

    // Scene data, set by the builder before the bubble is first shown.
    struct Parts {
        Ui::Text* Text = nullptr;
        Ui::Button* Button = nullptr;        // may be null
        Ui::RectTransform* Scaled = nullptr; // what pops in; the bubble's own rectangle when null
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    // Parses the raw line and shows it; animated, the bubble first gets scale 0 and grows to 1 in 0.1 s.
    void Show(std::string_view text, bool animated);
    // Shows the text as given (no parsing), the same way.
    void ShowText(const std::string& text, bool animated);
    // Deactivates the bubble at once.
    void HideWithAnimation();

    Ui::Text& Text() const { return *_parts.Text; }
    Ui::Button* Button() const { return _parts.Button; }

protected:
    const Parts& MessageParts() const { return _parts; }

private:
    Ui::RectTransform* ScaledRect();

    Parts _parts;
};

} // namespace Parlune::UI

#pragma once

#include "conversations/dating/DatingMessage.h"
#include "platform/ui/Vector2.h"

#include <string_view>

namespace Engine {
class GameObject;
}
namespace Ui {
class Gradient;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::UI {

// A DatingMessage on a two-colour gradient face that can be paid for: the player's bubble and the two choice
// buttons of a date. A paid face shows the paid marker (gem icon and price) and narrows its text to make room
// for it.
class GradientDatingMessage : public DatingMessage {
public:
    static constexpr Ui::Vector2 PAYED_SIZE_DELTA = {398.0f, 90.0f};  // the text beside the paid marker
    static constexpr Ui::Vector2 NORMAL_SIZE_DELTA = {520.0f, 90.0f}; // the text alone

    // Scene data, set by the builder before the component wakes.
    struct GradientParts {
        Ui::Text* TxtPrice = nullptr;
        Engine::GameObject* PayedRoot = nullptr;
        Ui::Gradient* ColorGradient = nullptr;
        Ui::RectTransform* TextRect = nullptr; // the rectangle of the text; the text's own when null
        Ui::Vector2 PayedSizeDelta = PAYED_SIZE_DELTA;
        Ui::Vector2 NormalSizeDelta = NORMAL_SIZE_DELTA;
    };
    void SetGradientParts(const GradientParts& parts) { _gradientParts = parts; }

    // Takes the text's rectangle when the builder gave none (also done at the first CheckForPayed, for a
    // component set up after it woke).
    void Awake() override;

    // IsPayed = the raw answer holds "&Paid" (any letter case); the paid marker shows exactly then; the text
    // takes the paid or the normal size; the price is written in either case.
    void CheckForPayed(std::string_view message, int datingAnswerPrice);

    bool IsPayed() const { return _isPayed; }
    Ui::Gradient& ColorGradient() const { return *_gradientParts.ColorGradient; }

private:
    void TakeTextRect();

    GradientParts _gradientParts;
    bool _isPayed = false;
};

} // namespace Parlune::UI

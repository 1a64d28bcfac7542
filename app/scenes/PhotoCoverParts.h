#pragma once

#include "platform/ui/RectTransform.h"

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Text;
} // namespace Ui

// The pieces of a locked photo's cover that the gallery and the chat draw alike, so a paid photo looks
// the same wherever it shows.
namespace Parlune::App::PhotoCoverParts {

// The veil over the blurred copy and the lock icon of that size, `lockOffset` from the cover's centre.
void BuildVeilAndLock(Engine::GameObject& cover, float lockSize, Ui::Vector2 lockOffset);

// The white price pill, `offset` from the cover's centre: a gem, the price text and a button over the
// whole pill that buys the photo.
struct PricePanel {
    Ui::Text* Price = nullptr;
    Ui::Button* Buy = nullptr;
};
PricePanel BuildPricePanel(Engine::GameObject& cover, Ui::Vector2 offset);

} // namespace Parlune::App::PhotoCoverParts

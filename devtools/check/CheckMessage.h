#pragma once

#include "platform/engine/Component.h"

namespace Ui {
class Image;
class Text;
class VerticalLayoutGroup;
} // namespace Ui

namespace Parlune::Check {

// The row of the story check's on-screen chat: the line's text on a background, laid out by a vertical
// group. The story check colours and aligns each row; the row itself does nothing.
class CheckMessage : public Engine::Component {
public:
    Ui::Text* Text = nullptr;
    Ui::VerticalLayoutGroup* VLayoutGroup = nullptr;
    Ui::Image* Background = nullptr;
};

} // namespace Parlune::Check

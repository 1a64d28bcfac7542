#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Ui {

// A two-colour gradient laid over the Graphic of the same object (a chat bubble, a list cell, a button):
// the front end tints the graphic from Color1 to Color2, top to bottom or left to right. White to white
// leaves the graphic as it is.
class Gradient : public Engine::Component {
public:
    enum class Direction { Vertical, Horizontal };

    Color Color1() const { return _color1; }
    Color Color2() const { return _color2; }
    void SetColor1(Color color) { _color1 = color; }
    void SetColor2(Color color) { _color2 = color; }
    void SetColors(Color first, Color second) {
        _color1 = first;
        _color2 = second;
    }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }

    // The tint at a fraction 0..1 along the direction (0 = Color1: the top, or the left edge).
    Color ColorAt(float t) const;

private:
    Color _color1 = Color::White();
    Color _color2 = Color::White();
    Direction _direction = Direction::Vertical;
};

} // namespace Ui

#pragma once

#include "platform/ui/RectTransform.h"

// Edge offsets of an interface rectangle, as a layout would state them: the distance of each edge from its
// anchor, inwards positive. Each call moves one edge only; the other coordinate of that corner stays.
class RectTransformExtensions {
public:
    static void SetLeft(Ui::RectTransform& rt, float left);     // offset-min x = left
    static void SetRight(Ui::RectTransform& rt, float right);   // offset-max x = -right
    static void SetTop(Ui::RectTransform& rt, float top);       // offset-max y = -top
    static void SetBottom(Ui::RectTransform& rt, float bottom); // offset-min y = bottom
};

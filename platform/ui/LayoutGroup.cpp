/*
 * Measures and places the children of one object, one axis per call. Reporting and placing start
 * from the same child list and the same SizeOf, so the size a group reports matches what it later
 * lays out. Along the stacking axis lengths add up; across it each child is fitted on its own.
 * Controlled sizes come from the child's layout elements, which may include another group, so
 * nested groups are measured recursively.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Ui {

using Axis = RectTransform::Axis;

// Returns the children in sibling order, which is also the order they are placed in. A child left
// out here takes no spacing either.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Engine::GameObject& object = GetGameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::GameObject& child = object.Child(i);
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (child.ActiveSelf() && rect != nullptr && !LayoutRebuilder::IgnoresLayout(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

LayoutGroup::ChildSize LayoutGroup::SizeOf(const RectTransform& child, Axis axis) const {
    const bool horizontal = axis == Axis::Horizontal;
    const bool control = horizontal ? _controlWidth : _controlHeight;
    const bool expand = horizontal ? _expandWidth : _expandHeight;
    ChildSize size{};
    if (control) {
        size.Min = LayoutRebuilder::MinSize(child, axis);
        size.Preferred = LayoutRebuilder::PreferredSize(child, axis);
        size.Flexible = LayoutRebuilder::FlexibleSize(child, axis);
    } else {
        const Vector2 own = child.Size();
        // A child whose size is not controlled counts with its current size, as minimum and
        // preferred alike.
        size.Min = size.Preferred = horizontal ? own.X : own.Y;
        size.Flexible = -1.0f;
    }
    if (expand) {
        // Force-expand gives a share of at least 1; a child that asks for 2 keeps its 2.
        size.Flexible = std::max(size.Flexible, 1.0f);
    }
    // Turns the -1 of "no opinion" into 0, so that it cannot reduce the sum of shares in
    // SetLayout.
    size.Flexible = std::max(size.Flexible, 0.0f);
    return size;
}

// Sums along the stacking axis and takes the largest across it. Children 20 and 30 high with
// spacing 5 and vertical padding of 8 give a vertical group a height of 63, a horizontal one 38.
float LayoutGroup::Total(Axis axis, bool preferred) const {
    const bool mainAxis = (axis == Axis::Vertical) == _vertical;
    const std::vector<RectTransform*> children = LayoutChildren();
    float total = 0.0f;
    for (const RectTransform* child : children) {
        const ChildSize size = SizeOf(*child, axis);
        const float value = preferred ? size.Preferred : size.Min;
        total = mainAxis ? total + value : std::max(total, value);
    }
    if (mainAxis && children.size() > 1) {
        total += _spacing * static_cast<float>(children.size() - 1);
    }
    return total + (axis == Axis::Horizontal ? _padding.Horizontal() : _padding.Vertical());
}

float LayoutGroup::MinSize(Axis axis) const {
    return Total(axis, false);
}

float LayoutGroup::PreferredSize(Axis axis) const {
    return Total(axis, true);
}

void LayoutGroup::SetLayout(Axis axis) {
    const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const bool horizontal = axis == Axis::Horizontal;
    const bool mainAxis = (axis == Axis::Vertical) == _vertical;
    const bool control = horizontal ? _controlWidth : _controlHeight;
    const float startPadding = horizontal ? _padding.Left : _padding.Top;
    const float available =
        (horizontal ? own->Size().X : own->Size().Y) - (horizontal ? _padding.Horizontal() : _padding.Vertical());
    // Part of the free space that goes before the children: 0 puts them at the left or top, 1 at
    // the right or bottom.
    const float alignment = horizontal ? HorizontalFraction(_childAlignment) : VerticalFraction(_childAlignment);
    const RectTransform::Edge edge = horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    const std::vector<RectTransform*> children = LayoutChildren();

    if (!mainAxis) {
        for (RectTransform* child : children) {
            const ChildSize size = SizeOf(*child, axis);
            float length = size.Preferred;
            if (control) {
                length = std::clamp(available, size.Min, size.Flexible > 0.0f ? available : size.Preferred);
                length = std::max(length, size.Min);
            }
            // A length of 60 in 100 at alignment 0.5 starts 20 after the padding. An uncontrolled
            // child of 120 starts 10 before it, overhanging both sides equally.
            child->SetInsetAndSizeFromParentEdge(edge, startPadding + (available - length) * alignment, length);
        }
        return;
    }

    std::vector<ChildSize> sizes;
    float preferredTotal = 0.0f;
    float flexibleTotal = 0.0f;
    for (RectTransform* child : children) {
        sizes.push_back(SizeOf(*child, axis));
        preferredTotal += sizes.back().Preferred;
        flexibleTotal += sizes.back().Flexible;
    }
    if (children.size() > 1) {
        preferredTotal += _spacing * static_cast<float>(children.size() - 1);
    }
    // Negative when the children need more than there is. Nothing shrinks then: they keep their
    // preferred lengths, start at the padding and run past the far end.
    const float room = available - preferredTotal;
    // Flexible children take the room left over; without them the block sits at the alignment.
    const bool grow = control && room > 0.0f && flexibleTotal > 0.0f;
    float position = startPadding + (grow ? 0.0f : std::max(0.0f, room) * alignment);
    for (size_t i = 0; i < children.size(); ++i) {
        float length = sizes[i].Preferred;
        if (grow) {
            // Room of 90 shared by flexible sizes 1 and 2 adds 30 and 60. The division is valid
            // because grow requires a positive total.
            length += room * sizes[i].Flexible / flexibleTotal;
        }
        children[i]->SetInsetAndSizeFromParentEdge(edge, position, length);
        position += length + _spacing;
    }
}

} // namespace Ui

#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace Ui {

// Places the active children of its object one after another along one axis (VerticalLayoutGroup: top to
// bottom; HorizontalLayoutGroup: left to right), inside the padding, with spacing between them.
//
// Along each axis where it controls child size, a child gets its preferred size (plus a share of the
// room left over when it is flexible or ForceExpand is on); elsewhere the child keeps its own size. Content
// smaller than the group sits at ChildAlignment. The group reports the size its children need (padding,
// spacing and children), so a ContentSizeFitter on the same object can size it to them.
class LayoutGroup : public Engine::Component, public ILayoutElement {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    bool ChildControlWidth() const { return _controlWidth; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
    }
    bool IsVertical() const { return _vertical; }

    float MinSize(RectTransform::Axis axis) const override;
    float PreferredSize(RectTransform::Axis axis) const override;

    // Sizes and places the children along the axis (LayoutRebuilder calls it, widths first).
    void SetLayout(RectTransform::Axis axis);

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct ChildSize {
        float Min, Preferred, Flexible;
    };
    std::vector<RectTransform*> LayoutChildren() const;
    ChildSize SizeOf(const RectTransform& child, RectTransform::Axis axis) const;
    float Total(RectTransform::Axis axis, bool preferred) const;

    RectOffset _padding;
    float _spacing = 0.0f;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    bool _vertical;
};

} // namespace Ui

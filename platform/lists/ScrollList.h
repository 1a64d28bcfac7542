#pragma once

#include "platform/engine/Component.h"
#include "platform/lists/CellPool.h"
#include "platform/ui/EventHandlers.h"

#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Ui {
class RectTransform;
}

namespace Lists {

// What RecyclingList and VariableHeightList share: a scrolling viewport over a long run of items that keeps
// objects only for the items in view, recycling the cells that scroll out for the ones that scroll in.
//
// The component's object is the viewport (clipped with a RectMask, given a clear Image to catch drags when
// it has no graphic); it creates a "Content" child that holds the cells. Items run top to bottom (vertical)
// or left to right (horizontal) from scroll position 0; a cell spans the viewport across the other axis.
// A drag on the list or on any cell without a drag handler of its own scrolls it. The visible cells are
// brought up to date in Update and whenever a call below changes what is in view.
class ScrollList : public Engine::Component,
                   public Ui::IBeginDragHandler,
                   public Ui::IDragHandler,
                   public Ui::IEndDragHandler {
public:
    enum class Orientation { Vertical, Horizontal };

    void Awake() override;
    void Update() override;

    Orientation GetOrientation() const { return _orientation; }
    void SetOrientation(Orientation orientation);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    // Empty room before the first and after the last item.
    void SetPadding(float start, float end);

    // Distance scrolled from the start, 0..MaxScrollPosition().
    float ScrollPosition() const { return _scroll; }
    void SetScrollPosition(float position);
    float MaxScrollPosition();
    // 0 at the start, 1 at the end (0 when everything fits).
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    float ViewportLength() const;
    float ContentLength();

    // Scrolls at once so that the point `itemFraction` along the item meets the point `viewportFraction`
    // along the viewport (0, 0: the item's start at the viewport's start; 1, 1: its end at the end).
    void JumpToIndex(int index, float viewportFraction = 0.0f, float itemFraction = 0.0f);
    // The same over `duration` seconds (eased in and out). A smooth scroll already running is not
    // interrupted: the call returns false and changes nothing. A drag stops a smooth scroll.
    bool SmoothScrollToIndex(int index, float duration, float viewportFraction = 0.0f, float itemFraction = 0.0f);
    bool IsSmoothScrolling() const { return _smoothDuration > 0.0f; }

    // The cells in view with their item indexes, in item order.
    std::vector<std::pair<int, Engine::GameObject*>> VisibleCells() const;
    Engine::GameObject* CellAt(int index) const;
    // Cell objects ever built (the pool's bound in practice: the most cells in view at once, plus one).
    int CreatedCellCount() const { return _pool.CreatedCount(); }
    Engine::GameObject& Content() const { return *_content; }
    Ui::RectTransform& Viewport() const { return *_viewport; }

    // Brings the visible cells up to date now.
    void Refresh();

    void OnBeginDrag(const Ui::PointerEventData& data) override;
    void OnDrag(const Ui::PointerEventData& data) override;
    void OnEndDrag(const Ui::PointerEventData& data) override;

protected:
    virtual int ItemCount() = 0;
    // Offset of the item's start from the content's start (padding included) and its length.
    virtual float ItemOffset(int index) = 0;
    virtual float ItemLength(int index) = 0;
    virtual float ItemsLength() = 0; // from the first item's start to the last one's end
    // The cell for an item in view (from the data source, usually through TakeCell).
    virtual Engine::GameObject& CellForItem(int index) = 0;
    // Before anything is placed (measuring rows whose height is not known).
    virtual void PrepareItems() {}

    float PaddingStart() const { return _paddingStart; }
    CellPool& Pool() { return _pool; }
    // Puts every visible cell back into the pool; the next Refresh asks for them again.
    void RecycleAll();
    // Places a cell at an item's offset and length, spanning the viewport across.
    void PlaceCell(Engine::GameObject& cell, float offset, float length);
    void MarkDirty() { _dirty = true; }

private:
    float TargetFor(int index, float viewportFraction, float itemFraction);
    void AnchorContent();
    void ApplyScroll();

    Orientation _orientation = Orientation::Vertical;
    float _spacing = 0.0f;
    float _paddingStart = 0.0f;
    float _paddingEnd = 0.0f;
    float _scroll = 0.0f;
    bool _dirty = true;
    bool _refreshing = false;
    float _smoothFrom = 0.0f, _smoothTo = 0.0f, _smoothTime = 0.0f, _smoothDuration = 0.0f;
    Engine::GameObject* _content = nullptr;
    Ui::RectTransform* _viewport = nullptr;
    Ui::RectTransform* _contentRect = nullptr;
    CellPool _pool;
    std::vector<std::pair<int, Engine::WeakRef<Engine::GameObject>>> _visible;

    friend class RecyclingList;
    friend class VariableHeightList;
};

} // namespace Lists

/*
 * Works out which items of a long run cross the viewport, gives those items cells and moves the
 * content to match the scroll position. Scroll calls clamp _scroll and end in Refresh, which first
 * lets the subclass settle its sizes through PrepareItems, then asks it for offsets, lengths and
 * cells. Setters that change the layout only raise _dirty, and the next Update does the work.
 * Refresh does nothing until Awake has created the content object.
 */
#include "platform/lists/ScrollList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Lists {

using Ui::RectTransform;

// Reuses a RectTransform, mask or graphic already on the object and adds only what is absent. An
// orientation chosen before this call takes effect here, through AnchorContent.
void ScrollList::Awake() {
    Engine::GameObject& object = GetGameObject();
    _viewport = object.GetComponent<RectTransform>();
    if (_viewport == nullptr) {
        _viewport = &object.AddComponent<RectTransform>();
    }
    if (object.GetComponent<Ui::RectMask>() == nullptr) {
        object.AddComponent<Ui::RectMask>();
    }
    if (object.GetComponent<Ui::Graphic>() == nullptr) {
        object.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear());
    }
    _content = &object.CreateChild("Content");
    _contentRect = &_content->AddComponent<RectTransform>();
    AnchorContent();
    _dirty = true;
}

void ScrollList::AnchorContent() {
    // The content spans the viewport across the list from the start; rows are measured at that width, so
    // it is set before any length is known.
    if (_orientation == Orientation::Vertical) {
        _contentRect->SetAnchorMin({0.0f, 1.0f});
        _contentRect->SetAnchorMax({1.0f, 1.0f});
        _contentRect->SetPivot({0.5f, 1.0f});
        // The size along the list is read back and written unchanged, since ApplyScroll is what
        // sets it. Across the list, a size delta of 0 between anchors 0 and 1 means exactly the
        // parent's size.
        _contentRect->SetSizeDelta({0.0f, _contentRect->SizeDelta().Y});
    } else {
        _contentRect->SetAnchorMin({0.0f, 0.0f});
        _contentRect->SetAnchorMax({0.0f, 1.0f});
        _contentRect->SetPivot({0.0f, 0.5f});
        _contentRect->SetSizeDelta({_contentRect->SizeDelta().X, 0.0f});
    }
}

void ScrollList::SetOrientation(Orientation orientation) {
    _orientation = orientation;
    if (_contentRect != nullptr) {
        AnchorContent();
    }
    RecycleAll();
}

void ScrollList::SetSpacing(float spacing) {
    // A negative spacing would let items overlap, and the binary search in Refresh relies on item
    // ends that grow with the index.
    _spacing = std::max(0.0f, spacing);
    _dirty = true;
}

void ScrollList::SetPadding(float start, float end) {
    _paddingStart = std::max(0.0f, start);
    _paddingEnd = std::max(0.0f, end);
    _dirty = true;
}

float ScrollList::ViewportLength() const {
    if (_viewport == nullptr) {
        return 0.0f;
    }
    const Ui::Vector2 size = _viewport->Size();
    return _orientation == Orientation::Vertical ? size.Y : size.X;
}

// Not const, because PrepareItems may have to measure items first. Paddings of 10 and 20 around
// 300 of items give 330.
float ScrollList::ContentLength() {
    PrepareItems();
    return _paddingStart + ItemsLength() + _paddingEnd;
}

float ScrollList::MaxScrollPosition() {
    return std::max(0.0f, ContentLength() - ViewportLength());
}

// A running smooth scroll is not stopped here: the next Update sets the position again from the
// scroll's own end points. JumpToIndex and OnBeginDrag clear _smoothDuration for that reason.
void ScrollList::SetScrollPosition(float position) {
    _scroll = std::clamp(position, 0.0f, MaxScrollPosition());
    _dirty = true;
    Refresh();
}

float ScrollList::NormalizedPosition() {
    const float max = MaxScrollPosition();
    // When everything fits, the maximum is 0 and must not be used as a divisor.
    return max > 0.0f ? _scroll / max : 0.0f;
}

void ScrollList::SetNormalizedPosition(float position) {
    SetScrollPosition(std::clamp(position, 0.0f, 1.0f) * MaxScrollPosition());
}

// Finds the scroll position that brings the two points together. For an item at offset 500 with
// length 100, a viewport of 300 and both fractions 1, the point is 600 and the target 300. An
// index out of range is moved to the nearest item, and an empty list gives 0.
float ScrollList::TargetFor(int index, float viewportFraction, float itemFraction) {
    PrepareItems();
    const int count = ItemCount();
    if (count <= 0) {
        return 0.0f;
    }
    index = std::clamp(index, 0, count - 1);
    const float point = ItemOffset(index) + ItemLength(index) * itemFraction;
    return std::clamp(point - ViewportLength() * viewportFraction, 0.0f, MaxScrollPosition());
}

void ScrollList::JumpToIndex(int index, float viewportFraction, float itemFraction) {
    _smoothDuration = 0.0f;
    SetScrollPosition(TargetFor(index, viewportFraction, itemFraction));
}

bool ScrollList::SmoothScrollToIndex(int index, float duration, float viewportFraction, float itemFraction) {
    if (IsSmoothScrolling()) {
        return false;
    }
    const float target = TargetFor(index, viewportFraction, itemFraction);
    if (duration <= 0.0f) {
        SetScrollPosition(target);
        return true;
    }
    // The target is fixed now, so sizes that change during the scroll do not move it;
    // SetScrollPosition still clamps each step to the current range.
    _smoothFrom = _scroll;
    _smoothTo = target;
    _smoothTime = 0.0f;
    _smoothDuration = duration;
    return true;
}

void ScrollList::Update() {
    if (IsSmoothScrolling()) {
        _smoothTime += Engine::Time::DeltaTime();
        const float t = std::min(1.0f, _smoothTime / _smoothDuration);
        // Smoothstep: slow at both ends. A quarter of the way through the time, t = 0.25 gives
        // 0.15625, so a scroll from 0 to 400 stands at 62.5.
        const float eased = t * t * (3.0f - 2.0f * t);
        // Cleared before the last step, because the refresh in that step can call the data source,
        // and a smooth scroll started from there must be neither refused nor wiped out afterwards.
        if (t >= 1.0f) {
            _smoothDuration = 0.0f;
        }
        SetScrollPosition(_smoothFrom + (_smoothTo - _smoothFrom) * eased);
    }
    if (_dirty) {
        Refresh();
    }
}

void ScrollList::ApplyScroll() {
    // Clamped again because the items may have shrunk since _scroll was set, for example after
    // rows were removed near the end.
    _scroll = std::clamp(_scroll, 0.0f, std::max(0.0f, _paddingStart + ItemsLength() + _paddingEnd - ViewportLength()));
    const float length = _paddingStart + ItemsLength() + _paddingEnd;
    AnchorContent();
    if (_orientation == Orientation::Vertical) {
        _contentRect->SetSizeDelta({0.0f, length});
        // The content hangs from the viewport's top, so moving it up by _scroll reveals later
        // rows; the horizontal case moves it left, hence the minus sign there.
        _contentRect->SetAnchoredPosition({0.0f, _scroll});
    } else {
        _contentRect->SetSizeDelta({length, 0.0f});
        _contentRect->SetAnchoredPosition({-_scroll, 0.0f});
    }
}

void ScrollList::PlaceCell(Engine::GameObject& cell, float offset, float length) {
    RectTransform* rect = cell.GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &cell.AddComponent<RectTransform>();
    }
    // Each branch stretches the cell across the list and reads the other axis back unchanged, then
    // lets the inset call set the position and size along the list. Offset 120 with length 40
    // covers 120 to 160 from the content's start.
    if (_orientation == Orientation::Vertical) {
        rect->SetAnchorMin({0.0f, rect->AnchorMin().Y});
        rect->SetAnchorMax({1.0f, rect->AnchorMax().Y});
        rect->SetSizeDelta({0.0f, rect->SizeDelta().Y});
        rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().Y});
        rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, offset, length);
    } else {
        rect->SetAnchorMin({rect->AnchorMin().X, 0.0f});
        rect->SetAnchorMax({rect->AnchorMax().X, 1.0f});
        rect->SetSizeDelta({rect->SizeDelta().X, 0.0f});
        rect->SetAnchoredPosition({rect->AnchoredPosition().X, 0.0f});
        rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, offset, length);
    }
}

void ScrollList::RecycleAll() {
    for (auto& [index, weak] : _visible) {
        // Cells are held weakly, so one destroyed elsewhere yields null and is skipped instead of
        // going to the pool.
        if (Engine::GameObject* cell = weak.Get()) {
            _pool.Recycle(*cell);
        }
    }
    _visible.clear();
    _dirty = true;
}

void ScrollList::Refresh() {
    if (_refreshing || _content == nullptr) {
        return; // a data source that scrolls while it fills a cell: the running refresh covers it
    }
    _refreshing = true;
    // Resets the flag on every way out, including an exception from CellForItem; otherwise all
    // later refreshes would return at once.
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{_refreshing};

    PrepareItems();
    ApplyScroll();
    const int count = ItemCount();
    const float viewStart = _scroll;
    const float viewEnd = _scroll + ViewportLength();
    // First item ending after the viewport's start (offsets grow with the index).
    int first = 0, hi = count;
    while (first < hi) {
        const int mid = first + (hi - first) / 2;
        // An item that only touches the viewport's start counts as out of view: with rows of 100
        // and a scroll of 100, row 0 ends at 100 and first becomes 1.
        if (ItemOffset(mid) + ItemLength(mid) <= viewStart) {
            first = mid + 1;
        } else {
            hi = mid;
        }
    }
    // Starting one below first leaves an empty range when no item is in view, so the loops below
    // add nothing and the old cells are all recycled.
    int last = first - 1;
    while (last + 1 < count && ItemOffset(last + 1) < viewEnd) {
        ++last;
    }

    // Cells that left the range go back to the pool before new ones are requested, so the same
    // objects can serve the items scrolling in.
    std::vector<std::pair<int, Engine::WeakRef<Engine::GameObject>>> kept;
    for (auto& [index, weak] : _visible) {
        Engine::GameObject* cell = weak.Get();
        if (cell == nullptr) {
            continue;
        }
        if (index >= first && index <= last && index < count) {
            kept.emplace_back(index, weak);
        } else {
            _pool.Recycle(*cell);
        }
    }
    _visible = std::move(kept);
    for (int i = first; i <= last; ++i) {
        const bool shown = std::any_of(_visible.begin(), _visible.end(), [i](const auto& v) { return v.first == i; });
        if (!shown) {
            Engine::GameObject& cell = CellForItem(i);
            _visible.emplace_back(i, cell.Weak());
        }
    }
    std::sort(_visible.begin(), _visible.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Kept cells are placed again too, since an item's offset or length may have changed while it
    // stayed in view.
    for (auto& [index, weak] : _visible) {
        if (Engine::GameObject* cell = weak.Get()) {
            PlaceCell(*cell, ItemOffset(index), ItemLength(index));
        }
    }
    _dirty = false;
}

std::vector<std::pair<int, Engine::GameObject*>> ScrollList::VisibleCells() const {
    std::vector<std::pair<int, Engine::GameObject*>> cells;
    for (const auto& [index, weak] : _visible) {
        if (Engine::GameObject* cell = weak.Get()) {
            cells.emplace_back(index, cell);
        }
    }
    return cells;
}

// Null means either that the item is out of view or that its cell object is gone.
Engine::GameObject* ScrollList::CellAt(int index) const {
    for (const auto& [i, weak] : _visible) {
        if (i == index) {
            return weak.Get();
        }
    }
    return nullptr;
}

void ScrollList::OnBeginDrag(const Ui::PointerEventData& data) {
    (void)data;
    _smoothDuration = 0.0f;
}

void ScrollList::OnDrag(const Ui::PointerEventData& data) {
    const Ui::Canvas* canvas = GetGameObject().GetComponentInParent<Ui::Canvas>();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // Dragging up shows later rows; dragging left shows later columns.
    const float delta = _orientation == Orientation::Vertical ? data.Delta.Y : -data.Delta.X;
    // The canvas scale turns the pointer's movement into list units: a delta of 30 at scale 2
    // scrolls by 15.
    SetScrollPosition(_scroll + delta / scale);
}

void ScrollList::OnEndDrag(const Ui::PointerEventData& data) {
    (void)data;
}

} // namespace Lists

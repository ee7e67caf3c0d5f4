/*
 * Shows a list using cells only for the items that overlap the view. ReloadData asks for the sizes
 * and stores running offsets; Refresh compares these with the scroll position, pools cells that
 * left the view and asks cellFactory for missing ones. DequeueCell records what it hands out in
 * _dequeued, from which Refresh learns a cell's template and reclaims unused cells. Offsets are
 * computed only in ReloadData, so it must run again when items or their sizes change.
 */
#include "ui/RecyclingListView.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace ui {

float RecyclingListView::ViewSize() const {
    RectTransform* view = View();
    if (!view) return 0;
    return Axis() == 1 ? view->rect().height : view->rect().width;
}

float RecyclingListView::MaxScroll() const { return std::max(0.0f, _total - ViewSize()); }

// 0 at the start of the list, growing towards its end, in canvas units.
float RecyclingListView::ScrollPosition() const {
    RectTransform* c = content.Get();
    if (!c) return 0;
    return Axis() == 1 ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

// Keeps the coordinate across the scroll axis. `content` must be set; callers test it first.
Vector2 RecyclingListView::ContentPositionAt(float scroll) const {
    Vector2 p = content->anchoredPosition();
    if (Axis() == 1) {
        p.y = scroll;
    } else {
        p.x = -scroll;
    }
    return p;
}

// Vertical lists hang from the top of the view, horizontal ones start at its left edge.
void RecyclingListView::LayoutContent() {
    RectTransform* c = content.Get();
    if (Axis() == 1) {
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, _total});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->SetPivot({0, 0.5f});
        c->SetSizeDelta({_total, 0});
    }
}

// `index` must have an entry in _offsets. The y axis points up, so a vertical offset of 210 places
// the cell's top at -210.
void RecyclingListView::PlaceCell(RectTransform& cell, int index) const {
    float offset = _offsets[static_cast<size_t>(index)], size = _sizes[static_cast<size_t>(index)];
    if (Axis() == 1) {
        cell.SetAnchors({0, 1}, {1, 1});
        cell.SetPivot({0.5f, 1});
        cell.SetSizeDelta({0, size});
        cell.SetAnchoredPosition({0, -offset});
    } else {
        cell.SetAnchors({0, 0}, {0, 1});
        cell.SetPivot({0, 0.5f});
        cell.SetSizeDelta({size, 0});
        cell.SetAnchoredPosition({offset, 0});
    }
}

RectTransform* RecyclingListView::DequeueCell(const engine::GameObject& cellTemplate) {
    RectTransform* c = content.Get();
    if (!c) return nullptr;
    int id = cellTemplate.GetInstanceID();
    for (size_t i = 0; i < _pool.size(); ++i) {
        // Only a cell copied from the same template is reused, as another template's cell may be
        // built differently.
        if (_pool[i].templateId == id && _pool[i].rect) {
            // Copied out, because the erase below overwrites or removes this slot.
            Cell cell = _pool[i];
            _pool.erase(_pool.begin() + static_cast<long>(i));
            cell.rect->gameObject()->SetActive(true);
            _dequeued.push_back(cell);
            return cell.rect.Get();
        }
    }
    engine::GameObject* copy = engine::Instantiate(&cellTemplate, static_cast<engine::Transform*>(c));
    RectTransform* rect = copy ? RectOf(copy) : nullptr;
    if (!rect) return nullptr;
    copy->SetActive(true);
    _dequeued.push_back({-1, id, rect});
    return rect;
}

void RecyclingListView::Recycle(Cell cell) {
    if (!cell.rect) return;
    cell.rect->gameObject()->SetActive(false);
    cell.index = -1;
    _pool.push_back(cell);
}

void RecyclingListView::ReloadData(float position) {
    // Shown cells go to the pool first, so the Refresh at the end can reuse them.
    for (auto& cell : _shown) Recycle(cell);
    _shown.clear();
    _sizes.clear();
    _offsets.clear();
    _total = 0;
    int count = itemCount ? std::max(0, itemCount()) : 0;
    for (int i = 0; i < count; ++i) {
        float size = cellSize ? std::max(0.0f, cellSize(i)) : 0;
        // Spacing lies between items only: sizes 100, 50 and 80 with spacing 10 give offsets 0,
        // 110 and 170 and a total of 250.
        if (i > 0) _total += spacing;
        _offsets.push_back(_total);
        _sizes.push_back(size);
        _total += size;
    }
    if (!content) return;
    LayoutContent();
    StopMovement();
    // `position` is a fraction of the scroll range: total 250 in a view of 100 leaves 150, so 0.5
    // scrolls to 75.
    SetContentAnchoredPosition(ContentPositionAt(std::clamp(position, 0.0f, 1.0f) * MaxScroll()));
    Refresh();
}

void RecyclingListView::ClearAll() {
    for (auto* list : {&_shown, &_pool, &_dequeued}) {
        for (auto& cell : *list) {
            if (cell.rect) engine::Object::Destroy(cell.rect->gameObject());
        }
        list->clear();
    }
    _sizes.clear();
    _offsets.clear();
    _total = 0;
    if (content) LayoutContent();
}

RectTransform* RecyclingListView::GetCellAt(int index) const {
    for (const auto& cell : _shown) {
        if (cell.index == index) return cell.rect.Get();
    }
    return nullptr;
}

// Shows the cells that overlap the view, recycling the others.
void RecyclingListView::Refresh() {
    std::erase_if(_shown, [](const Cell& c) { return !c.rect; });
    float start = ScrollPosition(), end = start + ViewSize();
    auto inView = [&](int i) {
        float from = _offsets[static_cast<size_t>(i)];
        // Strict comparisons leave out a cell that merely touches an edge of the view.
        return from + _sizes[static_cast<size_t>(i)] > start && from < end;
    };
    // Runs backwards so that an erase does not shift entries still to be visited.
    for (size_t i = _shown.size(); i-- > 0;) {
        if (_shown[i].index >= numberOfItems() || !inView(_shown[i].index)) {
            Recycle(_shown[i]);
            _shown.erase(_shown.begin() + static_cast<long>(i));
        }
    }
    if (!cellFactory) return;
    // Finds the first item starting beyond `start`; the one before it may still reach into the
    // view. With offsets 0, 110 and 170 and a scroll of 120 this finds index 2, so the loop begins
    // at 1. The max covers a scroll before the list's start.
    auto first = std::upper_bound(_offsets.begin(), _offsets.end(), start);
    int i = std::max(0, static_cast<int>(first - _offsets.begin()) - 1);
    for (; i < numberOfItems() && _offsets[static_cast<size_t>(i)] < end; ++i) {
        if (!inView(i) || GetCellAt(i)) continue;
        _dequeued.clear();
        RectTransform* rect = cellFactory(*this, i);
        // The template id stays 0 when the factory returns a rect it did not take from
        // DequeueCell.
        Cell cell{i, 0, rect};
        for (auto& d : _dequeued) {
            if (d.rect.Get() == rect) cell.templateId = d.templateId;
            else Recycle(d); // taken but not returned
        }
        _dequeued.clear();
        if (!rect) {
            engine::Debug::LogWarning("RecyclingListView: no cell for item " + std::to_string(i));
            continue;
        }
        PlaceCell(*rect, i);
        _shown.push_back(cell);
    }
}

void RecyclingListView::Snap() {
    if (_offsets.empty() || !content) return;
    float at = ScrollPosition();
    // Picks the item whose start is nearest; on a tie the earlier one wins.
    auto nearest = std::min_element(_offsets.begin(), _offsets.end(),
                                    [at](float a, float b) { return std::fabs(a - at) < std::fabs(b - at); });
    // Late items cannot reach the view's start: with total 250 and view 100, offset 170 is capped
    // at 150.
    float target = std::min(*nearest, MaxScroll());
    GlideContentTo(ContentPositionAt(target), snapDuration);
}

void RecyclingListView::OnEndDrag(PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (snapping) Snap();
}

void RecyclingListView::LateUpdate() {
    // The base update comes first, so the cells match any scrolling it does in this frame.
    ScrollRect::LateUpdate();
    if (content) Refresh();
}

} // namespace ui

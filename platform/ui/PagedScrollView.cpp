/*
 * Shows page i by moving the content to x = -i * page width. AddPage and LateUpdate have Layout
 * place the pages, and releases and callers both go through GoToPage, which records the page
 * before moving the content. SetCurrent raises the event only for a real change.
 */
#include "ui/PagedScrollView.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace ui {

PagedScrollView::PagedScrollView() {
    horizontal = true;
    vertical = false;
}

float PagedScrollView::PageWidth() const {
    RectTransform* view = View();
    return view ? view->rect().width : 0;
}

Vector2 PagedScrollView::PagePosition(int index) const {
    RectTransform* c = content.Get();
    return {-index * PageWidth(), c ? c->anchoredPosition().y : 0};
}

// Content: left-anchored, as wide as all pages; page i spans [i * width, (i + 1) * width).
void PagedScrollView::Layout() {
    // Drops references that have gone null, which closes the gap they left and lets the loop below
    // use each page untested.
    std::erase_if(_pages, [](const engine::ObjectRef<RectTransform>& p) { return !p; });
    RectTransform* c = content.Get();
    if (!c) return;
    float width = PageWidth();
    c->SetAnchors({0, 0}, {0, 1});
    c->SetPivot({0, 0.5f});
    c->SetSizeDelta({width * static_cast<float>(_pages.size()), 0});
    for (size_t i = 0; i < _pages.size(); ++i) {
        RectTransform* page = _pages[i].Get();
        page->SetAnchors({0, 0}, {0, 1});
        page->SetPivot({0.5f, 0.5f});
        page->SetSizeDelta({width, 0});
        page->SetAnchoredPosition({width * (static_cast<float>(i) + 0.5f), 0});
    }
    _laidOutWidth = width;
}

void PagedScrollView::AddPage(RectTransform& page, int index) {
    RectTransform* c = content.Get();
    if (!c) return;
    index = std::clamp(index, 0, pageCount());
    page.SetParent(c, false);
    page.SetSiblingIndex(index);
    // A page put at or before the current one pushes the shown page along: with page 1 shown,
    // inserting at 0 makes it page 2. The first page shifts nothing.
    bool shifts = !_pages.empty() && index <= _current;
    _pages.insert(_pages.begin() + index, engine::ObjectRef<RectTransform>(&page));
    Layout();
    if (shifts) {
        SetCurrent(_current + 1);
    }
    GoToPage(_current, true);
}

void PagedScrollView::GoToPage(int index, bool immediately) {
    if (_pages.empty()) return;
    index = std::clamp(index, 0, pageCount() - 1);
    SetCurrent(index);
    if (immediately) {
        StopMovement();
        SetContentAnchoredPosition(PagePosition(index));
    } else {
        GlideContentTo(PagePosition(index), snapDuration);
    }
}

void PagedScrollView::SetCurrent(int index) {
    if (index == _current) return;
    _current = index;
    onPageChanged.Invoke(index);
}

void PagedScrollView::OnEndDrag(PointerEventData& e) {
    // Read before the base handler runs, since that may alter the velocity.
    float speed = velocity.x;
    ScrollRect::OnEndDrag(e);
    float width = PageWidth();
    RectTransform* c = content.Get();
    if (_pages.empty() || width <= 0 || !c) return;
    // Position in pages: width 400 and x = -520 give 1.3, which rounds to page 1. A fast release
    // to the left gives 1 + 1 = 2, one to the right 2 - 1 = 1.
    float at = -c->anchoredPosition().x / width;
    int target = static_cast<int>(std::lround(at));
    if (speed < -swipeVelocity) target = static_cast<int>(std::floor(at)) + 1; // content moving left: onwards
    if (speed > swipeVelocity) target = static_cast<int>(std::ceil(at)) - 1;
    GoToPage(target);
}

void PagedScrollView::LateUpdate() {
    if (PageWidth() != _laidOutWidth && !_pages.empty()) {
        Layout();
        // A drag or glide in progress is left to finish instead of being jumped to the page.
        if (!isDragging() && !isGliding()) SetContentAnchoredPosition(PagePosition(_current));
    }
    ScrollRect::LateUpdate();
}

} // namespace ui

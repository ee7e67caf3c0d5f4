#pragma once
// A horizontal scroll view of pages as wide as its view that comes to rest on one page: a release
// glides to the nearest page, or to the next one in the drag's direction when the release was fast.
// Pages are laid out side by side in the content; the content is sized to hold them all.
#include "engine/Event.h"
#include "ui/ScrollRect.h"

#include <vector>

namespace ui {

class PagedScrollView : public ScrollRect {
public:
    PagedScrollView();
    PagedScrollView(const PagedScrollView&) = default;

    /// Seconds of the glide to a page.
    float snapDuration = 0.25f;
    /// A release faster than this (canvas units per second) turns to the neighbouring page.
    float swipeVelocity = 500;
    /// Raised with the new current page each time it changes (a release, GoToPage, a page put in
    /// before it).
    engine::Event<int> onPageChanged;

    /// Puts `page` into the content at `index` (clamped to 0..pageCount) and sizes it to the view;
    /// the view goes on showing the page it showed.
    void AddPage(RectTransform& page, int index);
    int pageCount() const { return static_cast<int>(_pages.size()); }
    /// The page the view shows or glides to; 0 while there are none.
    int currentPage() const { return _current; }
    /// Glides to page `index` (clamped), or jumps there when `immediately`.
    void GoToPage(int index, bool immediately = false);

    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    float PageWidth() const;
    Vector2 PagePosition(int index) const;
    void Layout();
    void SetCurrent(int index);

    std::vector<engine::ObjectRef<RectTransform>> _pages;
    int _current = 0;
    float _laidOutWidth = -1;
};

} // namespace ui

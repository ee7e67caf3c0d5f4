#pragma once
// A scroll view over many items that keeps only the cells in view. The owner tells the item count,
// each item's size along the scroll axis (vertical when `vertical`, else horizontal) and gives the
// cell of an index through cellFactory, which takes it from DequeueCell(template): a cell that
// scrolled out of view goes back to a pool and is handed out again for another index.
//
//   list->itemCount = [&] { return int(infos.size()); };
//   list->cellSize = [&](int) { return 300.0f; };
//   list->cellFactory = [&](RecyclingListView& l, int i) {
//       RectTransform* cell = l.DequeueCell(*cellTemplate);
//       cell->GetComponent<OfferCell>()->Fill(infos[i]);
//       return cell;
//   };
//   list->ReloadData();
#include "ui/ScrollRect.h"

#include <functional>
#include <vector>

namespace ui {

class RecyclingListView : public ScrollRect {
public:
    RecyclingListView() = default;
    RecyclingListView(const RecyclingListView&) = default;

    std::function<int()> itemCount;
    /// Canvas units along the scroll axis.
    std::function<float(int index)> cellSize;
    std::function<RectTransform*(RecyclingListView& list, int index)> cellFactory;
    /// Canvas units between cells.
    float spacing = 0;
    /// After a drag, glide so that a cell starts at the start of the view.
    bool snapping = false;
    float snapDuration = 0.25f;

    /// A pooled cell made from `cellTemplate`, or a new copy of it, active under the content.
    RectTransform* DequeueCell(const engine::GameObject& cellTemplate);
    /// Asks for the count and sizes again, returns every cell to the pool and shows the list from
    /// `position` (0 the start, 1 the end).
    void ReloadData(float position = 0);
    /// Destroys every cell, shown and pooled; the list is empty until the next ReloadData.
    void ClearAll();
    /// Glides to the cell whose start is nearest the start of the view.
    void Snap();
    /// True while the list glides (a snap).
    bool IsAnimating() const { return isGliding(); }

    int numberOfItems() const { return static_cast<int>(_sizes.size()); }
    /// The cell shown for `index`, or nullptr when it is out of view.
    RectTransform* GetCellAt(int index) const;
    /// Cells that exist, shown or pooled.
    size_t cellCount() const { return _shown.size() + _pool.size(); }

    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    struct Cell {
        int index = -1;
        int templateId = 0;
        engine::ObjectRef<RectTransform> rect;
    };
    int Axis() const { return vertical ? 1 : 0; }
    float ScrollPosition() const;
    Vector2 ContentPositionAt(float scroll) const;
    float ViewSize() const;
    float MaxScroll() const;
    void LayoutContent();
    void PlaceCell(RectTransform& cell, int index) const;
    void Recycle(Cell cell);
    void Refresh();

    std::vector<float> _sizes;
    std::vector<float> _offsets;
    float _total = 0;
    std::vector<Cell> _shown;
    std::vector<Cell> _pool;
    std::vector<Cell> _dequeued; // handed out by DequeueCell during the current factory call
};

} // namespace ui

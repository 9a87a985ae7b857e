#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/recycling/CarouselCell.h"
#include "engine/ui/recycling/Scroller.h"

namespace quillon {

/// Lines up a list of any length with a small pool of cells, around the position of a `Scroller`. The cells in use
/// are those within one length of its node from the middle, so each is bound well before it comes into sight.
/// Records stand `columns` to a line, across the way it scrolls; the scroller's positions count lines.
///
/// A cell that is a `CarouselCell<TData>` is refreshed with its record and released when it goes back to the pool;
/// any other is bound by whoever hears `CarouselCellRefreshed`.
template <class TData, class TCell>
class RecyclingScrollView : public Component {
public:
    struct Cells {
        Handle<Scroller> scroller;
        /// Of a `CarouselCell<TData>`.
        Template<TCell> cellPrefab;
        Vec2 cellSize{100};
        float cellSpacing = 30;
        /// Records to a line. A list that loops has one.
        int columns = 1;
        /// Between neighbours on a line.
        float columnSpacing = 30;
    };

    Event<Handle<TCell>> CarouselCellInstantiated;
    Event<Handle<TCell>, TData> CarouselCellRefreshed;
    Event<Handle<TCell>, bool> CarouselCellVisibilityChanged;

    const std::vector<TData>& GetDatas() const { return dataList_; }
    int DataCount() const { return static_cast<int>(dataList_.size()); }
    /// The whole pool, oldest first.
    const std::vector<Handle<TCell>>& GetItems() const { return cellInstances_; }

    const Template<TCell>& CellPrefab() const { return cells_.cellPrefab; }
    Vec2 CellSize() const { return cells_.cellSize; }
    float CellSpacing() const { return cells_.cellSpacing; }
    int Columns() const { return std::max(cells_.columns, 1); }
    int LineCount() const { return (DataCount() + Columns() - 1) / Columns(); }
    Axis ScrollDirection() const { return GetScroller().Direction(); }

protected:
    explicit RecyclingScrollView(Cells cells) : cells_(std::move(cells)) {}

    Scroller& GetScroller() const { return *cells_.scroller; }

    /// Once, before the first layout. An override calls this one.
    virtual void Initialize() { GetScroller().SetPitch(Pitch()); }

    /// Frees every cell and moves the scroller to the first record. Cells are bound by the next `LayOutCells`.
    void SetItems(std::vector<TData> items) {
        if (!std::exchange(initialized_, true)) Initialize();
        for (std::size_t cell = 0; cell < shown_.size(); ++cell) Free(cell);
        dataList_ = std::move(items);
        GetScroller().SetTotalCount(LineCount());
        GetScroller().SetPosition(0);
    }

    /// A cell keeps its record for as long as that stays in range.
    void LayOutCells() {
        laidOutLength_ = Length();
        GrowPool();
        std::vector<Slot> slots = SlotsInRange();
        for (std::size_t cell = 0; cell < shown_.size(); ++cell) {
            const auto kept = std::ranges::find(slots, shown_[cell], &Slot::index);
            if (kept == slots.end()) {
                Free(cell);
            } else {
                Place(cell, *kept);
                slots.erase(kept);
            }
        }
        for (const Slot& slot : slots) {
            const std::size_t cell = std::ranges::find(shown_, NoRecord) - shown_.begin();
            Bind(cell, slot.index);
            Place(cell, slot);
        }
    }

    /// Lays the cells out anew when the node's length has changed.
    void Update() override {
        if (laidOutLength_ && laidOutLength_ != Length()) LayOutCells();
    }

    /// From the middle to either end of the range, in lines.
    float Reach() const { return std::max(Length() / Pitch(), 0.5F); }
    /// From one line to the next, in canvas units.
    float Pitch() const { return std::max(Along(ScrollDirection(), cells_.cellSize) + cells_.cellSpacing, 1.0F); }

private:
    static constexpr int NoRecord = -1;

    /// Where a record stands: a whole scroll position, which lies beyond the list's ends only when it loops.
    struct Slot {
        int place;
        int column;
        int index;
    };

    float Length() const { return Along(ScrollDirection(), GetNode().Size()); }
    int LineAt(int place) const { return (place % LineCount() + LineCount()) % LineCount(); }

    std::vector<Slot> SlotsInRange() const {
        std::vector<Slot> slots;
        const float position = GetScroller().Position();
        auto place = static_cast<int>(std::ceil(position - Reach()));
        for (; place <= position + Reach() && slots.size() < shown_.size() && DataCount() > 0; ++place) {
            if (!GetScroller().Loops() && place != LineAt(place)) continue;
            for (int column = 0; column < Columns(); ++column) {
                const int index = LineAt(place) * Columns() + column;
                if (index < DataCount() && slots.size() < shown_.size()) slots.push_back({place, column, index});
            }
        }
        return slots;
    }

    /// To the most that can be in range at once, so that scrolling builds nothing.
    void GrowPool() {
        const int most = (static_cast<int>(2 * Reach()) + 1) * Columns();
        const int needed = GetScroller().Loops() && DataCount() > 0 ? most : std::min(most, DataCount());
        while (std::cmp_less(cellInstances_.size(), needed)) {
            const Handle<TCell> cell = cells_.cellPrefab.Instantiate(GetNode());
            cell->GetNode().Place({.size = cells_.cellSize});
            cell->GetNode().SetActive(false);
            cellInstances_.push_back(cell);
            shown_.push_back(NoRecord);
            CarouselCellInstantiated.Raise(cell);
        }
    }

    void Bind(std::size_t cell, int index) {
        const Handle<TCell>& view = cellInstances_[cell];
        shown_[cell] = index;
        view->GetNode().SetActive(true);
        CarouselCellVisibilityChanged.Raise(view, true);
        if constexpr (std::derived_from<TCell, CarouselCell<TData>>) view->Refresh(dataList_[index]);
        CarouselCellRefreshed.Raise(view, dataList_[index]);
    }

    void Free(std::size_t cell) {
        if (std::exchange(shown_[cell], NoRecord) == NoRecord) return;
        const Handle<TCell>& view = cellInstances_[cell];
        if constexpr (std::derived_from<TCell, CarouselCell<TData>>) view->Release();
        view->GetNode().SetActive(false);
        CarouselCellVisibilityChanged.Raise(view, false);
    }

    void Place(std::size_t cell, const Slot& slot) const {
        const float ahead = static_cast<float>(slot.place) - GetScroller().Position();
        const bool horizontal = ScrollDirection() == Axis::Horizontal;
        const Vec2 onward = horizontal ? Vec2(1, 0) : Vec2(0, -1);
        const Vec2 across = horizontal ? Vec2(0, -1) : Vec2(1, 0);
        const float columnPitch =
            Along(horizontal ? Axis::Vertical : Axis::Horizontal, cells_.cellSize) + cells_.columnSpacing;
        const float aside = (static_cast<float>(slot.column) - static_cast<float>(Columns() - 1) / 2) * columnPitch;
        cellInstances_[cell]->GetNode().SetAnchoredPosition(onward * ahead * Pitch() + across * aside);
        if constexpr (std::derived_from<TCell, CarouselCell<TData>>) {
            cellInstances_[cell]->OnPositionUpdated(0.5F + ahead / (2 * Reach()));
        }
    }

    Cells cells_;
    std::vector<TData> dataList_;
    std::vector<Handle<TCell>> cellInstances_;
    /// For each cell, the index of its record.
    std::vector<int> shown_;
    std::optional<float> laidOutLength_;
    bool initialized_ = false;
};

}  // namespace quillon

#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/recycling/CarouselCell.h"
#include "engine/ui/recycling/Scroller.h"

namespace quillon {

/// Lines up a list of any length with a small pool of cells, around the position of a `Scroller`. The cells in use
/// are those within one length of its node from the middle, so each is bound well before it comes into sight.
template <class TData, class TCell>
class RecyclingScrollView : public Component {
public:
    struct Cells {
        Handle<Scroller> scroller;
        /// Of a `CarouselCell<TData>`.
        Template<TCell> cellPrefab;
        Vec2 cellSize{100};
        float cellSpacing = 30;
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
        GetScroller().SetTotalCount(DataCount());
        GetScroller().SetPosition(0);
    }

    /// A cell keeps its record for as long as that stays in range.
    void LayOutCells() {
        laidOutLength_ = Length();
        GrowPool();
        std::vector<int> places = PlacesInRange();
        for (std::size_t cell = 0; cell < shown_.size(); ++cell) {
            const auto kept = std::ranges::find(places, shown_[cell], [this](int at) { return IndexAt(at); });
            if (kept == places.end()) {
                Free(cell);
            } else {
                Place(cell, *kept);
                places.erase(kept);
            }
        }
        for (const int place : places) {
            const std::size_t cell = std::ranges::find(shown_, NoRecord) - shown_.begin();
            Bind(cell, IndexAt(place));
            Place(cell, place);
        }
    }

private:
    static constexpr int NoRecord = -1;

    void Update() override {
        if (laidOutLength_ && laidOutLength_ != Length()) LayOutCells();
    }

    float Length() const { return Along(ScrollDirection(), GetNode().Size()); }
    float Pitch() const { return std::max(Along(ScrollDirection(), cells_.cellSize) + cells_.cellSpacing, 1.0F); }
    /// From the middle to either end of the range, in cells.
    float Reach() const { return std::max(Length() / Pitch(), 0.5F); }
    int IndexAt(int place) const { return (place % DataCount() + DataCount()) % DataCount(); }

    /// Whole scroll positions; they lie beyond the list's ends only when it loops.
    std::vector<int> PlacesInRange() const {
        std::vector<int> places;
        const float position = GetScroller().Position();
        auto place = static_cast<int>(std::ceil(position - Reach()));
        for (; place <= position + Reach() && places.size() < shown_.size() && DataCount() > 0; ++place) {
            if (GetScroller().Loops() || place == IndexAt(place)) places.push_back(place);
        }
        return places;
    }

    /// To the most that can be in range at once, so that scrolling builds nothing.
    void GrowPool() {
        const int most = static_cast<int>(2 * Reach()) + 1;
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
        view->Refresh(dataList_[index]);
        CarouselCellRefreshed.Raise(view, dataList_[index]);
    }

    void Free(std::size_t cell) {
        if (std::exchange(shown_[cell], NoRecord) == NoRecord) return;
        const Handle<TCell>& view = cellInstances_[cell];
        view->Release();
        view->GetNode().SetActive(false);
        CarouselCellVisibilityChanged.Raise(view, false);
    }

    void Place(std::size_t cell, int place) const {
        const float ahead = static_cast<float>(place) - GetScroller().Position();
        const Vec2 onward = ScrollDirection() == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
        cellInstances_[cell]->GetNode().SetAnchoredPosition(onward * ahead * Pitch());
        cellInstances_[cell]->OnPositionUpdated(0.5F + ahead / (2 * Reach()));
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

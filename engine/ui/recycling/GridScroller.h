#pragma once

#include <functional>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/recycling/RecyclingScrollView.h"

namespace quillon {

/// A grid of any number of cells under a vertical `ScrollView`, of which only those near the window exist. Its node
/// fills the window and shares it with a non-draggable vertical `Scroller`; the scroll view drags an empty content
/// node that hangs from the window's top, pivot at its top, and that the grid makes as tall as all of its lines. The
/// cells follow that content, and are handed from line to line as it moves.
template <class TCell>
class GridScroller : public RecyclingScrollView<int, TCell> {
    using Base = RecyclingScrollView<int, TCell>;

public:
    /// With the index of a cell and the cell: each time a cell is bound to an index, so also on every reuse.
    using CellCallback = std::function<void(int, const Handle<TCell>&)>;

    struct Options {
        Base::Cells cells;
        Handle<ScrollView> scrollView;
        /// Above the first line and below the last, within the content.
        float paddingTop = 0;
        float paddingBottom = 0;
    };

    explicit GridScroller(Options options)
        : Base(std::move(options.cells)),
          scrollView_(std::move(options.scrollView)),
          paddingTop_(options.paddingTop),
          paddingBottom_(options.paddingBottom) {}

    /// Takes the place of an earlier grid, with the content at its top, and binds the cells in range at once.
    void GenerateGrid(int count, CellCallback onCellGenerated) {
        onCellGenerated_ = std::move(onCellGenerated);
        std::vector<int> indices(static_cast<std::size_t>(std::max(count, 0)));
        std::iota(indices.begin(), indices.end(), 0);
        this->SetItems(std::move(indices));
        FitContent();
        Content().SetAnchoredPosition({Content().AnchoredPosition().x, 0});
        FollowContent();
    }

    /// Sends every cell back to the pool, where it is hidden.
    void ClearGrid() {
        onCellGenerated_ = {};
        this->SetItems({});
        FitContent();
        followed_.reset();
    }

    using Base::LayOutCells;

protected:
    void Initialize() override {
        Base::Initialize();
        subscriptions_ += this->CarouselCellRefreshed.Subscribe([this](const Handle<TCell>& cell, int index) {
            if (onCellGenerated_) onCellGenerated_(index, cell);
        });
    }

    /// In place of the base's, which would lay out for the old position first.
    void Update() override {
        if (this->DataCount() > 0 && followed_ != Followed()) FollowContent();
    }

private:
    Vec2 Followed() const { return {Content().AnchoredPosition().y, this->GetNode().Size().y}; }

    void FollowContent() {
        followed_ = Followed();
        const float offset = followed_->x;
        // The scroller's position is the line in the middle of the window.
        const float middle = this->GetNode().Size().y / 2 - paddingTop_ - this->CellSize().y / 2 + offset;
        this->GetScroller().SetPosition(middle / this->Pitch());
        LayOutCells();
    }

    Node& Content() const { return scrollView_->Content(); }

    void FitContent() const {
        const float lines = static_cast<float>(this->LineCount());
        const float height = lines > 0 ? lines * this->Pitch() - this->CellSpacing() : 0;
        Content().SetSize({Content().Size().x, paddingTop_ + height + paddingBottom_});
    }

    Handle<ScrollView> scrollView_;
    float paddingTop_;
    float paddingBottom_;
    CellCallback onCellGenerated_;
    /// The content's offset and the window's height that the cells were last laid out for.
    std::optional<Vec2> followed_;
    Subscriptions subscriptions_;
};

}  // namespace quillon

/*
 * Makes a recycling scroll view settle on whole cards. Releases, paging calls, taps on dots and
 * automatic steps all become a tween that sets the scroller's position; the scroller's change
 * event then lays out the cells and, once another card is nearest, informs the dots and the
 * listeners. Requested moves are held in `scrolling_`, while automatic steps run in a task with
 * its own cancellation, so each has its own stop method. A drag along the line stops both, and
 * disabling the view also leaves it resting on a whole card.
 */
#pragma once

#include <functional>

#include "engine/motion/Tweens.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/recycling/CarouselProgressView.h"
#include "engine/ui/recycling/RecyclingScrollView.h"

namespace quillon {

struct CarouselSettings {
    /// Of snaps, automatic steps and moves to a tapped dot.
    Seconds SnapAnimationDuration = 0.2s;
    Ease SnapAnimationType = Ease::OutQuad;
    bool AutoScrollingEnabled = false;
    // Counted from the end of one step to the start of the next, so with the defaults a new card
    // settles every 3.2 s.
    Seconds AutoScrollingIntervalSec = 3s;
    bool InverseAutoScrollingDirection = false;
    /// Optional.
    Handle<CarouselProgressView> ProgressView;
    /// Whether a tap on a dot moves to its card.
    bool ProgressViewInteraction = false;
};

/// Cards in a line, one of which always comes to rest in the middle. Positions are counted in cards. It shares its
/// node with its scroller.
template <class TData, class TCell>
class ExtendedCarouselView : public RecyclingScrollView<TData, TCell>, public IDragHandler {
    using Base = RecyclingScrollView<TData, TCell>;

public:
    using Base::DataCount;
    using Completion = std::function<void()>;

    /// A release is a flick when the pointer last moved further than this.
    static constexpr float FlickThreshold = 3;

    explicit ExtendedCarouselView(Base::Cells cells, CarouselSettings settings = {})
        : Base(std::move(cells)), Settings(std::move(settings)) {}

    // `ProgressView` has to be set before `Initialize`, which subscribes to its taps just once.
    CarouselSettings Settings;

    /// When the position passes the point half-way between two cards.
    Event<int> ActiveCellChanged;
    // Raised once the new items are in place but before the dots are rebuilt for them.
    Event<> DataChanged;
    Event<> DragBegan;
    /// The snap after a drag has ended.
    Event<> DragSettled;

    /// Starts at the first card. A move that is under way is dropped.
    virtual void Setup(std::vector<TData> dataList) {
        // The running tween aims at a position in the old list and would go on moving the new one.
        StopScrolling();
        this->SetItems(std::move(dataList));
        DataChanged.Raise();
        if (Settings.ProgressView) Settings.ProgressView->Setup(DataCount());
    }
    // Goes through the virtual `Setup`, so an override also has to cope with an empty list.
    void Cleanup() { Setup({}); }

    /// The nearest whole position; halves go to the even one.
    int ActiveCellPosition() const { return static_cast<int>(std::nearbyint(GetScroller().Position())); }
    int ActiveCellIndex() const { return static_cast<int>(GetCircularPosition(ActiveCellPosition())); }
    // Brings a whole position into the range from 0 to count - 1. With five cards, 5 gives 0, -1
    // gives fmod(0, 5) + 4 = 4, and -5 gives fmod(-4, 5) + 4 = 0. An empty list gives 0, since
    // fmod by zero is not a number.
    float GetCircularPosition(float position) const {
        if (DataCount() == 0) return 0;
        const auto count = static_cast<float>(DataCount());
        return position < 0 ? std::fmod(position + 1, count) + count - 1 : std::fmod(position, count);
    }

    bool Draggable() const { return GetScroller().IsDraggable(); }
    bool IsDragging() const { return dragging_; }
    bool IsScrolling() const { return scrolling_.IsPlaying(); }
    // A cancelled task may not have reached its end yet, so the source is asked as well.
    bool IsAutoScrolling() const { return !autoScrolling_.IsDone() && !autoScrollingSource_.IsCancelled(); }

    /// Takes the place of a move that is under way, whose completion then never runs.
    virtual void ScrollTo(float position, Seconds duration, Ease ease, Completion onComplete = {}) {
        StopScrolling();
        scrolling_ = CreateFloatAnimationRoutine(position, duration, ease);
        if (onComplete) scrolling_.OnComplete(std::move(onComplete));
    }
    // Counts from the nearest card, not from the target of a move under way: at 2.6 the nearest is
    // 3, so this goes to 2 and `ScrollToAfter` goes to 4. At the ends of a list that does not loop
    // the target stays on the last card in that direction.
    virtual void ScrollToBefore(Seconds duration, Ease ease, Completion onComplete = {}) {
        ScrollTo(WithinEnds(ActiveCellPosition() - 1), duration, ease, std::move(onComplete));
    }
    virtual void ScrollToAfter(Seconds duration, Ease ease, Completion onComplete = {}) {
        ScrollTo(WithinEnds(ActiveCellPosition() + 1), duration, ease, std::move(onComplete));
    }
    void StopScrolling() { scrolling_.Kill(); }

    void StartAutoScrolling() { autoScrolling_ = AutoScrollAsync(autoScrollingSource_.Restart()); }
    void StopAutoScrolling() { autoScrollingSource_.Cancel(); }

    // A drag across the line switches the scroller's dragging off. Without `dragging_` the view
    // would then refuse the very drag whose end has to switch it on again.
    bool TakesDrags() const override { return dragging_ || GetScroller().TakesDrags(); }

    void OnBeginDrag(const PointerEvent& event) override {
        // The flag is set only if the scroller can be dragged, so the end of a refused drag is
        // ignored too. A second begin during a drag does nothing.
        if (!Draggable() || std::exchange(dragging_, true)) return;
        const Vec2 way = glm::abs(event.position - event.pressPosition);
        // Compares the way since the press along the line with the larger of its two parts. In a
        // horizontal carousel a way of (3, 10) runs across, so the cards are held still; equal
        // parts count as along. `DragBegan` and the snap at the end follow in both cases.
        if (Along(this->ScrollDirection(), way) < std::max(way.x, way.y)) {
            GetScroller().SetDraggable(false);
        } else {
            StopScrolling();
            StopAutoScrolling();
        }
        DragBegan.Raise();
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (!dragging_) return;
        // Positive towards later cards: a pointer moving left in a horizontal carousel, or one
        // with a growing y in a vertical one. Released at 2.3, a last step of -8 in x gives ceil =
        // 3, one of +8 gives floor = 2, and one of 2 either way goes to the nearest card, 2.
        const float onward = this->ScrollDirection() == Axis::Horizontal ? -event.delta.x : event.delta.y;
        float target = ActiveCellPosition();
        if (onward > FlickThreshold) target = std::ceil(GetScroller().Position());
        if (onward < -FlickThreshold) target = std::floor(GetScroller().Position());
        SnapTo(WithinEnds(target), [this] { DragSettled.Raise(); });
        ResumeAutoScrolling();
        EndDragging();
    }

protected:
    using Base::GetScroller;

    void Initialize() override {
        Base::Initialize();
        // Gives the dots and listeners a first index before anything has scrolled; later reports
        // come only on a change.
        ReportActiveCell();
        subscriptions_ += GetScroller().OnValueChanged.Subscribe([this] { OnScrolled(); });
        if (const auto& dots = Settings.ProgressView) {
            subscriptions_ += dots->ElementClicked.Subscribe(this, &ExtendedCarouselView::OnProgressViewElementClicked);
        }
    }

    void OnEnable() override { ResumeAutoScrolling(); }

    void OnDisable() override {
        StopAutoScrolling();
        StopScrolling();
        EndDragging();
        // A stopped tween or drag may have left the cards between two positions.
        GetScroller().SetPosition(GetCircularPosition(ActiveCellPosition()));
    }

private:
    void OnScrolled() {
        this->LayOutCells();
        // Compares indices, not positions, so the jump from 5 to 0 at the end of a loop of five
        // cards reports nothing.
        if (ActiveCellIndex() != activeCellIndex_) ReportActiveCell();
    }

    void ReportActiveCell() {
        // Stored before anyone is told, so a listener that scrolls in its handler is compared with
        // the new index.
        activeCellIndex_ = ActiveCellIndex();
        if (Settings.ProgressView) Settings.ProgressView->SetActiveIndex(activeCellIndex_);
        ActiveCellChanged.Raise(activeCellIndex_);
    }

    void OnProgressViewElementClicked(int index) {
        if (!Settings.ProgressViewInteraction) return;
        StopAutoScrolling();
        SnapTo(index, [this] { ResumeAutoScrolling(); });
    }

    void EndDragging() {
        if (std::exchange(dragging_, false)) GetScroller().SetDraggable(true);
    }

    float WithinEnds(float position) const {
        // The order of the two limits matters for an empty list: the upper one is then -1, and the
        // outer max still turns it into 0. `std::clamp` is undefined when its limits cross like
        // that.
        return GetScroller().Loops() ? position : std::max(std::min(position, DataCount() - 1.0F), 0.0F);
    }

    void SnapTo(float position, Completion onComplete) {
        ScrollTo(position, Settings.SnapAnimationDuration, Settings.SnapAnimationType, std::move(onComplete));
    }

    /// An ease that overshoots is cut off at the target.
    Tween CreateFloatAnimationRoutine(float to, Seconds duration, Ease ease) {
        const auto move = [this, from = GetScroller().Position(), to](float way) {
            GetScroller().SetPosition(std::lerp(from, to, std::clamp(way, 0.0F, 1.0F)));
        };
        // In a loop the tween may run past the list, so that the cards slide on in the same
        // direction, and is wrapped on arrival: from card 4 of five it moves to 5 and then stands
        // at 0.
        return tween::Value(0, 1, duration, move).SetEase(ease).SetOwner(*this).OnComplete([this, to] {
            GetScroller().SetPosition(GetCircularPosition(to));
        });
    }

    void ResumeAutoScrolling() {
        if (Settings.AutoScrollingEnabled) StartAutoScrolling();
    }

    // Waits before the first step and picks the target after the wait, from the card nearest at
    // that time. Without looping it stays at the end: with five cards, 4 + 1 is cut back to 4.
    // These tweens are not kept in `scrolling_`, so `IsScrolling` does not report them and only
    // the token ends them.
    Task<> AutoScrollAsync(CancellationToken token) {
        while (!token.IsCancelled()) {
            co_await Delay(Settings.AutoScrollingIntervalSec, token);
            const float next = WithinEnds(ActiveCellPosition() + (Settings.InverseAutoScrollingDirection ? -1 : 1));
            co_await CreateFloatAnimationRoutine(next, Settings.SnapAnimationDuration, Settings.SnapAnimationType)
                .KillOn(token);
        }
    }

    int activeCellIndex_ = -1;
    bool dragging_ = false;
    Tween scrolling_;
    Task<> autoScrolling_;
    CancellationSource autoScrollingSource_;
    Subscriptions subscriptions_;
};

}  // namespace quillon

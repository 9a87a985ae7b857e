/*
 * Runs the slider through a level: it spawns a slider per colour, passes model changes to the
 * shared base and fades the whole in and out. After a change to the stops it lays out the row and
 * moves the plates, which do not follow by themselves. `Initialize` leaves all stops empty;
 * `UpdateAllButtons` then brings in the models' state.
 */
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorSliderProgressionHandler.h"

#include "engine/ui/layout/Layout.h"
#include "game/Gameplay/src/Feature/Panel/PanelButtons.h"
#include "game/Gameplay/src/Infrastructure/Animation/FadeAnimatorService.h"

namespace quillon {

namespace {

// Of three colours, 0 is First, 1 is Middle and 2 is Last.
ColorNodePosition PositionOf(std::size_t index, std::size_t count) {
    if (index == 0) return ColorNodePosition::First;
    return index + 1 == count ? ColorNodePosition::Last : ColorNodePosition::Middle;
}

}  // namespace

ColorSliderProgressionHandler::ColorSliderProgressionHandler(ColorProgressSliderView& view,
                                                             ResetButtonView& resetButton,
                                                             std::shared_ptr<GameStateModel> gameStateModel,
                                                             std::shared_ptr<GameTableModel> gameTableModel)
    : ColorProgressionHandlerBase(std::move(gameStateModel), std::move(gameTableModel)),
      view_(view),
      resetButton_(resetButton) {
    view.TakeRoom();
}

void ColorSliderProgressionHandler::Initialize(int, const std::vector<ColorInfo>& colors) {
    // The colour is read at the click, not at subscription, so the reset goes to the one selected
    // by then.
    subscriptions_ +=
        resetButton_->OnResetClicked.Subscribe([this] { OnResetClicked.Raise(gameStateModel_->ColorIndex.Value()); });
    for (std::size_t index = 0; index < colors.size(); ++index) {
        colorViews_.push_back(view_->SpawnSlider());
        // The slider's parent is passed as the place for the plates, which puts them behind all
        // stops and bars.
        colorViews_.back()->Setup(PositionOf(index, colors.size()), colors[index], view_->Content());
    }
}

void ColorSliderProgressionHandler::OnTableUpdated(int updatedColorIndex, float fillPercent) {
    // May change a stop between 62 and 92 wide, which shifts its neighbours too; hence all plates
    // are placed anew, not just this one.
    ColorProgressionHandlerBase::OnTableUpdated(updatedColorIndex, fillPercent);
    UpdateSlidersBackgrounds();
}

void ColorSliderProgressionHandler::UpdateAllButtons() {
    ColorProgressionHandlerBase::UpdateAllButtons();
    UpdateSlidersBackgrounds();
}

void ColorSliderProgressionHandler::PrepareToEntryAnimation() {
    FadeAnimatorService::PrepareToEntryAnimation(*view_);
}

Task<> ColorSliderProgressionHandler::EntryAsync(AnimatedEntryConfig config, CancellationToken) {
    // The plates must be in place before the fade makes them visible.
    UpdateSlidersBackgrounds();
    return FadeAnimatorService::AnimateEntry(*view_, config.topPanelEntryDuration, config.topPanelEase);
}

Task<> ColorSliderProgressionHandler::ExitAsync(AnimatedEntryConfig config, CancellationToken) {
    return FadeAnimatorService::AnimateExit(*view_, config.exitDuration, config.exitEase, config.exitFade,
                                            config.exitScale);
}

void ColorSliderProgressionHandler::Dispose() {
    subscriptions_.Clear();
    for (const auto& slider : colorViews_) {
        // A handle may be empty by now, and is then skipped.
        if (slider) slider->KillCurrentAnimation();
    }
}

void ColorSliderProgressionHandler::UpdateSlidersBackgrounds() const {
    // The layout is forced now, because the new sizes have not yet moved the stops and the plates
    // would copy old positions.
    RebuildLayout(view_->Content());
    for (const auto& slider : colorViews_) slider->NodeView().UpdateBackgroundSize();
}

}  // namespace quillon

/*
 * Adds to the shared chooser what the slider needs: spawning its stops, fading, and plates that
 * are placed again after updates. The overrides call the base first and then
 * `UpdateSlidersBackgrounds`, as the base changes the sizes that the plates copy.
 */
#pragma once

#include "game/Gameplay/src/Feature/Chooser/ColorProgressionHandlerBase.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorProgressSliderView.h"

namespace quillon {

class ResetButtonView;

/// The chooser that leads the player through the colours in their order, with a button of its own to reset one.
class ColorSliderProgressionHandler final : public ColorProgressionHandlerBase<ColorSliderView> {
public:
    ColorSliderProgressionHandler(ColorProgressSliderView& view, ResetButtonView& resetButton,
                                  std::shared_ptr<GameStateModel> gameStateModel,
                                  std::shared_ptr<GameTableModel> gameTableModel);

    void Initialize(int currentOriginColorIndex, const std::vector<ColorInfo>& colors) override;
    void OnTableUpdated(int updatedColorIndex, float fillPercent) override;
    // The base's `SelectColor` calls this virtually, so a new selection moves the plates as well.
    void UpdateAllButtons() override;
    void PrepareToEntryAnimation() override;
    Task<> EntryAsync(AnimatedEntryConfig config, CancellationToken token) override;
    Task<> ExitAsync(AnimatedEntryConfig config, CancellationToken token) override;
    void Dispose() override;

private:
    // Needed after anything that resizes or moves a stop.
    void UpdateSlidersBackgrounds() const;

    Handle<ColorProgressSliderView> view_;
    Handle<ResetButtonView> resetButton_;
};

}  // namespace quillon

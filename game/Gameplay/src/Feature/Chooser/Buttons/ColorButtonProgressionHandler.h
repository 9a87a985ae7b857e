/*
 * Declares the handler that ties a ColorPickerView to the game's state. The shared bookkeeping of
 * colours and buttons sits in the base class; this class adds spawning, centring and the entry and
 * exit animations. Initialize has to come first, as the other steps work on the buttons it spawns.
 */
#pragma once

#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorPickerView.h"
#include "game/Gameplay/src/Feature/Chooser/ColorProgressionHandlerBase.h"

namespace quillon {

/// The chooser with a button for each colour: the player takes them in any order.
class ColorButtonProgressionHandler final : public ColorProgressionHandlerBase<ColorButtonView> {
public:
    ColorButtonProgressionHandler(ColorPickerView& view, std::shared_ptr<GameStateModel> gameStateModel,
                                  std::shared_ptr<IAudioManager> audioManager,
                                  std::shared_ptr<GameTableModel> gameTableModel);

    /// The buttons are invisible until their entry.
    void Initialize(int currentOriginColorIndex, const std::vector<ColorInfo>& colors) override;
    void SelectColor(const ColorInfo& newColor) override;
    void PrepareToEntryAnimation() override;
    Task<> EntryAsync(AnimatedEntryConfig config, CancellationToken token) override;
    Task<> ExitAsync(AnimatedEntryConfig config, CancellationToken token) override;
    void Dispose() override;

private:
    void SpawnButton(const ColorInfo& info);
    void OnColorClicked(const Handle<ColorButtonView>& button);
    // Takes the handle by value, so that it can be tested again after the wait.
    Task<> CentralizeAfterUpdate(Handle<ColorButtonView> button);
    void CentralizeButtonOnClick(const ColorButtonView& button);
    Task<> WaitForActiveAnimations(CancellationToken token);

    // A handle rather than a reference, so callbacks that outlive the view can notice.
    Handle<ColorPickerView> view_;
    std::shared_ptr<IAudioManager> audioManager_;
    // The row's glide. It is kept apart from `activeAnimations_`, so entry and exit don't wait for
    // it.
    Tween moveTween_;
    std::vector<Tween> activeAnimations_;
};

}  // namespace quillon

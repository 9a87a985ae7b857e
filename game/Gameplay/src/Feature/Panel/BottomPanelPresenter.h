#pragma once

#include <memory>

#include "game/Gameplay/src/Feature/Chooser/IColorProgressionHandler.h"
#include "game/Gameplay/src/Feature/Hints/IHintButtonPresenter.h"
#include "game/Gameplay/src/Feature/Panel/BottomPanelView.h"

namespace quillon {

class ColorPickerPresenter;
struct GameSettings;
struct GameStateModel;

/// Wires the bottom panel, and owns the presenters of its controls. Serves one level.
class BottomPanelPresenter final : public IEntryExitAnimated, public TaskOwner {
public:
    BottomPanelPresenter(std::shared_ptr<GameSettings> gameSettings,
                         std::shared_ptr<IHintButtonPresenter<HintButtonView>> hintButtonPresenter,
                         std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IColorModel> colorModel,
                         std::shared_ptr<ColorPickerPresenter> colorPickerPresenter);

    // In this order: as the screen opens, once the saved pieces lie on the field, and once a colour is selected.
    void Initialize(BottomPanelView& bottomPanelView,
                    std::shared_ptr<IColorProgressionHandler> colorProgressionHandler);
    void InitializeColorPicker(int currentOriginColorIndex);
    Task<> InitializeHintAsync(Handle<IHintOutlineHolderView> hintOutlineHolderView, CancellationToken token = {});

    void PrepareToEntryAnimation() override;
    /// From left to right.
    Task<> EntryAsync(AnimatedEntryConfig config, CancellationToken token) override;
    Task<> ExitAsync(AnimatedEntryConfig config, CancellationToken token) override;

    /// Disposes the chooser too. Safe however far the level's start came, and after the view has gone.
    void Dispose();

private:
    bool HasResetButton() const;

    std::shared_ptr<GameSettings> gameSettings_;
    std::shared_ptr<IHintButtonPresenter<HintButtonView>> hintButtonPresenter_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<IColorModel> colorModel_;
    std::shared_ptr<ColorPickerPresenter> colorPickerPresenter_;
    std::shared_ptr<IColorProgressionHandler> colorProgressionHandler_;
    Handle<BottomPanelView> view_;
    Subscription watchingColor_;
};

}  // namespace quillon

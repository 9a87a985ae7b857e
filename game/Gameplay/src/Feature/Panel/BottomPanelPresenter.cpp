/*
 * Connects the bottom panel's view to the hint button, the colour chooser and the settings, and
 * runs their entry and exit animations. One game setting decides whether the middle of the panel
 * is a reset button or the colour chooser, and setup and animations both follow it. Initialize
 * supplies the view and the chooser that the later steps use, so it has to run before them.
 * Dispose ends the colour listener and the presenters without touching the view.
 */
#include "game/Gameplay/src/Feature/Panel/BottomPanelPresenter.h"

#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "game/Gameplay/src/Feature/Panel/ColorPickerPresenter.h"
#include "game/Gameplay/src/Infrastructure/Animation/FadeAnimatorService.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

namespace {

constexpr Seconds EntryInterval = 200ms;

Task<> AnimateEntryAsync(const AnimatedEntryConfig& config, const IAnimatedView& view) {
    return FadeAnimatorService::AnimateEntry(view, config.bottomPanelEntryDuration, config.bottomPanelEase);
}

Task<> AnimateExitAsync(const AnimatedEntryConfig& config, const IAnimatedView& view) {
    return FadeAnimatorService::AnimateExit(view, config.exitDuration, config.exitEase, config.exitFade,
                                            config.exitScale);
}

}  // namespace

BottomPanelPresenter::BottomPanelPresenter(std::shared_ptr<GameSettings> gameSettings,
                                           std::shared_ptr<IHintButtonPresenter<HintButtonView>> hintButtonPresenter,
                                           std::shared_ptr<GameStateModel> gameStateModel,
                                           std::shared_ptr<IColorModel> colorModel,
                                           std::shared_ptr<ColorPickerPresenter> colorPickerPresenter)
    : gameSettings_(std::move(gameSettings)),
      hintButtonPresenter_(std::move(hintButtonPresenter)),
      gameStateModel_(std::move(gameStateModel)),
      colorModel_(std::move(colorModel)),
      colorPickerPresenter_(std::move(colorPickerPresenter)) {}

void BottomPanelPresenter::Initialize(BottomPanelView& bottomPanelView,
                                      std::shared_ptr<IColorProgressionHandler> colorProgressionHandler) {
    view_ = bottomPanelView;
    view_->SetupUI(HasResetButton());
    colorProgressionHandler_ = std::move(colorProgressionHandler);
    // These two stay transparent until their entry; the hint button's presenter takes care of its
    // own view.
    view_->GetSettingsButtonView().AnimatedCanvasGroup().SetAlpha(0);
    view_->ResetButton().AnimatedCanvasGroup().SetAlpha(0);
    // The listener uses this object and its view, so the subscription must not outlive either.
    // Keeping it in a member lets Dispose end it.
    watchingColor_ = gameStateModel_->ColorIndex.AddListener(
        [this](int colorIndex) { view_->ResetButton().SetCenterImageColor(colorModel_->GetColorByIndex(colorIndex)); },
        false);
}

void BottomPanelPresenter::InitializeColorPicker(int currentOriginColorIndex) {
    // The chooser gets its colours and starting index before the picker receives it.
    colorProgressionHandler_->Initialize(currentOriginColorIndex, colorModel_->Colors());
    colorPickerPresenter_->Initialize(colorProgressionHandler_);
}

Task<> BottomPanelPresenter::InitializeHintAsync(Handle<IHintOutlineHolderView> hintOutlineHolderView,
                                                 CancellationToken token) {
    // The view is bound before this method returns; only the state controller's start is left to
    // the returned task.
    hintButtonPresenter_->Initialize(view_->GetHintButtonView(), std::move(hintOutlineHolderView));
    return hintButtonPresenter_->InitializeStateControllerAsync(std::move(token));
}

void BottomPanelPresenter::PrepareToEntryAnimation() {
    FadeAnimatorService::PrepareToEntryAnimation(view_->GetHintButtonView());
    FadeAnimatorService::PrepareToEntryAnimation(view_->GetSettingsButtonView());
    // Without the setting the reset button is inactive, so it is left out here and in both
    // animations.
    if (HasResetButton()) FadeAnimatorService::PrepareToEntryAnimation(view_->ResetButton());
}

// The hint button begins at once, the middle control after 200 ms and the settings button after
// 400 ms. The last wait covers all three, so the entry ends with the slowest. The config is a copy
// because it is still read after both delays. The token reaches the delays and the chooser, but
// not the button animations.
Task<> BottomPanelPresenter::EntryAsync(AnimatedEntryConfig config, CancellationToken token) {
    const Task<> hint = AnimateEntryAsync(config, view_->GetHintButtonView());
    co_await Delay(EntryInterval, token);
    const Task<> middle = HasResetButton() ? AnimateEntryAsync(config, view_->ResetButton())
                                           : colorProgressionHandler_->EntryAsync(config, token);
    co_await Delay(EntryInterval, token);
    co_await WhenAll({hint, middle, AnimateEntryAsync(config, view_->GetSettingsButtonView())});
}

Task<> BottomPanelPresenter::ExitAsync(AnimatedEntryConfig config, CancellationToken token) {
    // Unlike the entry, all three controls leave together, with no interval between them.
    return WhenAll({AnimateExitAsync(config, view_->GetSettingsButtonView()),
                    AnimateExitAsync(config, view_->GetHintButtonView()),
                    HasResetButton() ? AnimateExitAsync(config, view_->ResetButton())
                                     : colorProgressionHandler_->ExitAsync(config, std::move(token))});
}

void BottomPanelPresenter::Dispose() {
    // The listener goes first, so a colour change during the rest of the teardown cannot reach a
    // view that has gone.
    watchingColor_.Reset();
    EndTasks();
    hintButtonPresenter_->Dispose();
    // The chooser arrives only with Initialize, which may not have run, while the other presenters
    // come through the constructor.
    if (colorProgressionHandler_) colorProgressionHandler_->Dispose();
    colorPickerPresenter_->Dispose();
}

bool BottomPanelPresenter::HasResetButton() const {
    // The setting is read anew on each call, so it has to stay the same for the whole level. A
    // change between entry and exit would animate a different control out than the one that came
    // in.
    return gameSettings_->GameplayProgressionInsteadColorChoose();
}

}  // namespace quillon

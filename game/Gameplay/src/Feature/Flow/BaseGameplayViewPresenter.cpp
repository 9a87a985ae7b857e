/*
 * Runs one level on a gameplay screen from opening to closing. AfterInit picks the colour control,
 * sets up the bottom panel and subscribes; StartGame records the level in the shared state model,
 * loads it, initialises the services in a fixed order and starts play. Presenters such as the
 * grid's follow that model, so setting its state and selected colour here drives them. ClearGame
 * cancels the level's token, which detached work is given, and AfterClose reads the same source to
 * clean up just once.
 */
#include "game/Gameplay/src/Feature/Flow/BaseGameplayViewPresenter.h"

#include "engine/core/formats/ParseNumber.h"
#include "engine/shell/IApplication.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonProgressionHandler.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorSliderProgressionHandler.h"
#include "game/Gameplay/src/Feature/Effects/CompletedColorHighlighter.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Field/IGridPresenter.h"
#include "game/Gameplay/src/Feature/Flow/GameFinishListenerService.h"
#include "game/Gameplay/src/Feature/Panel/BottomPanelPresenter.h"
#include "game/Gameplay/src/Feature/Screen/ClassicGameplayView.h"
#include "game/Gameplay/src/Feature/Tray/TablePresenter.h"
#include "game/Gameplay/src/Feature/Tray/TableView.h"
#include "game/Gameplay/src/Feature/Tutorial/TutorialBaseGameplayView.h"
#include "game/Gameplay/src/Infrastructure/Animation/IGameplayAnimationStarter.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridDividerService.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {
namespace {

constexpr float MusicVolume = 0.5F;
constexpr auto PlaytimeStep = 100ms;

// Takes the digits at the end of an id, so "level_12" gives 12. An id of digits alone works too,
// since npos + 1 wraps to 0 and keeps the whole text.
std::optional<int> TrailingNumber(std::string_view id) {
    return ParseNumber<int>(id.substr(id.find_last_not_of("0123456789") + 1));
}

// Dividing one duration by another gives a plain count, so 2 s becomes 2000; the cast drops any
// fraction of a millisecond.
int WholeMilliseconds(Seconds time) {
    return static_cast<int>(time / 1ms);
}

/// The first that is unfinished or, of a board that was saved full, the last.
int ColorToPlay(const std::vector<ColorInfo>& colors) {
    // With completed flags of true, false, false the second colour is taken. The result is its
    // originIndex, not its place in the list.
    const auto open = std::ranges::find(colors, false, &ColorInfo::isCompleted);
    // For an empty list, size() - 1 wraps round to a huge index and at() throws std::out_of_range.
    return open != colors.end() ? open->originIndex : colors.at(colors.size() - 1).originIndex;
}

}  // namespace

template <class T>
Task<> BaseGameplayViewPresenter<T>::AfterInit() {
    co_await PopupPresenter<T>::AfterInit();
    // Chosen before the bottom panel is initialised, because the panel is given the handler.
    colorProgressionHandler_ = ChooseColorProgression();
    services_.bottomPanelPresenter->Initialize(*PopupView()->GetBottomPanelView(), colorProgressionHandler_);
    // Holds until AfterClose allows sleep again.
    services_.application->SetScreenSleepAllowed(false);
    Subscribe();
}

template <class T>
Task<> BaseGameplayViewPresenter<T>::AfterClose() {
    // The models may be another level's by a second closing.
    if (cancellationTokenSource_.IsCancelled()) return {};
    services_.application->SetScreenSleepAllowed(true);
    // Cancels the token source, which is what makes the check above end a second call early.
    ClearGame();
    subscriptions_.Clear();
    return {};
}

template <class T>
std::shared_ptr<IColorProgressionHandler> BaseGameplayViewPresenter<T>::ChooseColorProgression() const {
    const BottomPanelView& panel = *PopupView()->GetBottomPanelView();
    ColorProgressSliderView& slider = *PopupView()->GetColorProgressSliderView();
    // The view comes with both controls. The setting decides which one stays, and the other's node
    // is destroyed, so the choice is final for this view.
    if (services_.gameSettings->GameplayProgressionInsteadColorChoose()) {
        panel.GetColorPickerView().GetNode().Destroy();
        return std::make_shared<ColorSliderProgressionHandler>(slider, panel.ResetButton(), services_.gameStateModel,
                                                               services_.gameTableModel);
    }
    slider.GetNode().Destroy();
    return std::make_shared<ColorButtonProgressionHandler>(panel.GetColorPickerView(), services_.gameStateModel,
                                                           services_.audioManager, services_.gameTableModel);
}

template <class T>
Task<> BaseGameplayViewPresenter<T>::StartGame(std::string puzzleId, std::string levelId, int difficulty,
                                               int totalLevelsCount) {
    PopupView()->ReceiveLayerRect();
    // The blocker stays on until InitializeGameAsync has finished, and comes off just before the
    // state becomes Playing.
    PopupView()->SwitchBlockerState(true);

    GameStateModel& state = *services_.gameStateModel;
    // Set before loading, because services read them during it: the grid presenter, for one, names
    // levelId when it refuses a field.
    state.puzzleId = puzzleId;
    state.levelId = levelId;
    state.difficulty = difficulty;
    state.totalLevelsCount = totalLevelsCount;
    // As long as the state is not Playing, the grid presenter changes its cells without a fade.
    state.State.SetValue(GameState::Initialization);
    TagLogger::Log(LogTag::Gameplay, fmt::format("Start game: PuzzleId = {}; LevelId {}", puzzleId, levelId));

    auto level = GetConfigString(levelId);
    // Has to exist before InitializeGameAsync, which hands it to the actions dispatcher.
    timeCounter_ = std::make_shared<TimeCounter>(PlaytimeStep, true);
    // A cancellation thrown in there passes through here, so play does not start on a screen that
    // has closed.
    co_await InitializeGameAsync(std::move(level));

    PopupView()->SwitchBlockerState(false);
    state.State.SetValue(GameState::Playing);
    services_.inputDispatcher->Initialize(PopupView()->GetTableView()->Content());
    // This loop and RunAsync are both detached, so StartGame completes without waiting for the
    // game to end.
    services_.inputDispatcher->StartWorkingLoop(LevelToken()).Detach();
    RunAsync().Detach();
}

template <class T>
std::shared_ptr<const LevelData> BaseGameplayViewPresenter<T>::GetConfigString(const std::string& levelId) {
    const LevelCollection& levels = *services_.levelCollection;
    // An empty id is not looked up. Like an unknown one it is logged and answered with the first
    // level, and only an empty collection throws.
    const auto level = levelId.empty() ? nullptr : levels.GetItemById(levelId);
    if (!level) {
        TagLogger::LogError(LogTag::Gameplay, fmt::format("Level not found! Not found level id = [{}]", levelId));
        if (levels.Items.empty()) throw std::runtime_error("The configuration has no levels");
        return levels.Items.front();
    }
    totalMinActions_ = level->actions;
    // An id without a number is logged but does not stop the level from loading.
    if (const auto number = TrailingNumber(level->levelId)) {
        services_.gameStateModel->levelNumber = *number;
    } else {
        TagLogger::LogError(LogTag::Gameplay,
                            fmt::format("Can't parse level number! Level config = [{}]", level->levelId));
    }
    return level;
}

/// Each step builds on those before it.
template <class T>
Task<> BaseGameplayViewPresenter<T>::InitializeGameAsync(std::shared_ptr<const LevelData> level) {
    const Handle<BaseGameplayView> view = PopupView();
    const auto field = view->GetFieldGridsView();
    // Comes first because the grid presenter asks the colour model which number each cell shows.
    services_.colorModel->Initialize(level->gridConfig, level->colorQueue, services_.gameStateModel->levelId);
    services_.gridPresenter->Initialize(level->gridConfig, field);
    // The table model receives its cells in the grid presenter's Initialize, so they can be read
    // only after it. The filter keeps those that carry a shape name.
    GridCells headers = services_.gameTableModel->PictureCells();
    std::erase_if(headers, [](const auto& cell) { return !cell->IsHeader(); });
    services_.hintModel->Initialize(services_.colorModel->ColorsCount(), headers);
    services_.tablePresenter->Initialize(view, level->gridConfig, ShufflePolies());
    ApplyProgression();

    // Read after ApplyProgression, so that colours completed by then are passed over.
    const int colorIndex = ColorToPlay(services_.colorModel->Colors());
    services_.bottomPanelPresenter->InitializeColorPicker(colorIndex);
    // The grid presenter has subscribed by now, and answers a change of this value by selecting
    // and restacking the cells of that colour.
    services_.gameStateModel->ColorIndex.SetValue(colorIndex);
    services_.tablePresenter->SetAlphaForPoliesByIndex(colorIndex);
    services_.completedColorHighlighter->Initialize(field->CellsContainer(), view->ShinyTexturePrefab());
    services_.gridDividerService->Initialize(field->DividersView());
    co_await services_.bottomPanelPresenter->InitializeHintAsync(view->GetHintOutlineHolderView());
    // The screen may have closed during the wait above. Throwing here keeps the dispatcher and the
    // finish listener from being initialised after ClearGame has cleared them.
    LevelToken().ThrowIfCancelled();

    services_.actionsDispatcher->Initialize(timeCounter_, SaveActionsToProfile());
    services_.gameFinishListenerService->Initialize(view);
}

template <class T>
Task<> BaseGameplayViewPresenter<T>::RunAsync() {
    co_await RunGame();
    // The game ended between saving the last piece and saving the win.
    if (services_.colorModel->IsAllColorsCompleted()) co_await services_.gameFinishListenerService->FinishGameAsync();
}

template <class T>
Task<> BaseGameplayViewPresenter<T>::RunGame() {
    services_.audioManager->PlayMusic(AudioParams::GameplayBackground, MusicVolume, 1s);
    SetupSound();
    // Detached, so RunAsync goes on to its check for a finished board without waiting for the
    // animation.
    services_.animationStarter->StartEntryAnimationAsync(GetAnimatedEntryUI(), PopupView()->EntryConfig(), LevelToken())
        .Detach();
    return {};
}

template <class T>
void BaseGameplayViewPresenter<T>::SetupSound() const {
    const SettingsData settings = services_.userProfile->GetSettingsData();
    services_.audioManager->SetMusicOn(settings.isMusicOn);
    services_.audioManager->SetSoundSfxOn(settings.isSoundsOn);
}

template <class T>
Task<> BaseGameplayViewPresenter<T>::PlayExitAsync() const {
    co_await services_.animationStarter->StartExitAnimationAsync(GetAnimatedEntryUI(), PopupView()->EntryConfig(),
                                                                 LevelToken());
    // Tweens that die with the screen end as if they had played.
    LevelToken().ThrowIfCancelled();
}

template <class T>
std::vector<EntryAnimationDelayData> BaseGameplayViewPresenter<T>::GetAnimatedEntryUI() const {
    const AnimatedEntryConfig& config = PopupView()->EntryConfig();
    std::vector<EntryAnimationDelayData> parts;
    int sliderOffset = 0;
    if (services_.gameSettings->GameplayProgressionInsteadColorChoose()) {
        // The slider comes in first and pushes the other parts back by its own delay: with 200 ms
        // for the top panel and 100 ms for the grid, the grid starts at 300 ms, or at 100 ms
        // without a slider.
        sliderOffset = WholeMilliseconds(config.topPanelShowDelay);
        parts.push_back({colorProgressionHandler_, sliderOffset});
    }
    parts.push_back({services_.gridPresenter, WholeMilliseconds(config.gridShowDelay) + sliderOffset});
    parts.push_back({services_.tablePresenter, WholeMilliseconds(config.tableShowDelay) + sliderOffset});
    parts.push_back({services_.bottomPanelPresenter, WholeMilliseconds(config.bottomPanelShowDelay) + sliderOffset});
    return parts;
}

template <class T>
void BaseGameplayViewPresenter<T>::OnGameFinishSequenceStarted() {
    // The outlines are faded out only if the colour in play has one showing.
    if (services_.hintModel->IsAnyOutlineEnabled(services_.gameStateModel->ColorIndex.Value())) {
        PopupView()->GetHintOutlineHolderView()->FadeOutAsync().Detach();
    }
}

template <class T>
void BaseGameplayViewPresenter<T>::Subscribe() {
    GameFinishListenerService& finish = *services_.gameFinishListenerService;
    subscriptions_ += finish.OnGameFinished.Subscribe([this] { OnGameFinished(); });
    subscriptions_ += finish.OnGameFinishSequenceStarted.Subscribe([this] { OnGameFinishSequenceStarted(); });
    subscriptions_ += this->navigation_->OnCloseWindowHandler.Subscribe(
        [this](const Route& route) { OnNavigationWindowClosed(route); });
}

template <class T>
void BaseGameplayViewPresenter<T>::ClearGame() {
    services_.actionsDispatcher->Dispose();
    services_.audioManager->StopMusic(1s);
    // Cancelled before the presenters below are disposed, so that work holding the token can
    // already tell that the level is over.
    cancellationTokenSource_.Cancel();
    services_.gridPresenter->Dispose();
    services_.completedColorHighlighter->Dispose();
    services_.gameFinishListenerService->Clear();
    services_.inputDispatcher->Dispose();
    services_.tablePresenter->Dispose();
    services_.bottomPanelPresenter->Dispose();
    // Null if the screen closes before StartGame has created it.
    if (timeCounter_) timeCounter_->Dispose();
    services_.gridDividerService->Dispose();
}

// The template's methods are defined in this source file, so each view type needs its
// instantiation here; a presenter for another view would fail to link without one.
template class BaseGameplayViewPresenter<ClassicGameplayView>;
template class BaseGameplayViewPresenter<TutorialBaseGameplayView>;

}  // namespace quillon

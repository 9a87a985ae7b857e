/*
 * Links the colour chooser to the rest of the level. Fill changes of the board flow to the
 * progression handler, and its reports of a finished or reset colour come back here as sounds,
 * analytics, model updates and perhaps an ad. `Initialize` has to run first, since it supplies the
 * handler and makes the subscriptions; `Dispose` drops them and ends the running tasks. Both
 * analytics events pass through `SendColorEvent`, which reads the selected colour from the shared
 * game state, so they are sent before the selection moves on.
 */
#include "game/Gameplay/src/Feature/Panel/ColorPickerPresenter.h"

#include <algorithm>

#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Analytics/PuzzleParameters.h"
#include "game/Gameplay/src/Feature/Emoji/ColorCompleteEmojiModel.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"

namespace quillon {

namespace {

constexpr auto InterstitialPlacement = "color complete";
constexpr float ResetVolume = 0.7F;

}  // namespace

// Only stores its dependencies; nothing is listened to until `Initialize`.
ColorPickerPresenter::ColorPickerPresenter(std::shared_ptr<IColorModel> colorModel,
                                           std::shared_ptr<GameStateModel> gameStateModel,
                                           std::shared_ptr<GameTableModel> gameTableModel,
                                           std::shared_ptr<IAudioManager> audioManager,
                                           std::shared_ptr<IAnalytics> analytics, std::shared_ptr<HintModel> hintModel,
                                           std::shared_ptr<GamePlayerActionsDispatcher> gamePlayerActionsDispatcher,
                                           std::shared_ptr<IAdInterstitialController> adInterstitialController,
                                           std::shared_ptr<IAdDisplayManager> adDisplayManager,
                                           std::shared_ptr<AdsSettings> adsSettings,
                                           std::shared_ptr<ColorCompleteEmojiModel> colorCompleteEmojiModel)
    : colorModel_(std::move(colorModel)),
      gameStateModel_(std::move(gameStateModel)),
      gameTableModel_(std::move(gameTableModel)),
      audioManager_(std::move(audioManager)),
      analytics_(std::move(analytics)),
      hintModel_(std::move(hintModel)),
      gamePlayerActionsDispatcher_(std::move(gamePlayerActionsDispatcher)),
      adInterstitialController_(std::move(adInterstitialController)),
      adDisplayManager_(std::move(adDisplayManager)),
      adsSettings_(std::move(adsSettings)),
      colorCompleteEmojiModel_(std::move(colorCompleteEmojiModel)) {}

// The handler is stored before anything is subscribed, because the callbacks use it without a null
// check. A second call without `Dispose` in between would add to the first set of subscriptions,
// and board updates would then be passed on twice.
void ColorPickerPresenter::Initialize(std::shared_ptr<IColorProgressionHandler> colorProgressionHandler) {
    colorProgressionHandler_ = std::move(colorProgressionHandler);
    // Fills reported while the level is still being set up are dropped. The state listener below
    // makes up for them by refreshing all buttons at once when play begins.
    subscriptions_ += gameTableModel_->OnTableUpdated.Subscribe([this](int colorIndex, float fill, const Polies&) {
        if (gameStateModel_->State.Value() != GameState::Initialization)
            colorProgressionHandler_->OnTableUpdated(colorIndex, fill);
    });
    subscriptions_ +=
        colorProgressionHandler_->OnColorCompleted.Subscribe(this, &ColorPickerPresenter::OnColorCompleted);
    subscriptions_ += colorProgressionHandler_->OnResetClicked.Subscribe(this, &ColorPickerPresenter::OnResetClicked);
    subscriptions_ += gameStateModel_->State.AddListener(
        [this](GameState state) {
            if (state == GameState::Playing) colorProgressionHandler_->UpdateAllButtons();
        },
        false);
}

// The listeners go first, so that nothing raised during the teardown comes back here. The tasks
// end before the index is cleared, or a pending `HandleColorCompleteAsync` could still select a
// colour afterwards.
void ColorPickerPresenter::Dispose() {
    subscriptions_.Clear();
    EndTasks();
    gameStateModel_->ColorIndex.SetValue(0);
    colorCompleteEmojiModel_->Dispose();
}

// Gathers and sends the figures of the finished colour, then marks it complete, and leaves the
// rest to `HandleColorCompleteAsync`. When no unfinished colour is left, that task is not started,
// so no popup, ad or new selection follows from here.
void ColorPickerPresenter::OnColorCompleted(int updatedColorIndex, const std::string& colorCode, bool showAd) {
    using namespace AnalyticParametersNames;
    audioManager_->PlaySound(AudioParams::ColorFinalPiece);
    // The setting is tested first, so the ad manager is not asked at all when such ads are
    // switched off.
    const bool adReady = adsSettings_->IsInterAfterColorComplete() && adDisplayManager_->IsInterstitialAdReady();
    const int colorOrder = colorModel_->GetFakeColorIndexByOrigin(updatedColorIndex);
    // Counted for the selected colour and read now, because the task below ends by selecting
    // another one.
    const int actionsOnColor = gamePlayerActionsDispatcher_->GetActionsOfColor(gameStateModel_->ColorIndex.Value());
    SendColorEvent(AnalyticEventNames::ColorCompleted,
                   {{WithInterstitialAfter, AnalyticParameterValues::GetFlagString(adReady)},
                    {ColorCode, colorCode},
                    {ColorOrder, std::to_string(colorOrder)},
                    {LevelN, std::to_string(gameStateModel_->levelNumber)}});

    colorModel_->CompleteColor(updatedColorIndex, true);
    const auto& colors = colorModel_->Colors();
    // Searched after `CompleteColor`, so that the colour just finished is not picked again. The
    // projection compares `isCompleted` with false and yields the first unfinished colour in list
    // order: with the flags true, false, false it is the second.
    const auto next = std::ranges::find(colors, false, &ColorInfo::isCompleted);
    if (next != colors.end())
        HandleColorCompleteAsync(showAd && adReady, colorCode, colorOrder, *next, actionsOnColor).Detach();
}

Task<> ColorPickerPresenter::HandleColorCompleteAsync(bool showAd, std::string colorCode, int colorOrder,
                                                      ColorInfo next, int actionsOnColor) {
    // The popup is awaited, so the ad and the next colour come only after it.
    co_await colorCompleteEmojiModel_->TryToShowEmojiStatusPopup(gameStateModel_, std::move(colorCode), colorOrder,
                                                                 actionsOnColor);
    // Detached, so the next colour is selected without waiting for the player to close the ad.
    if (showAd) adInterstitialController_->ShowInterstitial(InterstitialPlacement, false).Detach();
    colorProgressionHandler_->SelectColor(next);
}

void ColorPickerPresenter::OnResetClicked(int colorIndex) const {
    using namespace AnalyticParametersNames;
    // A finished colour stays selected while it is being praised, and its pieces can no longer be taken.
    if (gameTableModel_->IsAllPoliesPlaced(colorIndex)) return;

    audioManager_->PlaySound(AudioParams::ColorReset, ResetVolume);
    // Sent before the reset is invoked, so the effort figures are read before anything that reacts
    // to the reset can change them.
    SendColorEvent(AnalyticEventNames::ColorReset,
                   {{LevelN, std::to_string(gameStateModel_->levelNumber)},
                    {ColorCode, ToColorCode(colorModel_->GetColorByIndex(colorIndex))},
                    {ColorOrder, std::to_string(colorModel_->GetFakeColorIndexByOrigin(colorIndex))}});
    gameStateModel_->InvokeResetColor(colorIndex);
}

// Takes the record by value because it appends to it. Both callers rely on the appended fields
// describing the selected colour, whatever index they were given themselves.
void ColorPickerPresenter::SendColorEvent(const std::string& name, RecordFields parameters) const {
    using namespace AnalyticParametersNames;
    using namespace AnalyticParameterValues;
    const int selected = gameStateModel_->ColorIndex.Value();
    parameters.push_back(
        {PlaytimeCurrentColor, GetPlayTimeString(gamePlayerActionsDispatcher_->GetPlaytimeOfColor(selected))});
    // A flag rather than a count: it tells whether any hint outline is enabled for the colour.
    parameters.push_back({HintsUsed, GetFlagString(hintModel_->IsAnyOutlineEnabled(selected))});
    parameters.push_back(
        {PlayerActionsCurrentColor, std::to_string(gamePlayerActionsDispatcher_->GetActionsOfColor(selected))});
    analytics_->SendEvent(name, WithPuzzleParameters(*gameStateModel_, parameters));
}

}  // namespace quillon

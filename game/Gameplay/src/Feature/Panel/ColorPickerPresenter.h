/*
 * Carries a level from one finished colour to the next, and reports colours that are finished or
 * reset. Its working life lies between `Initialize` and `Dispose`: the first hooks the private
 * callbacks to the handler, the board and the game state, the second unhooks them.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Gameplay/src/Feature/Chooser/IColorProgressionHandler.h"
#include "services/records/RecordValue.h"

namespace quillon {

// Declarations are enough here, since the class only holds shared pointers to these types; the
// full headers are needed where their members are used.
struct AdsSettings;
class ColorCompleteEmojiModel;
class GamePlayerActionsDispatcher;
struct GameStateModel;
class GameTableModel;
class HintModel;
class IAdDisplayManager;
class IAdInterstitialController;
class IAnalytics;
class IAudioManager;

/// What follows when the player finishes a colour, or resets one. Serves one level.
class ColorPickerPresenter : public TaskOwner {
public:
    ColorPickerPresenter(std::shared_ptr<IColorModel> colorModel, std::shared_ptr<GameStateModel> gameStateModel,
                         std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<IAudioManager> audioManager,
                         std::shared_ptr<IAnalytics> analytics, std::shared_ptr<HintModel> hintModel,
                         std::shared_ptr<GamePlayerActionsDispatcher> gamePlayerActionsDispatcher,
                         std::shared_ptr<IAdInterstitialController> adInterstitialController,
                         std::shared_ptr<IAdDisplayManager> adDisplayManager, std::shared_ptr<AdsSettings> adsSettings,
                         std::shared_ptr<ColorCompleteEmojiModel> colorCompleteEmojiModel);

    // The handler arrives here rather than in the constructor, and `Dispose` does not let go of
    // it.
    void Initialize(std::shared_ptr<IColorProgressionHandler> colorProgressionHandler);
    /// Leaves no colour selected.
    void Dispose();

private:
    // `showAd` only permits an ad; one must also have been ready when the colour was completed.
    void OnColorCompleted(int updatedColorIndex, const std::string& colorCode, bool showAd);
    // The text and the colour are taken by value because the task is detached and may outlive the
    // event's arguments and the list that `next` was read from.
    Task<> HandleColorCompleteAsync(bool showAd, std::string colorCode, int colorOrder, ColorInfo next,
                                    int actionsOnColor);
    void OnResetClicked(int colorIndex) const;
    /// Sends the puzzle's parameters, then these, then the player's effort on the selected colour.
    void SendColorEvent(const std::string& name, RecordFields parameters) const;

    std::shared_ptr<IColorModel> colorModel_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<HintModel> hintModel_;
    std::shared_ptr<GamePlayerActionsDispatcher> gamePlayerActionsDispatcher_;
    std::shared_ptr<IAdInterstitialController> adInterstitialController_;
    std::shared_ptr<IAdDisplayManager> adDisplayManager_;
    std::shared_ptr<AdsSettings> adsSettings_;
    std::shared_ptr<ColorCompleteEmojiModel> colorCompleteEmojiModel_;
    // Null until `Initialize`.
    std::shared_ptr<IColorProgressionHandler> colorProgressionHandler_;
    // The callbacks capture `this`, so these must not outlast the presenter.
    Subscriptions subscriptions_;
};

}  // namespace quillon

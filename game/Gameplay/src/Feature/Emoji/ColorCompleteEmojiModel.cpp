/*
 * Counts the player's moves and the play time since the last praise, and opens the emoji popup
 * once the moves reach the threshold in force. The constructor starts loading the list of emojis
 * and watches the settings popup and the application's focus, either of which can pause the timer.
 * TryToShowEmojiStatusPopup does the rest in a fixed order: count, check, report, reset, pick an
 * emoji, and wait for the popup to close. Until the list has loaded no popup is shown, yet the
 * moves still count.
 */
#include "game/Gameplay/src/Feature/Emoji/ColorCompleteEmojiModel.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/IImageCodec.h"
#include "engine/tasks/Waits.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/Gameplay/src/Feature/Analytics/PuzzleParameters.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameArraySettings.h"

namespace quillon {

namespace {

constexpr int FramesAfterPopup = 3;

}  // namespace

ColorCompleteEmojiModel::ColorCompleteEmojiModel(std::shared_ptr<GameArraySettings> gameArraySettings,
                                                 std::shared_ptr<INavigation> navigation,
                                                 std::shared_ptr<IAnalytics> analytics,
                                                 const std::shared_ptr<IAppLifecycleEventsProvider>& lifecycle,
                                                 std::shared_ptr<Resources> resources, std::shared_ptr<Random> random)
    : gameArraySettings_(std::move(gameArraySettings)),
      navigation_(std::move(navigation)),
      analytics_(std::move(analytics)),
      resources_(std::move(resources)),
      random_(std::move(random)) {
    LoadStatusList(resources_->LoadAsync<ColorEmojiStatusScriptableObject>(ColorEmojiStatusScriptableObject::Key))
        .Detach();

    // Makes the handlers for both events: opening the settings sets the reason to pause, closing
    // them clears it, and other routes are ignored.
    const auto watchSettings = [this](bool open) {
        return [this, open](const Route& route) {
            if (route == NavigationRoutes::SettingPopup) SetPauseReason(settingsAreOpen_, open);
        };
    };
    subscriptions_ += navigation_->OnOpenWindowHandler.Subscribe(watchSettings(true));
    subscriptions_ += navigation_->OnCloseWindowHandler.Subscribe(watchSettings(false));
    subscriptions_ +=
        lifecycle->OnApplicationFocus.Subscribe([this](bool hasFocus) { SetPauseReason(focusIsLost_, !hasFocus); });
}

Task<> ColorCompleteEmojiModel::TryToShowEmojiStatusPopup(std::shared_ptr<const GameStateModel> gameStateModel,
                                                          std::string colorCode, int colorOrder, int actionsCount) {
    // Added before the checks, so moves from a call that shows nothing carry over to the next one.
    actionsCount_ += actionsCount;
    const std::vector<int>& thresholds = gameArraySettings_->emojiShownAfterPlayerActionsThreshold;
    if (thresholds.empty() || emojiStatusList_.empty()) co_return;
    // The thresholds are read afresh on each call, and a list that has become shorter would leave
    // the index past its end.
    if (lastActionIndex_ >= thresholds.size()) lastActionIndex_ = 0;
    // With thresholds of 5 and 8, the first popup needs five moves, the second eight more, and the
    // third five again. Surplus moves are dropped: seven moves against a threshold of 5 still
    // leave a count of 0.
    if (actionsCount_ < thresholds[lastActionIndex_]) co_return;

    // Has to come before the resets, because it reports the moves and the time that they clear.
    SendEmojiShowAnalytics(*gameStateModel, colorCode, colorOrder);
    // The state is reset before the first wait, so a call made while the popup is open counts from
    // zero instead of opening a second one.
    actionsCount_ = 0;
    lastActionIndex_ = (lastActionIndex_ + 1) % thresholds.size();
    timeCounter_.ResetTimer();

    ColorCompleteEmojiData status = co_await GetCurrentStatus();
    co_await navigation_->NavigateAndWaitForClose(
        NavigationRoutes::ColorEmojiPopup,
        {.parameters = {{NavigationParams::Parameters, std::move(status)}}, .popupLayer = PopupLayer::Top});
    for (int frame = 0; frame < FramesAfterPopup; ++frame) co_await NextFrame();
}

// The subscriptions go first, so that no handler reaches the timer after its disposal. The emptied
// list makes a later TryToShowEmojiStatusPopup return early.
void ColorCompleteEmojiModel::Dispose() {
    subscriptions_.Clear();
    timeCounter_.Dispose();
    emojiStatusList_.clear();
    EndTasks();
}

Task<> ColorCompleteEmojiModel::LoadStatusList(Task<std::optional<ColorEmojiStatusScriptableObject>> load) {
    // If nothing is loaded the list stays empty, and the praise is simply never due.
    if (auto list = co_await load) emojiStatusList_ = std::move(list->items);
}

// `reason` is one of the two flags, passed by reference. Both are kept because they can overlap:
// if the focus is lost and regained while the settings are open, the timer must stay paused.
void ColorCompleteEmojiModel::SetPauseReason(bool& reason, bool holds) {
    reason = holds;
    if (settingsAreOpen_ || focusIsLost_) {
        timeCounter_.PauseTimer();
    } else {
        timeCounter_.ContinueTimer();
    }
}

void ColorCompleteEmojiModel::SendEmojiShowAnalytics(const GameStateModel& gameStateModel, const std::string& colorCode,
                                                     int colorOrder) const {
    using namespace AnalyticParametersNames;
    const auto playtime = static_cast<float>(timeCounter_.CurrentTime());
    analytics_->AddUserProperty(AnalyticUserProperties::TotalEmojiesShown, 1);
    analytics_->SendEvent(
        AnalyticEventNames::EmojiShown,
        WithPuzzleParameters(gameStateModel,
                             {{LevelN, std::to_string(gameStateModel.levelNumber)},
                              {ColorCode, colorCode},
                              {ColorOrder, std::to_string(colorOrder)},
                              {PlaytimeFromLastEmoji, AnalyticParameterValues::GetPlayTimeString(playtime)},
                              {PlayerActionsFromLastEmoji, std::to_string(actionsCount_)}}));
}

// The list must not be empty; the caller checks that before its first wait.
Task<ColorCompleteEmojiData> ColorCompleteEmojiModel::GetCurrentStatus() {
    const int count = static_cast<int>(emojiStatusList_.size());
    // Draws again until the index differs from the last one. The test for more than one emoji
    // keeps a single-item list from looping forever, and the initial -1 matches no index.
    int index = random_->Range(0, count);
    while (count > 1 && index == lastEmojiIndex_) index = random_->Range(0, count);
    lastEmojiIndex_ = index;
    // A copy, because Dispose can empty the list while the picture is loading.
    const EmojiStatusItem item = emojiStatusList_[index];
    // A picture that is missing or damaged leaves the popup empty, and an empty popup closes at once, so the next
    // colour never waits for it.
    std::optional<Sprite> sprite;
    // Only image errors are absorbed here; any other exception passes on to whoever awaits the
    // popup.
    try {
        sprite = co_await resources_->LoadAsync<Sprite>(item.sprite);
        if (!sprite) log::Error("There is no picture \"{}\" for the praise \"{}\"", item.sprite, item.textId);
    } catch (const ImageError&) {
        log::Exception();
    }
    co_return ColorCompleteEmojiData{std::move(sprite).value_or(Sprite()), item.textId};
}

}  // namespace quillon

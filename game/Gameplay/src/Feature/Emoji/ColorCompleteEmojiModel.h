#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "game/Gameplay/src/Feature/Actions/TimeCounter.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiStatus.h"

namespace quillon {

struct GameArraySettings;
struct GameStateModel;
class IAnalytics;
class IAppLifecycleEventsProvider;
class INavigation;
class Random;
class Resources;

/// Praises the player for a finished colour, once enough moves have gone by since the last time. Serves one level.
class ColorCompleteEmojiModel : public TaskOwner {
public:
    ColorCompleteEmojiModel(std::shared_ptr<GameArraySettings> gameArraySettings,
                            std::shared_ptr<INavigation> navigation, std::shared_ptr<IAnalytics> analytics,
                            const std::shared_ptr<IAppLifecycleEventsProvider>& lifecycle,
                            std::shared_ptr<Resources> resources, std::shared_ptr<Random> random);

    /// Ends a few frames after the popup has closed; inside the call when none is due.
    Task<> TryToShowEmojiStatusPopup(std::shared_ptr<const GameStateModel> gameStateModel, std::string colorCode,
                                     int colorOrder, int actionsCount);
    void Dispose();

private:
    Task<> LoadStatusList(Task<std::optional<ColorEmojiStatusScriptableObject>> load);
    void SetPauseReason(bool& reason, bool holds);
    void SendEmojiShowAnalytics(const GameStateModel& gameStateModel, const std::string& colorCode,
                                int colorOrder) const;
    /// Never the same one twice running, unless it is the only one. Its picture is decoded off the frame.
    Task<ColorCompleteEmojiData> GetCurrentStatus();

    std::shared_ptr<GameArraySettings> gameArraySettings_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<Resources> resources_;
    std::shared_ptr<Random> random_;
    std::vector<EmojiStatusItem> emojiStatusList_;
    /// Moves and play time since the last popup.
    int actionsCount_ = 0;
    TimeCounter timeCounter_{100ms, true};
    /// Of the threshold in force.
    std::size_t lastActionIndex_ = 0;
    int lastEmojiIndex_ = -1;
    bool settingsAreOpen_ = false;
    bool focusIsLost_ = false;
    Subscriptions subscriptions_;
};

}  // namespace quillon

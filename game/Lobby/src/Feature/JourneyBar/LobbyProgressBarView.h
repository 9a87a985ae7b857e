#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Task.h"
#include "game/Lobby/src/Feature/JourneyBar/ProgressBarInfo.h"

namespace quillon {

class CanvasGroup;
class IAudioManager;

/// The strip of checkpoints, with a marker on the player's.
class LobbyProgressBarView final : public BaseView {
public:
    static constexpr Seconds SliderFillDuration = 0.5s;
    static constexpr Seconds ActiveItemFadeDuration = 0.5s;
    static constexpr Seconds BarMoveDuration = 0.5s;
    /// What it needs of the screen, in units; any width will do.
    static constexpr float Height = 220;

    struct Parts {
        Template<LobbyProgressBarDummyView> line;
        Template<LobbyProgressBarCheckpointView> checkpointView;
        Template<LobbyProgressBarRewardCheckpointView> rewardCheckpointView;
        Template<CanvasGroup> activeCheckpointPrefab;
        /// The strip: a row that slides sideways.
        Handle<Node> itemsContainer;
        /// Where the active checkpoint stands. A sibling of the strip, anchored like it.
        Handle<Node> activeCheckpointPosition;
    };

    explicit LobbyProgressBarView(Parts parts) : parts_(std::move(parts)) {}

    /// Shows the items at the current level and, unless `onlyInitialize`, moves on to the actual one. It calls back
    /// once, when the strip has come to rest. An earlier run is hurried to its end, and its items are then replaced.
    void Initialize(std::shared_ptr<IAudioManager> audioManager,
                    std::vector<LobbyProgressBarItemData> itemsToInstantiate, int currentLevelOrder,
                    int actualLevelOrder, std::function<void()> barUpdateCallback, bool onlyInitialize);
    /// Hurries a run to its end, and empties the bar.
    Task<> Dispose();

    const ProgressBarInfo& ActiveView() const { return activeView_; }
    bool IsAsyncAnimationComplete() const { return animationTask_.IsDone(); }

private:
    struct Run {
        std::vector<LobbyProgressBarItemData> items;
        int currentLevelOrder;
        int actualLevelOrder;
        std::function<void()> onAnimationCompleteCallback;
        bool onlyInitialize;
        CancellationToken token;
    };

    Task<> InitializeAsync(Run run, Task<> earlierRun);
    void InstantiateCheckpoints(const Run& run);
    Handle<BaseLobbyProgressBarItemView> InstantiateCheckpoint(const LobbyProgressBarItemData& data,
                                                               bool isActive) const;
    std::optional<std::size_t> IndexOfLevel(int levelOrder) const;

    Task<> PlaceActiveCheckpointItem(std::size_t index, const CancellationToken& token);
    Task<> PlayMoveToNextCheckpointAnimationAsync(std::size_t current, std::size_t next,
                                                  const CancellationToken& token);
    Task<> ReplaceRewardCheckpointItemAsync(std::size_t index, LobbyProgressBarItemData data);
    /// The strip's x that puts this item on the active position.
    float BarPositionFor(std::size_t index) const;
    void ReSetBarPosition(std::size_t index) const;
    void DestroyAllBarItems();

    Parts parts_;
    std::shared_ptr<IAudioManager> audioManager_;
    /// Lines and checkpoints, from left to right.
    std::vector<Handle<BaseLobbyProgressBarItemView>> barItems_;
    CancellationSource cancellationTokenSource_;
    Task<> animationTask_;
    Handle<CanvasGroup> activeItemCanvasGroup_;
    ProgressBarInfo activeView_;
};

/// Fills `root`, which should be `LobbyProgressBarView::Height` high.
Handle<LobbyProgressBarView> BuildLobbyProgressBar(Node& root);

}  // namespace quillon

/*
 * Plays the journey bar as a chain of runs, one at a time. A run builds the row of lines and
 * stops, brings the current level to the fixed active position and fades the marker in; if the
 * actual level lies further on, it then fills a line and slides the strip along. Stops are
 * addressed by their index in `barItems_`, where lines count too. The next run and `Dispose` both
 * wait for `animationTask_` before they destroy the items that it works on.
 */
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarView.h"

#include "engine/core/Log.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/layout/Layout.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Helpers/src/Infrastructure/TaskHelpers.h"

namespace quillon {

namespace {

/// Leaves a reward in its place while its popup's animation sets out from there.
constexpr Seconds RewardSwapDelay = 100ms;

/// Ends with the task, however that ends.
Task<> EndOf(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        // The error stops here, so that a failed run keeps neither the next one from building its
        // items nor `Dispose` from clearing them.
        log::Error("The journey bar has failed: {}", error.what());
    }
}

}  // namespace

void LobbyProgressBarView::Initialize(std::shared_ptr<IAudioManager> audioManager,
                                      std::vector<LobbyProgressBarItemData> itemsToInstantiate, int currentLevelOrder,
                                      int actualLevelOrder, std::function<void()> barUpdateCallback,
                                      bool onlyInitialize) {
    audioManager_ = std::move(audioManager);
    const CancellationToken token = cancellationTokenSource_.Restart();
    // The old task is passed as an argument before the new one takes its place in the member, so
    // each run can wait for the one before it.
    animationTask_ = InitializeAsync({std::move(itemsToInstantiate), currentLevelOrder, actualLevelOrder,
                                      std::move(barUpdateCallback), onlyInitialize, token},
                                     animationTask_);
}

// The order matters: the run is cancelled, then awaited, and only then do its items go, since it
// uses them until it ends. The marker is not in `barItems_` and goes separately; a later run makes
// a new one.
Task<> LobbyProgressBarView::Dispose() {
    cancellationTokenSource_.Cancel();
    co_await EndOf(animationTask_);
    DestroyAllBarItems();
    if (const auto marker = std::exchange(activeItemCanvasGroup_, nullptr)) marker->GetNode().Destroy();
}

Task<> LobbyProgressBarView::InitializeAsync(Run run, Task<> earlierRun) {
    co_await EndOf(earlierRun);
    DestroyAllBarItems();
    InstantiateCheckpoints(run);
    if (barItems_.empty()) {
        TaskHelpers::SafeInvoke(run.onAnimationCompleteCallback);
        co_return;
    }

    // A current level that is not among the items falls back on the first item.
    const std::size_t current = IndexOfLevel(run.currentLevelOrder).value_or(0);
    ReSetBarPosition(current);
    co_await PlaceActiveCheckpointItem(current, run.token);

    const auto next = IndexOfLevel(run.actualLevelOrder);
    // The strip only moves forward. When the actual level is missing, or stands at or before the
    // current one, the run ends here.
    if (run.onlyInitialize || !next || *next <= current) {
        activeView_ = {run.actualLevelOrder, barItems_[current]};
        TaskHelpers::SafeInvoke(run.onAnimationCompleteCallback);
        co_return;
    }

    co_await PlayMoveToNextCheckpointAnimationAsync(current, *next, run.token);
    // Set before the callback, so that a listener that asks for `ActiveView` finds the stop just
    // reached.
    activeView_ = {run.actualLevelOrder, barItems_[*next]};
    TaskHelpers::SafeInvoke(run.onAnimationCompleteCallback);

    // A copy, because the swap below destroys the item that the data comes from.
    const auto reached = barItems_[*next]->Data();
    if (reached && reached->HasAnyReward()) co_await ReplaceRewardCheckpointItemAsync(*next, *reached);
    barItems_[*next]->ChangeTextIntensity(true);
    // The move has faded the marker out. It returns only after the swap, which can shift the stop
    // it has to stand on.
    co_await PlaceActiveCheckpointItem(*next, run.token);
}

void LobbyProgressBarView::InstantiateCheckpoints(const Run& run) {
    for (const auto& data : run.items) {
        // A line leads up to its item, so the first stop of the journey has none.
        if (data.ItemPositionStatus != LobbyProgressBarItemPositionStatus::Start) {
            const auto line = parts_.line.Instantiate(*parts_.itemsContainer);
            // Full up to the current level: at level 5, the line to 5 is full and the line to 8 is
            // empty until the move fills it.
            line->Initialize(run.currentLevelOrder >= data.Level);
            barItems_.emplace_back(line);
        }

        const bool isActive = data.Level == run.currentLevelOrder;
        if (data.Type == LobbyProgressBarItemType::Reward) {
            const auto reward = parts_.rewardCheckpointView.Instantiate(*parts_.itemsContainer);
            reward->Initialize(data, isActive);
            barItems_.emplace_back(reward);
        } else if (data.Type == LobbyProgressBarItemType::Checkpoint) {
            barItems_.push_back(InstantiateCheckpoint(data, isActive));
        }
    }
}

Handle<BaseLobbyProgressBarItemView> LobbyProgressBarView::InstantiateCheckpoint(const LobbyProgressBarItemData& data,
                                                                                 bool isActive) const {
    const auto checkpoint = parts_.checkpointView.Instantiate(*parts_.itemsContainer);
    checkpoint->Initialize(data, isActive);
    return checkpoint;
}

// Items without data are skipped but still counted: in a row of stop, line, stop, line, stop the
// results are 0, 2 and 4. If a level occurs twice, the first one is found.
std::optional<std::size_t> LobbyProgressBarView::IndexOfLevel(int levelOrder) const {
    for (std::size_t index = 0; index < barItems_.size(); ++index) {
        const auto& data = barItems_[index]->Data();
        if (data && data->Level == levelOrder) return index;
    }
    return std::nullopt;
}

// Not a coroutine: the marker is in place and invisible as soon as this returns, and only the fade
// is left to await. The layout must be up to date, because the item's position is read at once;
// `ReSetBarPosition` sees to that beforehand.
Task<> LobbyProgressBarView::PlaceActiveCheckpointItem(std::size_t index, const CancellationToken& token) {
    if (!activeItemCanvasGroup_)
        activeItemCanvasGroup_ = parts_.activeCheckpointPrefab.Instantiate(*parts_.itemsContainer);
    Node& marker = activeItemCanvasGroup_->GetNode();
    // Keeps the marker above stops that were added after it, as it is reused from run to run.
    marker.SetAsLastSibling();
    marker.SetLocalPosition(barItems_[index]->UiRect().LocalPosition());
    activeItemCanvasGroup_->SetAlpha(0);
    return tween::Fade(*activeItemCanvasGroup_, 1, ActiveItemFadeDuration).KillOn(token);
}

Task<> LobbyProgressBarView::PlayMoveToNextCheckpointAnimationAsync(std::size_t current, std::size_t next,
                                                                    const CancellationToken& token) {
    if (barItems_[current]->Data()) barItems_[current]->ChangeTextIntensity(false);
    barItems_[current]->SetState(true);

    // The item just before a stop is the line that leads to it. `next` is greater than `current`,
    // so the index cannot drop below 0, and if no line stands there the fill does nothing.
    const auto fill = [line = barItems_[next - 1].As<LobbyProgressBarDummyView>()](float amount) {
        if (line) line->SetFill(amount);
    };
    // The steps follow one another, 0.5 s each and 1.5 s in all, with the sound at the moment the
    // fill begins. The strip's target is worked out now, while the sequence is put together, from
    // the layout as it stands.
    return Sequence(*this)
        .Append(tween::Fade(*activeItemCanvasGroup_, 0, ActiveItemFadeDuration))
        .AppendCallback([this] { audioManager_->PlaySound(AudioParams::ProgressBarFill); })
        .Append(tween::Value(0, 1, SliderFillDuration, fill))
        .Append(tween::MoveAnchoredX(*parts_.itemsContainer, BarPositionFor(next), BarMoveDuration))
        .KillOn(token);
}

Task<> LobbyProgressBarView::ReplaceRewardCheckpointItemAsync(std::size_t index, LobbyProgressBarItemData data) {
    co_await Delay(RewardSwapDelay);
    const auto reward = std::exchange(barItems_[index], InstantiateCheckpoint(data, true));
    // The new stop takes over the reward's place among the siblings, which decides its place in
    // the row.
    barItems_[index]->SetSiblingIndex(reward->SiblingIndex());
    reward->SetActive(false);
    reward->Destroy();
    activeView_ = {data.Level, barItems_[index]};
    // A dot is narrower than a reward, 60 against 120, so the stop's middle moves 30 to the left
    // and the strip must go 30 to the right to keep it on the active position.
    ReSetBarPosition(index);
}

// With the active position at 236, an item at 400 in the strip needs the strip at 236 - 400 =
// -164.
float LobbyProgressBarView::BarPositionFor(std::size_t index) const {
    return parts_.activeCheckpointPosition->AnchoredPosition().x - barItems_[index]->UiRect().AnchoredPosition().x;
}

void LobbyProgressBarView::ReSetBarPosition(std::size_t index) const {
    Node& strip = *parts_.itemsContainer;
    // Items just added or swapped have no valid position until the row is laid out, and the next
    // line reads one.
    RebuildLayout(strip);
    strip.SetAnchoredPosition({BarPositionFor(index), strip.AnchoredPosition().y});
}

void LobbyProgressBarView::DestroyAllBarItems() {
    // The list is emptied before the first item is destroyed, so it holds no handle to a dead one.
    for (const auto& item : std::exchange(barItems_, {})) item->Destroy();
}

}  // namespace quillon

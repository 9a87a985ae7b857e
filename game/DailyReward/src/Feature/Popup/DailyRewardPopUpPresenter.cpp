/*
 * Drives the daily reward popup from spawn to close. On spawn it hands the view to the giver,
 * listens to the view, the model's clock and the giver's animations, and lays the calendar out. A
 * collect click moves the model to its next day, gathers that day's puzzles and awaits the giver;
 * the popup then closes with those puzzles as its response. The close button takes a separate
 * path, with a closing clip and no response. Handlers and coroutines can run when the view is
 * gone, so most of them check PopupView() first.
 */
#include "game/DailyReward/src/Feature/Popup/DailyRewardPopUpPresenter.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/DailyReward/src/Feature/Calendar/DaysBuilderService.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardGiver.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {
namespace {

// How long BeforeClose holds the popup open after starting the Close clip; a clip longer than this
// would be cut short.
constexpr Seconds CloseAnimationTime = 0.3s;

}  // namespace

DailyRewardPopUpPresenter::DailyRewardPopUpPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                                     std::shared_ptr<DaysBuilderService> daysBuilderService,
                                                     std::shared_ptr<IDailyModel> dailyModel,
                                                     std::shared_ptr<DailyRewardGiver> dailyRewardGiver,
                                                     std::shared_ptr<IAudioManager> audioManager)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      daysBuilderService_(std::move(daysBuilderService)),
      dailyModel_(std::move(dailyModel)),
      dailyRewardGiver_(std::move(dailyRewardGiver)),
      audioManager_(std::move(audioManager)) {}

// The giver gets the view before any click can reach OnCollectClicked, which relies on it.
void DailyRewardPopUpPresenter::AfterSpawn() {
    DailyRewardBaseView& view = *PopupView();
    dailyRewardGiver_->Initialize(view);
    subscriptions_ += view.OnCloseClicked.Subscribe(this, &DailyRewardPopUpPresenter::OnCloseClicked);
    subscriptions_ += view.OnCollectClicked.Subscribe(this, &DailyRewardPopUpPresenter::OnCollectClicked);
    subscriptions_ += dailyModel_->OnTimeoutEvent.Subscribe(this, &DailyRewardPopUpPresenter::OnTimerEnded);
    subscriptions_ += dailyModel_->OnTick.Subscribe(this, &DailyRewardPopUpPresenter::OnTick);
    subscriptions_ += dailyRewardGiver_->OnAnimationStarted.Subscribe([this] {
        if (PopupView()) PopupView()->ShowCloseButton(false);
    });
    // The button comes back only while time is left on the clock; at zero a day is waiting to be
    // collected, and the button stays hidden.
    subscriptions_ += dailyRewardGiver_->OnAnimationCompleted.Subscribe([this] {
        if (PopupView()) PopupView()->ShowCloseButton(dailyModel_->CurrentLeftTime() > 0s);
    });

    std::optional<DailyPopUpData> data;
    // The parameter is optional: without it, SetupPopup falls back to a DailyPopUpData with no
    // days.
    if (GetAllRouteParameters().contains(NavigationParams::DailyPopUpData))
        data = GetRouteParameter<DailyPopUpData>(NavigationParams::DailyPopUpData);
    SetupPopup(dailyModel_->CurrentLeftTime() <= 0s, data);
}

void DailyRewardPopUpPresenter::SetupPopup(bool canCollect, const std::optional<DailyPopUpData>& data) {
    DailyRewardBaseView& view = *PopupView();
    view.Setup(canCollect);
    daysBuilderService_->Initialize(view.DaySlotsContainer(), data.value_or(DailyPopUpData{}),
                                    dailyModel_->Progression().CurrentDay);
    if (!daysBuilderService_->IsLaidOut()) {
        // Nothing could be collected from a calendar that shows no days, so it offers only the way out.
        view.ShowCloseButton(true);
        view.Footer().GetNode().SetActive(false);
    }
    // Reported only while the progression does not yet say that the bonus was presented.
    if (!dailyModel_->Progression().DailyBonusPresented) dailyModel_->TriggerDailyPopupShown();
}

void DailyRewardPopUpPresenter::OnTick(Seconds left) {
    if (PopupView()) PopupView()->Footer().TimerView().SetTimerText(left, TimerPattern);
}

// The clock ran out with the popup open: the footer changes from the timer to the collect button,
// and the way out is hidden, as in Setup(true).
void DailyRewardPopUpPresenter::OnTimerEnded() {
    if (!PopupView()) return;
    PopupView()->FinishTimer();
    PopupView()->ShowCloseButton(false);
}

void DailyRewardPopUpPresenter::OnCollectClicked() {
    audioManager_->PlaySound(AudioParams::Tap, 1);
    PopupView()->SwitchCollectInteractable(false);
    // Looked up before SetNextDay, so that the slot is that of the day being collected, whatever
    // the call does to CurrentDay.
    const auto slot = daysBuilderService_->GetDay(dailyModel_->Progression().CurrentDay);
    const IDailyModel::CollectedDay day = dailyModel_->SetNextDay();
    // A special day yields one limited puzzle, the first of its list; an ordinary day adds its
    // whole list to what was gathered before. Either may come without puzzles, and then nothing is
    // recorded.
    if (day.type == DayType::Special) {
        if (day.puzzles && !day.puzzles->empty()) collectedLimitedPuzzle_ = day.puzzles->front();
    } else if (day.puzzles) {
        collectedPuzzles_.insert(collectedPuzzles_.end(), day.puzzles->begin(), day.puzzles->end());
    }
    GiveRewardAndCloseAsync(slot, day.hasNextDay).Detach();
}

Task<> DailyRewardPopUpPresenter::GiveRewardAndCloseAsync(Handle<BaseDaySlotView> slot, bool hasNextDay) {
    try {
        co_await dailyRewardGiver_->GiveRewardToUserAsync(collectedPuzzles_, collectedLimitedPuzzle_, slot);
    } catch (const OperationCancelled&) {
        // Cancellation passes through and skips the close below; any other exception is logged,
        // and the popup still closes.
        throw;
    } catch (const std::exception& error) {
        // What was not granted stays in the debt, and the popup must not hold the lobby up.
        log::Error("The daily reward could not be handed out: {}", error.what());
    }
    const DailyPopUpCloseResult response{.ReceivedPuzzles = collectedPuzzles_,
                                         .LimitedPuzzleId = collectedLimitedPuzzle_.value_or("")};
    if (PopupView()) {
        // Enabled first, because ShowTimer disables the button again while ShowCollect leaves it
        // enabled.
        PopupView()->SwitchCollectInteractable(true);
        daysBuilderService_->SetNextDay();
        if (hasNextDay) {
            if (dailyModel_->CurrentLeftTime() > 0s) {
                PopupView()->ShowTimer();
            } else {
                PopupView()->ShowCollect();
            }
        }
    }
    Close(response);
}

void DailyRewardPopUpPresenter::OnCloseClicked() {
    audioManager_->PlaySound(AudioParams::Tap, 1);
    // Set before Close, since BeforeClose reads it to decide whether to play the clip.
    animatedClose_ = true;
    Close();
}

Task<> DailyRewardPopUpPresenter::BeforeClose() {
    if (animatedClose_ && PopupView()) {
        PopupView()->PlayAnimationClip(DailyAnimation::Close);
        co_await Delay(CloseAnimationTime);
    }
    // Cleared after the wait, so ticks still update the timer while the clip plays.
    subscriptions_.Clear();
}

}  // namespace quillon

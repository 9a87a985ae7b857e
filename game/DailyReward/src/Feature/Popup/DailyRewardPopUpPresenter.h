/*
 * Declares the presenter that ties the calendar view to the daily model, the days builder and the
 * reward giver. Clicks and clock events enter through the private handlers, and what was collected
 * is kept in the fields until the popup closes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/DailyReward/src/Feature/Popup/DailyRewardViews.h"
#include "game/DailyReward/src/Infrastructure/DailyPopUpData.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

class DailyRewardGiver;
class DaysBuilderService;
class IAudioManager;
class IDailyModel;

/// The calendar: takes a `DailyPopUpData` under "DailyPopUpData", and after a collection closes with a
/// `DailyPopUpCloseResult`; closed by its button, it gives no response.
class DailyRewardPopUpPresenter final : public PopupPresenter<DailyRewardBaseView> {
public:
    // The doubled backslashes put a single one before each colon in the string itself.
    static constexpr auto TimerPattern = "hh\\:mm\\:ss";

    DailyRewardPopUpPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                              std::shared_ptr<DaysBuilderService> daysBuilderService,
                              std::shared_ptr<IDailyModel> dailyModel,
                              std::shared_ptr<DailyRewardGiver> dailyRewardGiver,
                              std::shared_ptr<IAudioManager> audioManager);

private:
    std::string PopupViewPrefabKey() const override { return DailyRewardBaseView::Key; }
    void AfterSpawn() override;
    Task<> BeforeClose() override;

    void SetupPopup(bool canCollect, const std::optional<DailyPopUpData>& data);
    void OnCollectClicked();
    Task<> GiveRewardAndCloseAsync(Handle<BaseDaySlotView> slot, bool hasNextDay);
    void OnCloseClicked();
    void OnTimerEnded();
    void OnTick(Seconds left);

    std::shared_ptr<DaysBuilderService> daysBuilderService_;
    std::shared_ptr<IDailyModel> dailyModel_;
    std::shared_ptr<DailyRewardGiver> dailyRewardGiver_;
    std::shared_ptr<IAudioManager> audioManager_;

    // Grows with each ordinary day collected; the whole list goes to the giver and into the close
    // result.
    std::vector<std::string> collectedPuzzles_;
    // Set by a special day that has a puzzle; while unset, the close result carries an empty id.
    std::optional<std::string> collectedLimitedPuzzle_;
    // True once the close button was clicked; closing after a collection leaves it false and skips
    // the clip.
    bool animatedClose_ = false;
    // Its handlers capture this presenter, so BeforeClose clears it.
    Subscriptions subscriptions_;
};

}  // namespace quillon

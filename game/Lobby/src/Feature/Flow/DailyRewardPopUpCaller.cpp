/*
 * Decides whether the daily calendar is due, opens it, waits for it to close and then shows what
 * the player received. If the last day holds a single puzzle, its thumbnail is loaded alongside,
 * and a completion source shared with the popup carries the sprite over once it is there. The
 * calendar's close result decides whether a second popup follows. Both popups are awaited within
 * the step, so its task ends only after the last of them.
 */
#include "game/Lobby/src/Feature/Flow/DailyRewardPopUpCaller.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/DailyReward/src/Infrastructure/DailyPopUpData.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/Lobby/src/Feature/PopupSteps/DailyPuzzlesReceiveAnimationCaller.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

DailyRewardPopUpCaller::DailyRewardPopUpCaller(std::shared_ptr<INavigation> navigation,
                                               std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                               std::shared_ptr<IDailyModel> dailyModel,
                                               std::shared_ptr<IAnalytics> analytics, bool triggeredByButton,
                                               bool isCallFromAppStart, bool lobbyTutorialCompleted)
    : navigation_(std::move(navigation)),
      lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      dailyModel_(std::move(dailyModel)),
      analytics_(std::move(analytics)),
      triggeredByButton_(triggeredByButton),
      isCallFromAppStart_(isCallFromAppStart),
      lobbyTutorialCompleted_(lobbyTutorialCompleted) {}

// The feature requirement and the finished tutorial come first, and even a tap on the icon does
// not get past them. Without a tap, a calendar that was already presented opens only if a day can
// be collected and the call comes from app start: returning to the lobby later with a day still
// waiting gives false.
bool DailyRewardPopUpCaller::CanShowDailyPopUp() const {
    if (!dailyModel_->IsFeatureRequirementPassed() || !lobbyTutorialCompleted_) return false;
    return triggeredByButton_ || !dailyModel_->Progression().DailyBonusPresented ||
           (dailyModel_->CanBeCollected() && isCallFromAppStart_);
}

Task<> DailyRewardPopUpCaller::TryShowPupUpAnimationAsync(CancellationToken token) {
    if (!CanShowDailyPopUp()) co_return;
    std::vector<DayData> days = dailyModel_->Days();
    if (days.empty()) co_return;
    // Only a last day with exactly one puzzle gets a preview; with none or several, the popup
    // receives an empty optional.
    if (const auto& last = days.back().Puzzles; last && last->size() == 1) {
        // Filled before both the loader and the popup data take it, as they have to refer to the
        // same result.
        spriteLoadedCompletion_.emplace();
        // Detached so that the calendar opens without waiting for the picture. The name goes in by
        // value, because the days it comes from are moved into the popup data below.
        LoadLimitedSpriteAsync(last->front(), *spriteLoadedCompletion_, token).Detach();
    }
    // Sent after the checks above, so that only a calendar that really opens is counted.
    SendPopupShownAnalytics();

    const auto response = co_await navigation_->NavigateAndWaitForClose<DailyPopUpCloseResult>(
        NavigationRoutes::DailyRewardPopup,
        {.parameters = {{NavigationParams::DailyPopUpData,
                         DailyPopUpData{.Days = std::move(days),
                                        .LimitedSpriteLoadCompletion = spriteLoadedCompletion_}}},
         .popupLayer = PopupLayer::Top});

    DailyPuzzlesReceiveAnimationCaller::CollectedPuzzles collected;
    if (!response.ReceivedPuzzles.empty()) collected.emplace_back(DayType::Default, response.ReceivedPuzzles);
    if (!response.LimitedPuzzleId.empty())
        collected.emplace_back(DayType::Special, std::vector{response.LimitedPuzzleId});
    if (collected.empty()) co_return;
    const auto puzzles =
        std::make_shared<DailyPuzzlesReceiveAnimationCaller>(lobbyLevelsModel_, navigation_, std::move(collected));
    co_await puzzles->TryShowPupUpAnimationAsync(token);
}

Task<> DailyRewardPopUpCaller::LoadLimitedSpriteAsync(std::string name, CompletionSource<Sprite> completion,
                                                      CancellationToken token) {
    // Puzzle data that the lobby already has is preferred; new data is generated only for an
    // unknown name, and if that yields nothing there is no picture to load.
    LobbyPuzzlePtr puzzle = lobbyLevelsModel_->GetPuzzleData(name);
    if (!puzzle) {
        const LobbyPuzzles generated = lobbyLevelsModel_->GenerateNewPuzzleDataByName({name}, true);
        if (generated.empty()) co_return;
        puzzle = generated.front();
    }
    lobbyLevelsModel_->UpdateProgress(lobbyLevelsModel_->GetProgressData(puzzle), true, false);
    // A thumbnail that cannot come leaves the calendar with its own picture.
    co_await WaitUntil(
        [puzzle] {
            // A failed load has to end the wait too, or it would go on until the token is
            // cancelled.
            return puzzle->IsPrimaryContentLoaded() ||
                   puzzle->Status == LobbyPuzzleDataStatus::PrimaryContentLoadFailed;
        },
        token);
    // The wait ends on success and on failure alike, so the two are told apart here.
    if (!puzzle->IsPrimaryContentLoaded()) co_return;
    // The completion is set on this path alone. The early returns leave it open, so the calendar
    // gets no signal that a picture is not coming.
    if (const auto sprite = co_await puzzle->PuzzleLevel->GetPixelatedSpriteResource()) completion.SetResult(*sprite);
}

// Whatever was not opened by the icon is reported as Login, including a calendar shown because it
// had not been presented yet.
void DailyRewardPopUpCaller::SendPopupShownAnalytics() const {
    analytics_->AddUserProperty(AnalyticUserProperties::DailyRewardPopupShows, 1);
    analytics_->SendEvent(AnalyticEventNames::DailyRewardPopupShown, AnalyticParametersNames::Trigger,
                          triggeredByButton_ ? AnalyticParameterValues::Icon : AnalyticParameterValues::Login);
}

}  // namespace quillon

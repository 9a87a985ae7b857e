/*
 * Turns gameplay moments into analytics events and counts completions in the user profile.
 * `Initialize` fixes the puzzle, level and difficulty that later events carry, so it has to run
 * before them. Event parameters are built in layers: level values are gathered first, then placed
 * behind the common puzzle values. Level events take play time from the actions dispatcher, but
 * moves and attempts from the profile. Completions also go to AppsFlyer and Firebase, with an
 * extra event when the stored count reaches a configured milestone.
 */
#include "game/Gameplay/src/Feature/Analytics/GameplayAnalyticsSender.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticAfNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"

namespace quillon {

using namespace AnalyticParametersNames;
using namespace AnalyticParameterValues;

void GameplayAnalyticsSender::Initialize(std::string puzzleId, std::string levelId) {
    puzzleId_ = std::move(puzzleId);
    levelId_ = std::move(levelId);
    watchingState_ = gameStateModel_->State.AddListener(
        [this](GameState state) {
            // Other state changes are ignored; a win lets the daily model decide whether it has
            // something to send.
            if (state == GameState::Win) dailyModel_->TrySendAnalyticIfFeatureRequirementPassed();
        },
        false);
    const auto puzzle = puzzleCollection_->GetItemById(puzzleId_);
    // An id that the collection lacks is reported with difficulty 0.
    difficulty_ = puzzle ? puzzle->difficulty : 0;
}

void GameplayAnalyticsSender::SendPuzzleStartedEvent(int levelNumber, int levelsCount, bool canShowAd) {
    // Both numbers go out as text here, whereas the puzzle completion event passes its level count
    // as a number.
    analytics_->SendEvent(
        AnalyticEventNames::PuzzleLevelStarted,
        PuzzleParameters(std::to_string(levelsCount),
                         {{WithInterstitialAfter, GetFlagString(canShowAd)}, {LevelN, std::to_string(levelNumber)}}));
}

void GameplayAnalyticsSender::SendPuzzleContinuedEvent(const LevelReport& level) {
    // Stores the play time so far. The event itself does not depend on this, as it asks the
    // dispatcher for the time directly.
    actionsDispatcher_->UpdatePuzzleLevelPlaytime();
    analytics_->SendEvent(AnalyticEventNames::PuzzleLevelContinue, LevelParameters(level));
}

void GameplayAnalyticsSender::SendPuzzlePausedEvent(const LevelReport& level) {
    analytics_->SendEvent(AnalyticEventNames::PuzzleLevelPause, LevelParameters(level));
}

void GameplayAnalyticsSender::SendLevelCompletedEvent(const LevelReport& level, bool canShowAd) {
    analytics_->SendEvent(AnalyticEventNames::PuzzleLevelCompleted, LevelParameters(level, canShowAd));
    // Adds to a user property only. The counter in the profile moves in
    // `SendAnalyticsLevelComplete`, which is a separate call.
    analytics_->AddUserProperty(AnalyticUserProperties::TotalLevelsCompleted, 1);
}

void GameplayAnalyticsSender::SendPuzzleCompleteAnalytics(const PuzzleProgress& puzzleProgress, int levelsCount) {
    analytics_->AddUserProperty(AnalyticUserProperties::TotalPuzzlesCompleted, 1);
    // The difficulty becomes part of the property's name, so each difficulty has its own total.
    analytics_->AddUserProperty(fmt::format(AnalyticUserProperties::DifficultTotalCompletedFormat, difficulty_), 1);

    float playtime = 0;
    std::int64_t attempts = 0;
    std::int64_t actions = 0;
    std::int64_t minActions = 0;
    // Sums what the given progress holds for each level. Levels of 40 and 60 seconds with 2 and 1
    // attempts give 100 seconds and 3 attempts. The caller must pass progress that already
    // includes the last level.
    for (const PuzzleLevelProgress& level : puzzleProgress.partLevelProgress) {
        playtime += level.totalPlaytime;
        attempts += level.totalLevelAttempts;
        actions += level.totalPlayerActions;
        // A level without a row still adds its time, attempts and moves, but no minimum.
        if (const auto row = levelCollection_->GetItemById(level.levelId)) minActions += row->actions;
    }
    analytics_->SendEvent(AnalyticEventNames::PuzzleComplete,
                          PuzzleParameters(levelsCount, {{Playtime, GetPlayTimeString(playtime)},
                                                         {TotalLevelAttempts, attempts},
                                                         {TotalPlayerActions, actions},
                                                         {TotalMinimalActions, minActions}}));
    CountCompletion(&GeneralAnalytics::puzzlesCompletedCount, AnalyticAfNames::AnyPuzzleComplete,
                    appsFlyerSettings_->anyPuzzleComplete, AnalyticAfNames::AnyPuzzleCompletePrefix);
}

void GameplayAnalyticsSender::SendAnalyticsLevelComplete() {
    CountCompletion(&GeneralAnalytics::levelsCompletedCount, AnalyticAfNames::AnyLevelComplete,
                    appsFlyerSettings_->anyLevelComplete, AnalyticAfNames::AnyLevelCompletePrefix);
}

RecordFields GameplayAnalyticsSender::PuzzleParameters(RecordValue levelsCount, const RecordFields& rest) const {
    RecordFields parameters{{PuzzleId, puzzleId_},
                            {PuzzleType, GetPuzzleType()},
                            {Difficulty, difficulty_},
                            {TotalPuzzleLevels, std::move(levelsCount)}};
    // Appends without looking for repeated names, so `rest` should not bring one of the four
    // above.
    parameters.insert(parameters.end(), rest.begin(), rest.end());
    return parameters;
}

RecordFields GameplayAnalyticsSender::LevelParameters(const LevelReport& level, std::optional<bool> canShowAd) const {
    // Read afresh for each event, so the moves and attempts are those saved by then. Ones that the
    // dispatcher counted without saving do not appear.
    const auto record = LevelProgressHelper::GetLevelProgress(
        LevelProgressHelper::GetPuzzleProgress(userProfile_->GetGenericPuzzlesProgression(), puzzleId_), levelId_);
    RecordFields parameters{{LevelN, std::to_string(level.levelNumber)},
                            {PlaytimeInLevel, GetPlayTimeString(actionsDispatcher_->TotalPlaytime())},
                            {HintsUsed, std::to_string(level.usedHintCount)},
                            {TotalPlayerActions, std::to_string(record.totalPlayerActions)}};
    // No value leaves the parameter out, while `false` still sends it as a flag.
    if (canShowAd) parameters.push_back({WithInterstitialAfter, GetFlagString(*canShowAd)});
    parameters.push_back({TotalLevelAttempts, std::to_string(record.totalLevelAttempts)});
    parameters.push_back({TotalMinimalActions, std::to_string(level.totalMinActions)});
    return PuzzleParameters(level.levelsCount, parameters);
}

// Sends the plain event on each call, then raises the chosen counter and compares it with the
// milestones. With milestones 5 and 10, a stored 4 becomes 5 and also sends the prefix followed by
// "5"; the next call makes it 6 and sends no second event.
void GameplayAnalyticsSender::CountCompletion(int GeneralAnalytics::* counter, const std::string& eventName,
                                              const std::vector<int>& milestones,
                                              const std::string& milestonePrefix) const {
    SendToAttributionAndEvents(eventName);
    GenericData data = userProfile_->GetGenericData();
    const int count = ++(data.generalAnalyticData.*counter);
    // `data` is a local copy, so without this the count would never advance and a milestone could
    // not be reached.
    userProfile_->SetGenericData(data);
    // Needs an exact match. A milestone that is listed twice still sends one event.
    if (std::ranges::count(milestones, count) > 0) SendToAttributionAndEvents(milestonePrefix + std::to_string(count));
}

void GameplayAnalyticsSender::SendToAttributionAndEvents(const std::string& eventName) const {
    appsFlyerAnalytics_->SendEvent(eventName);
    firebaseAnalytics_->LogEvent(eventName);
}

}  // namespace quillon

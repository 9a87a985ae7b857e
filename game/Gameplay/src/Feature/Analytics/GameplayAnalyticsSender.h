/*
 * Declares the gameplay sender, which joins three analytics services to the models that supply its
 * numbers. An owner calls `Initialize` for a level, sends events as play goes on, and calls
 * `Dispose` to stop watching the game state. The ids and the difficulty are kept between calls,
 * while progress is fetched when an event needs it.
 */
#pragma once

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/FirebaseAnalyticsModule/src/Infrastructure/IFirebaseAnalyticsAdapter.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Analytics/IGameplayAnalyticSender.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AppsFlyerSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

// Holds one puzzle and one level at a time; a new `Initialize` replaces both, along with the state
// listener.
class GameplayAnalyticsSender final : public IGameplayAnalyticSender {
public:
    GameplayAnalyticsSender(std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics,
                            std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics,
                            std::shared_ptr<AppsFlyerSettings> appsFlyerSettings, std::shared_ptr<IAnalytics> analytics,
                            std::shared_ptr<IUserProfile> userProfile,
                            std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher,
                            std::shared_ptr<PuzzleCollection> puzzleCollection,
                            std::shared_ptr<LevelCollection> levelCollection,
                            std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IDailyModel> dailyModel)
        : appsFlyerAnalytics_(std::move(appsFlyerAnalytics)),
          firebaseAnalytics_(std::move(firebaseAnalytics)),
          appsFlyerSettings_(std::move(appsFlyerSettings)),
          analytics_(std::move(analytics)),
          userProfile_(std::move(userProfile)),
          actionsDispatcher_(std::move(actionsDispatcher)),
          puzzleCollection_(std::move(puzzleCollection)),
          levelCollection_(std::move(levelCollection)),
          gameStateModel_(std::move(gameStateModel)),
          dailyModel_(std::move(dailyModel)) {}

    // Both ids are taken by value and moved into the members, so the caller's strings need not
    // outlive the call.
    void Initialize(std::string puzzleId, std::string levelId) override;
    void SendLevelCompletedEvent(const LevelReport& level, bool canShowAd) override;
    // Has lasting effects beyond the event: each call raises the stored count of completed
    // puzzles, so it belongs once at the end of a puzzle.
    void SendPuzzleCompleteAnalytics(const PuzzleProgress& puzzleProgress, int levelsCount) override;
    // Likewise raises the stored count of completed levels, once per call.
    void SendAnalyticsLevelComplete() override;
    void SendPuzzleStartedEvent(int levelNumber, int levelsCount, bool canShowAd) override;
    void SendPuzzleContinuedEvent(const LevelReport& level) override;
    void SendPuzzlePausedEvent(const LevelReport& level) override;
    // Ends only the state listener. The ids and services remain.
    void Dispose() override { watchingState_.Reset(); }

private:
    /// The parameters that every event begins with, followed by `rest`.
    RecordFields PuzzleParameters(RecordValue levelsCount, const RecordFields& rest) const;
    // `canShowAd` is given for a completed level; continue and pause events go without it.
    RecordFields LevelParameters(const LevelReport& level, std::optional<bool> canShowAd = {}) const;
    // `counter` picks the field of `GeneralAnalytics` to raise, which lets levels and puzzles
    // share one routine. It is const because the change lands in the profile, not in this object.
    void CountCompletion(int GeneralAnalytics::* counter, const std::string& eventName,
                         const std::vector<int>& milestones, const std::string& milestonePrefix) const;
    void SendToAttributionAndEvents(const std::string& eventName) const;

    std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics_;
    std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics_;
    std::shared_ptr<AppsFlyerSettings> appsFlyerSettings_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IUserProfile> userProfile_;
    // Shared with the code that counts moves, so the time reported is that of the running attempt.
    std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher_;
    std::shared_ptr<PuzzleCollection> puzzleCollection_;
    std::shared_ptr<LevelCollection> levelCollection_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<IDailyModel> dailyModel_;
    std::string puzzleId_;
    std::string levelId_;
    // Looked up once in `Initialize`, and 0 until then.
    int difficulty_ = 0;
    // The listener captures `this`, so it must not outlive the sender.
    Subscription watchingState_;
};

}  // namespace quillon

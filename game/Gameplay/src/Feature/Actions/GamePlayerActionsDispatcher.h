#pragma once

#include <map>
#include <memory>

#include "game/Gameplay/src/Feature/Actions/TimeCounter.h"
#include "game/Gameplay/src/Infrastructure/Model/MoveData.h"

namespace quillon {

struct GameStateModel;
class IAppLifecycleEventsProvider;
class IClock;
class IColorModel;
class IUserProfile;
class LevelCollection;

/// Counts attempts, moves and play time, for the level and for each colour, and keeps the level's in the profile.
class GamePlayerActionsDispatcher {
public:
    GamePlayerActionsDispatcher(std::shared_ptr<LevelCollection> levelCollection,
                                std::shared_ptr<GameStateModel> gameStateModel,
                                std::shared_ptr<IUserProfile> userProfile,
                                std::shared_ptr<IAppLifecycleEventsProvider> eventsProvider,
                                std::shared_ptr<IColorModel> colorModel, std::shared_ptr<IClock> clock);

    /// Counts an attempt. Without `saveToProfile`, attempts and moves are counted only here.
    void Initialize(std::shared_ptr<TimeCounter> timeCounter, bool saveToProfile);
    /// Ends the level, and stops the counter that `Initialize` was given.
    void Dispose();

    /// During play, a move counts when it puts a piece onto the field or onto another place there.
    void TryToIncrementMoveCounter(const MoveData& movedData);

    /// This one included.
    int TotalLevelEntries() const { return totalLevelEntries_; }
    /// With those of earlier attempts, as `TotalPlaytime` is.
    int TotalPlayerActions() const { return totalPlayerActions_; }
    /// In seconds.
    float TotalPlaytime() const;
    /// In this attempt, while that colour was selected. Both throw for a colour that the level lacks.
    int GetActionsOfColor(int colorIndex) const { return colorActions_.at(colorIndex).actions; }
    float GetPlaytimeOfColor(int colorIndex) const {
        return static_cast<float>(colorActions_.at(colorIndex).playtime.CurrentTime());
    }

    // These write to the profile, and do nothing while the level is being set up.
    void UpdatePuzzleLevelPlaytime();
    void UpdatePuzzleCompleteTime();

private:
    struct ColorActions {
        int actions = 0;
        TimeCounter playtime{std::chrono::milliseconds(100), false};
    };

    template <class Change>
    void ChangePuzzleProgress(Change change);
    template <class Change>
    void ChangeLevelProgress(Change change);

    bool HasBegun() const;
    void IncrementAndSaveTotalAttempts();
    void IncrementAndSaveTotalActionsInProfile();
    void OnAppFocusChanged(bool hasFocus);
    void OnColorChanged(int colorIndex);

    std::shared_ptr<LevelCollection> levelCollection_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IAppLifecycleEventsProvider> eventsProvider_;
    std::shared_ptr<IColorModel> colorModel_;
    std::shared_ptr<IClock> clock_;

    std::map<int, ColorActions> colorActions_;
    int totalLevelEntries_ = 0;
    int totalPlayerActions_ = 0;
    bool saveToProfile_ = false;
    float startPlaytime_ = 0;
    std::shared_ptr<TimeCounter> timeCounter_;
    Subscriptions subscriptions_;
};

}  // namespace quillon

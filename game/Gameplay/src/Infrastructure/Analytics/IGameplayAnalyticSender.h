#pragma once

#include <string>

namespace quillon {

struct PuzzleProgress;

/// What the events of a level that is under way say of it.
struct LevelReport {
    int levelNumber = 0;
    int usedHintCount = 0;
    int totalMinActions = 0;
    /// Of its puzzle.
    int levelsCount = 0;
};

/// Reports ordinary levels and their puzzles, and counts the finished ones in the profile.
class IGameplayAnalyticSender {
public:
    virtual ~IGameplayAnalyticSender() = default;

    /// Everything up to `Dispose` is about this level.
    virtual void Initialize(std::string puzzleId, std::string levelId) = 0;
    virtual void SendLevelCompletedEvent(const LevelReport& level, bool canShowAd) = 0;
    /// Counts a puzzle too, and sends its milestone.
    virtual void SendPuzzleCompleteAnalytics(const PuzzleProgress& puzzleProgress, int levelsCount) = 0;
    /// Counts a level, and sends its milestone.
    virtual void SendAnalyticsLevelComplete() = 0;
    virtual void SendPuzzleStartedEvent(int levelNumber, int levelsCount, bool canShowAd) = 0;
    virtual void SendPuzzleContinuedEvent(const LevelReport& level) = 0;
    virtual void SendPuzzlePausedEvent(const LevelReport& level) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quillon

#pragma once

#include "game/UserProfile/src/Infrastructure/Profile/GenericPuzzlesProgression.h"

namespace quillon {

/// Keeps a level's board in its record in the profile. The record's attempts, moves and play time are left alone.
class ILevelProgressSaver {
public:
    virtual ~ILevelProgressSaver() = default;

    /// `fastComplete` is whether the level then counts as complete.
    virtual void UpdateProgressAndSave(const std::string& puzzleId, const std::string& levelId,
                                       const LevelFieldProgression& updatedLevelProgress, bool fastComplete) = 0;
    /// The same within a section, which the caller writes.
    virtual void UpdateProgress(GenericPuzzlesProgression& progression, const std::string& puzzleId,
                                const std::string& levelId, const LevelFieldProgression& updatedLevelProgress,
                                bool fastComplete) const = 0;
    /// Marks the level complete within a section, and drops its pieces.
    virtual void RemoveLevelFromProgress(GenericPuzzlesProgression& progression, const std::string& puzzleId,
                                         const std::string& levelId, int totalCount) const = 0;
    /// A level without a record has no grid.
    virtual LevelFieldProgression Load(const std::string& puzzleId, const std::string& levelId) const = 0;
};

}  // namespace quillon

/*
 * Declares the progress saver that works on the user profile.
 */
#pragma once

#include "game/Gameplay/src/Feature/Progress/ILevelProgressSaver.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

// Holds no progress of its own: each call starts from the profile or from the section it is given.
class LocalLevelProgressSaver final : public ILevelProgressSaver {
public:
    explicit LocalLevelProgressSaver(std::shared_ptr<IUserProfile> userProfile)
        : userProfile_(std::move(userProfile)) {}

    void UpdateProgressAndSave(const std::string& puzzleId, const std::string& levelId,
                               const LevelFieldProgression& updatedLevelProgress, bool fastComplete) override;
    // Changes only the section passed in. A caller can thus make several changes and store them in
    // one go.
    void UpdateProgress(GenericPuzzlesProgression& progression, const std::string& puzzleId, const std::string& levelId,
                        const LevelFieldProgression& updatedLevelProgress, bool fastComplete) const override;
    void RemoveLevelFromProgress(GenericPuzzlesProgression& progression, const std::string& puzzleId,
                                 const std::string& levelId, int totalCount) const override;
    LevelFieldProgression Load(const std::string& puzzleId, const std::string& levelId) const override;

private:
    // Shared with other users of the profile, so their changes are seen at the next read.
    std::shared_ptr<IUserProfile> userProfile_;
};

}  // namespace quillon

#pragma once

#include "game/UserProfile/src/Infrastructure/Profile/PuzzleProgress.h"

namespace quillon {

struct RewardsInfo {
    int passedChapterId = 0;

    bool operator==(const RewardsInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardsInfo, (), (passedChapterId))

/// The profile's section for the journey and for every puzzle that the player has.
struct GenericPuzzlesProgression {
    static constexpr auto SectionName = "GenericPuzzlesProgression";

    int previousLevel = 0;  ///< the level order of the checkpoint before the current one
    int currentLevel = 0;   ///< that of the current checkpoint; 0 until the journey begins
    RewardsInfo receivedRewardsInfo;
    SharedList<PuzzleProgress> puzzlesProgresses;

    static GenericPuzzlesProgression Default() { return {}; }
    bool operator==(const GenericPuzzlesProgression&) const = default;
};
BOOST_DESCRIBE_STRUCT(GenericPuzzlesProgression, (),
                      (previousLevel, currentLevel, receivedRewardsInfo, puzzlesProgresses))

}  // namespace quillon

#pragma once

#include "game/UserProfile/src/Infrastructure/Profile/PuzzleProgress.h"

namespace quillon {

struct RewardsInfo {
    int passedChapterId = 0;
    /// The level orders of the checkpoints whose gift of hints could not be given when they were reached, as the disk
    /// refused it: the journey has moved past them, and they are given once the disk takes them. Oldest first; empty
    /// in saves from before it was kept.
    SharedList<int> owedGifts;

    bool operator==(const RewardsInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardsInfo, (), (passedChapterId, owedGifts))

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

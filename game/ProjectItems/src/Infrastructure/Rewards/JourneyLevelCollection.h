#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelData.h"

namespace quillon {

class JourneyLevelCollection : public ConfigurationCollection<JourneyLevelCollection, JourneyLevelData> {
public:
    std::string ConfigName() const override { return "JourneyLevelsCollection"; }

    /// The checkpoints, from the first to the last.
    const std::vector<Row>& JourneyLevels() const { return Items; }
};

}  // namespace quillon

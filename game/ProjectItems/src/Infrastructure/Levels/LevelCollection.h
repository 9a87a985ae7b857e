/*
 * Makes level rows available as a configuration collection; the base does the work and this class
 * supplies the name.
 */
#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"

namespace quillon {

/// The levels of all puzzles.
class LevelCollection : public ConfigurationCollection<LevelCollection, LevelData> {
public:
    std::string ConfigName() const override { return "LevelCollection"; }
};

}  // namespace quillon

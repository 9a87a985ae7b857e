#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/IPreferences.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"

namespace quillon {

/// Shuffles a level's colours or pieces once and keeps that order on the device. An order that no longer fits the
/// level is made anew.
class Shuffler {
public:
    static constexpr auto ShuffleKey = "Shuffle_";
    static constexpr auto ColorKey = "Color_";
    static constexpr auto PoliesKey = "Polies_";

    Shuffler(std::shared_ptr<IPreferences> preferences, std::shared_ptr<Random> random)
        : preferences_(std::move(preferences)), random_(std::move(random)) {}

    std::vector<std::string> ShuffleColors(std::vector<std::string> originColors, const std::string& levelId) const;
    std::vector<ShapeData> ShuffleShapes(std::vector<ShapeData> shapes, const std::string& levelId) const;

private:
    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<Random> random_;
};

}  // namespace quillon

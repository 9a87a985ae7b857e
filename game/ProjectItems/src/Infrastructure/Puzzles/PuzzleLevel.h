#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/Configurations/src/Infrastructure/Rows/ConfiguredItem.h"
#include "game/Configurations/src/Infrastructure/Rows/ConfiguredItemWithAddressableResource.h"

namespace quillon {

/// What the catalogue says of a puzzle.
struct PuzzleRow : ConfiguredItem<PuzzleRow> {
    DlcResourceLink pixelImageRes;
    DlcResourceLink finalImageRes;
    int difficulty = 0;
    int levelsCount = 0;
    /// In play order.
    std::vector<std::string> levellsIDs;
    /// The rewarded videos to watch before the puzzle opens.
    int requireRewardedADS = 0;
    std::string openDate;
    std::string newLabelDateEnd;
    std::string minVersion;
    std::vector<std::string> tags;
    /// In the lobby's random order; a puzzle with none is never offered.
    int weight = 0;
    /// Of the grid that cuts the pixel picture into levels.
    int columnCount = 0;
    /// The width and height of a level's piece of the pixel picture, and the x and y of the first, in pixels.
    std::vector<int> size;
    std::vector<int> offset;
    /// Tiles show the whole picture, not a crop.
    bool isFull = false;
    bool active = false;
    /// The level numbers, from 1, that earn experience, and how much each earns.
    std::vector<int> levelNumbersReward;
    std::vector<int> xPReward;
};
BOOST_DESCRIBE_STRUCT(PuzzleRow, (IdentifiedItem),
                      (pixelImageRes, finalImageRes, difficulty, levelsCount, levellsIDs, requireRewardedADS, openDate,
                       newLabelDateEnd, minVersion, tags, weight, columnCount, size, offset, isFull, active,
                       levelNumbersReward, xPReward))

/// A puzzle of the catalogue, with the way to its two pictures.
class PuzzleLevel : public PuzzleRow, public ConfiguredItemWithAddressableResource {
public:
    void FillFrom(PuzzleRow parsed);

    Task<std::optional<Sprite>> GetPixelatedSpriteResource();
    Task<std::optional<Sprite>> GetFinalSpriteResource();

    /// All three are false for a picture that nobody has asked for.
    static bool IsSpriteLoadFailed(const DlcResourceLink& resourceLink);
    static bool IsSpriteLoadComplete(const DlcResourceLink& resourceLink);
    static bool IsSpriteLoading(const DlcResourceLink& resourceLink);

private:
    const std::string& RowId() const override { return id; }
    std::map<std::string_view, const DlcResourceLink*> LinksByField() const override;
};

}  // namespace quillon

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillon {

/// What a player who has read the built site knows: every level's cells and the places of its pieces, and how many
/// days the calendar's week has. It knows nothing of the game's models. Link `test_screen`.
class SiteSolutions {
public:
    using Cell = std::pair<int, int>;  // Column and row, from the top left.

    struct Piece {
        /// From 1, as the level's colours are numbered on the site.
        int color;
        std::string shape;
        /// The shape's header cell.
        Cell place;
    };

    struct Level {
        std::string id;
        /// The colours, by their number less one, as "#rrggbb".
        std::vector<std::string> palette;
        /// Each cell's colour number, in reading order.
        std::vector<int> colors;
        std::vector<Piece> pieces;

        int ColorAt(Cell cell) const { return colors.at(static_cast<std::size_t>(cell.second * Side + cell.first)); }
    };

    static constexpr int Side = 12;

    /// `site` is the folder that a content host serves.
    explicit SiteSolutions(const std::filesystem::path& site);

    const std::vector<Level>& Levels() const { return levels_; }
    int WeekLength() const { return weekLength_; }

    /// The level whose cells show these numbers, under whatever numbering of its colours the board uses. Throws
    /// unless exactly one level fits.
    const Level& Match(const std::map<Cell, std::string>& numbers) const;

private:
    std::vector<Level> levels_;
    int weekLength_ = 0;
};

}  // namespace quillon

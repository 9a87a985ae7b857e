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

        int ColorAt(Cell cell) const {
            return colors.at((static_cast<std::size_t>(cell.second) * Side) + static_cast<std::size_t>(cell.first));
        }
    };

    /// What a board shows of its level, half done or not.
    struct Board {
        /// The number on each free cell.
        std::map<Cell, std::string> numbers;
        /// The colour of each piece on the field, as "#rrggbb", and the cell under its header.
        std::vector<std::pair<std::string, Cell>> placed;
        /// The shape of each piece in the tray, and its colour as "#rrggbb".
        std::vector<std::pair<std::string, std::string>> tray;
    };

    /// What a checkpoint of the journey, or a day of the calendar's week, hands out.
    struct Reward {
        int hints = 0;
        /// The sprite of each puzzle's pixel picture, as the new-puzzle popup shows it.
        std::vector<std::string> puzzles;
    };

    static constexpr int Side = 12;

    /// `site` is the folder that a content host serves.
    explicit SiteSolutions(const std::filesystem::path& site);

    const std::vector<Level>& Levels() const { return levels_; }
    /// From the first checkpoint, which a new player stands on.
    const std::vector<Reward>& Journey() const { return journey_; }
    const std::vector<Reward>& Week() const { return week_; }
    int WeekLength() const { return static_cast<int>(week_.size()); }

    /// The level whose cells show these numbers, under whatever numbering of its colours the board uses, and whose
    /// pieces lie where the board shows them and are left for its tray. Throws unless exactly one level fits.
    const Level& Match(const Board& board) const;

private:
    std::vector<Level> levels_;
    std::vector<Reward> journey_;
    std::vector<Reward> week_;
};

}  // namespace quillon

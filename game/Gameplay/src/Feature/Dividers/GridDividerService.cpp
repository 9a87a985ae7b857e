/*
 * Draws lines between the pieces' places of the selected colour. The first selection of a colour
 * collects its boundaries, shuffles the inner ones, and spawns lines and then corners, which are
 * derived from the lines. The result is kept per colour, so later selections just switch images on
 * and off. Boundaries are keyed by the sum of the two cells' positions, which the query for
 * dividers uses too.
 */
#include "game/Gameplay/src/Feature/Dividers/GridDividerService.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/ui/graphics/Graphic.h"
#include "game/GameCommon/src/Infrastructure/Extensions/ListExtensions.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

namespace {

/// Left, up, down, right.
const std::array<Vec2Int, 4> Directions{{{-1, 0}, {0, 1}, {0, -1}, {1, 0}}};

// The sum is the same from either side. Cells (2, -3) and (3, -3) give (5, -6), where an odd x
// means an upright line; (2, -3) and (2, -4) give (4, -7), a level one.
DividerKey KeyBetween(Vec2Int first, Vec2Int second) {
    return {first.x + second.x, first.y + second.y};
}

GridCellPositionData PositionOf(const IGridCell& cell) {
    return {cell.CellPosition(), cell.Rect().AnchoredPosition()};
}

}  // namespace

GridDividerService::GridDividerService(std::shared_ptr<GameTableModel> gameTableModel,
                                       std::shared_ptr<GameStateModel> gameStateModel,
                                       std::shared_ptr<GameSettings> gameSettings, std::shared_ptr<Random> random)
    : gameTableModel_(std::move(gameTableModel)),
      gameStateModel_(std::move(gameStateModel)),
      gameSettings_(std::move(gameSettings)),
      random_(std::move(random)) {}

void GridDividerService::Initialize(Handle<IDividersView> dividersView) {
    // Starting again must not leave double subscriptions or an earlier level's lines in the map.
    Dispose();
    view_ = std::move(dividersView);
    share_ = static_cast<float>(std::clamp(gameSettings_->gameplayDividersShare, 0, 100));

    // View and share are set by now, as the listener uses both.
    subscriptions_ += gameStateModel_->ColorIndex.AddListener([this](int colorIndex) { OnColorChanged(colorIndex); });
    subscriptions_ += gameStateModel_->State.AddListener(
        [this](GameState state) {
            // No colour is stored under 0, so this hides all lines.
            if (state == GameState::Win) ShowOnly(0);
        },
        false);
}

void GridDividerService::Dispose() {
    subscriptions_.Clear();
    colors_.clear();
}

bool GridDividerService::HasAnyDividerBetweenGridCells(const GridCells& familyGridCells, int originColorIndex) const {
    // A colour that has not been selected yet has no lines, so the answer is false.
    const auto data = colors_.find(originColorIndex);
    if (data == colors_.end()) return false;

    for (const auto& first : familyGridCells) {
        for (const auto& second : familyGridCells) {
            const Vec2Int step = glm::abs(first->CellPosition() - second->CellPosition());
            // The distances add up to 1 just for cells that share an edge; diagonal ones give 2.
            if (step.x + step.y == 1 &&
                data->second.dividers.contains(KeyBetween(first->CellPosition(), second->CellPosition())))
                return true;
        }
    }
    return false;
}

void GridDividerService::OnColorChanged(int colorIndex) {
    if (colorIndex == 0) return;
    // A colour that has its lines keeps them; drawing lots again would change the field when the
    // player comes back to it.
    if (share_ > 0 && !colors_.contains(colorIndex)) {
        DividerData& data = colors_[colorIndex] = FindPairs(colorIndex);
        // `SpawnLines` takes pairs from the front, so the shuffle is what makes the choice random.
        ListExtensions::Shuffle(data.connectedCells, *random_);
        SpawnLines(data);
        SpawnCorners(data);
    }
    ShowOnly(colorIndex);
}

void GridDividerService::ShowOnly(int colorIndex) const {
    for (const auto& [color, data] : colors_) {
        for (const auto* images : {&data.dividers, &data.corners}) {
            for (const auto& [key, image] : *images) {
                if (image) image->SetEnabled(color == colorIndex);
            }
        }
    }
}

// Looks in four directions from each cell of the colour and sorts the boundaries into inner ones,
// between two pieces of this colour, and borders, toward another colour or no cell.
DividerData GridDividerService::FindPairs(int colorIndex) const {
    const float length = view_->DividerSize().x;
    DividerData data;
    std::set<DividerKey> listed;
    for (const auto& [header, familyCells] : gameTableModel_->GetHeadersByColor(colorIndex)) {
        for (const auto& cell : familyCells) {
            const GridCellPositionData here = PositionOf(*cell);
            for (const Vec2Int& direction : Directions) {
                const Vec2Int there = here.cellIndex + direction;
                const auto neighbour = CellAt(gameTableModel_->GetGridCells(), there);
                // Cells of the same piece have no line between them.
                if (std::ranges::find(familyCells, neighbour) != familyCells.end()) continue;
                // An inner boundary is met from both its cells; the first visit lists it.
                if (!listed.insert(KeyBetween(here.cellIndex, there)).second) continue;

                if (neighbour && neighbour->ColorIndex() == colorIndex) {
                    data.connectedCells.push_back({here, PositionOf(*neighbour)});
                } else {
                    // There may be no cell to ask for a position, so it is worked out from the
                    // cell size: with 40, the right neighbour of (100, -50) is at (140, -50), and
                    // the line falls halfway, at x 120.
                    data.borderConnectedCells.push_back(
                        {here, {there, here.anchoredPosition + Vec2(direction) * length}});
                }
            }
        }
    }
    return data;
}

void GridDividerService::SpawnLines(DividerData& data) const {
    // Borders get their lines whatever the share is.
    for (const auto& pair : data.borderConnectedCells) SpawnLine(pair, data);

    // The tenth of a percent keeps rounding from dropping the last line.
    float sum = 0;
    for (const auto& pair : data.connectedCells) {
        // Each pair counts for an equal part of 100. Of four pairs, a share of 50 admits those at
        // 25 and 50 and stops at 75; a share of 40 admits just one.
        sum += 100 / static_cast<float>(data.connectedCells.size());
        if (sum - share_ > 0.1F) break;
        SpawnLine(pair, data);
    }
}

void GridDividerService::SpawnLine(const ConnectedGridCells& pair, DividerData& data) const {
    const auto& [first, second] = pair;
    const Vec2 size = view_->DividerSize();
    const auto line = view_->Spawn();
    line->GetNode().SetAnchoredPosition((first.anchoredPosition + second.anchoredPosition) / 2.0F);
    // Cells in the same column lie one above the other, so the line between them is level.
    line->GetNode().SetSizeDelta(first.cellIndex.x == second.cellIndex.x ? size : Vec2(size.y, size.x));
    data.dividers[KeyBetween(first.cellIndex, second.cellIndex)] = line;
}

// Puts a square where a level and an upright line meet, to close the joint. The lines must all be
// there first.
void GridDividerService::SpawnCorners(DividerData& data) const {
    for (const auto& [key, level] : data.dividers) {
        const auto [x, y] = key;
        // Compared with 0 rather than 1, because the left edge of column 0 has x -1, and -1 % 2 is
        // -1.
        if (x % 2 != 0) continue;  // An upright line, which the level ones find.

        // The level line (4, -7) ends at (3, -7) and (5, -7). An upright line touching the latter
        // has the key (5, -8) or (5, -6).
        for (const int end : {x - 1, x + 1}) {
            auto upright = data.dividers.find({end, y - 1});
            if (upright == data.dividers.end()) upright = data.dividers.find({end, y + 1});
            // Two level lines in a row share an end, which must not get a second square.
            if (upright == data.dividers.end() || data.corners.contains({end, y})) continue;

            const auto corner = data.corners[{end, y}] = view_->SpawnCorner();
            corner->GetNode().SetSizeDelta(Vec2(view_->DividerSize().y));
            corner->GetNode().SetAnchoredPosition(
                {upright->second->GetNode().AnchoredPosition().x, level->GetNode().AnchoredPosition().y});
        }
    }
}

}  // namespace quillon

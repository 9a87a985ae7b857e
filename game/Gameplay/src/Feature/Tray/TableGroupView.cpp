/*
 * Keeps one heap's pieces and seats them in the slots of their colour. Pieces of different colours
 * may share a hold position, as each colour has its own slot array. Within a colour, slot 0 goes
 * to a piece with the most cells, and the others land at random.
 */
#include "game/Gameplay/src/Feature/Tray/TableGroupView.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

bool TableGroupView::Contains(const Handle<IPolyHolder>& poly) const {
    return std::ranges::find(polies_, poly) != polies_.end();
}

void TableGroupView::Add(const Handle<IPolyHolder>& poly, Random& random) {
    if (Contains(poly)) return;
    polies_.push_back(poly);
    FindPositionForPoly(poly, random);
}

void TableGroupView::ResetColorGroup(int colorIndex) {
    colorSlots_[colorIndex] = {};
    // Forgotten here as well as in the slots, or `Add` would take the pieces for known and give
    // them no slot.
    std::erase_if(polies_, [&](const auto& poly) { return poly->Model().colorIndex == colorIndex; });
}

void TableGroupView::Destroy() {
    polies_.clear();
    GetNode().Destroy();
}

void TableGroupView::FindPositionForPoly(const Handle<IPolyHolder>& poly, Random& random) {
    auto& slots = colorSlots_[poly->Model().colorIndex];
    const auto seat = [&](const Handle<IPolyHolder>& seated, std::size_t slot) {
        slots.at(slot) = seated;
        seated->SetOriginPositionParent(*parts_.holdPositions.at(slot));
    };

    std::vector<std::size_t> free;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots.at(slot)) free.push_back(slot);
    }
    if (free.empty()) return TagLogger::LogError(LogTag::Gameplay, "Error, can't find empty position for polyomino!");
    if (free.size() == slots.size()) return seat(poly, 0);

    const std::size_t drawn = free[random.Range(0, static_cast<int>(free.size()))];
    // A larger piece takes the first slot held by a smaller one, which moves to the drawn slot.
    // With 4 cells in slot 0 and slot 3 drawn, a piece of 5 gets slot 0 and the 4 goes to slot 3.
    // Equal sizes stay put.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const auto other = slots.at(slot);
        if (!other || SortComparison(*poly, *other) >= 0) continue;
        seat(other, drawn);
        return seat(poly, slot);
    }
    seat(poly, drawn);
}

}  // namespace quillon

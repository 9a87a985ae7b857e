#pragma once

#include <array>
#include <map>

#include "engine/scene/Node.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyHolder.h"

namespace quillon {

class Random;

/// One heap of the tray, with its own slots for each colour.
class TableGroupView final : public Component {
public:
    static constexpr int MaxInGroupCount = 5;

    struct Parts {
        /// Each rests on its anchor, from which a crowded tray moves it aside.
        std::array<Handle<Node>, MaxInGroupCount> holdPositions;
    };

    explicit TableGroupView(Parts parts) : parts_(std::move(parts)) {}

    /// Below zero when the first has more cells, and so comes first.
    static int SortComparison(IPolyHolder& first, IPolyHolder& second) {
        return second.Model().cellsCount - first.Model().cellsCount;
    }

    /// Of all colours.
    int Count() const { return static_cast<int>(polies_.size()); }
    bool Contains(const Handle<IPolyHolder>& poly) const;
    void SetActive(bool active) const { GetNode().SetActive(active); }

    /// Gives the piece a slot; with none left, logs an error.
    void Add(const Handle<IPolyHolder>& poly, Random& random);
    void ResetColorGroup(int colorIndex);
    void Destroy();

private:
    void FindPositionForPoly(const Handle<IPolyHolder>& poly, Random& random);

    Parts parts_;
    Polies polies_;
    std::map<int, std::array<Handle<IPolyHolder>, MaxInGroupCount>> colorSlots_;
};

}  // namespace quillon

#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyHolder.h"

namespace quillon {

class GridLayout;
class PolyominoHolderView;
class TableGroupView;

/// The tray.
class TableView final : public BaseView {
public:
    /// With less, two rows of the largest pieces would not fit.
    static constexpr float LeastHeight = 476;

    struct Parts {
        Template<PolyominoHolderView> holderPrefab;
        Template<TableGroupView> groupPrefab;
        Handle<GridLayout> grid;
        /// The parent of the groups and the pieces. A piece that is let go wholly within it stays in the tray.
        Handle<Node> content;
        /// For one group on show, for two, and so on.
        std::vector<Vec2> spacingArray;
    };

    explicit TableView(Parts parts) : parts_(std::move(parts)) {}

    const Template<PolyominoHolderView>& HolderPrefab() const { return parts_.holderPrefab; }
    const Template<TableGroupView>& GroupPrefab() const { return parts_.groupPrefab; }
    Node& Content() const { return *parts_.content; }
    Node& Rect() const { return GetNode(); }

    /// Sets `groupCount` groups out in `count` rows.
    void AdjustGrid(int count, int groupCount) const;
    /// Puts the slots of one colour's pieces in place. Where pieces share a group, their slots move apart so that each
    /// piece can be seen; the earlier ones move least.
    void ArrangeSlots(const Polies& polies) const;

private:
    void Awake() override;

    Parts parts_;
    Vec2 defaultSpacing_{};
};

/// Makes the tray of `root`, which keeps its placement.
Handle<TableView> BuildTable(Node& root);

}  // namespace quillon

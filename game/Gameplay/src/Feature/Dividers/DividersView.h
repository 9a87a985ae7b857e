/*
 * Spawns lines and corners as children of its own node, so that moving this node to the front
 * brings them all along. Where they lie and how long they live in view is left to the caller.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/Gameplay/src/Infrastructure/Board/IDividersView.h"

namespace quillon {

class DividersView final : public Component, public IDividersView {
public:
    struct Parts {
        // Length, then thickness, as for a level line; an upright one swaps them.
        Vec2 dividerSize{};
        Template<Graphic> dividerPrefab;
        Template<Graphic> dividerCornerPrefab;
    };

    explicit DividersView(Parts parts) : parts_(std::move(parts)) {}

    Vec2 DividerSize() const override { return parts_.dividerSize; }
    Handle<Graphic> Spawn() override { return parts_.dividerPrefab.Instantiate(GetNode()); }
    Handle<Graphic> SpawnCorner() override { return parts_.dividerCornerPrefab.Instantiate(GetNode()); }
    void SetAsLastSibling() override { GetNode().SetAsLastSibling(); }

private:
    Parts parts_;
};

/// `root` must cover the cells' parent.
Handle<DividersView> BuildDividers(Node& root, float cellSize);

}  // namespace quillon

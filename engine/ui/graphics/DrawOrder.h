#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/ui/graphics/DrawScope.h"
#include "engine/ui/graphics/Graphic.h"

namespace quillon {

/// The scene flattened into drawing order, back to front: by sort order, then parents before their children.
/// Inactive nodes and disabled canvases are left out. The tree is walked again only when its structure has changed.
class DrawOrder final : public Component {
public:
    struct NodeEntry {
        Node* node;
        const DrawScope* scope;
    };
    struct GraphicEntry {
        Graphic* graphic;
        const DrawScope* scope;
        /// False for the graphic of a mask that does not show it. It can still be hit.
        bool seen;
    };

    /// Up to date now. Its pointers hold until the scene next changes, so call no game code while walking it.
    static const DrawOrder& Of(Scene& scene);

    std::span<const NodeEntry> Nodes() const { return nodes_; }
    /// Those that run, transparent ones too.
    std::span<const GraphicEntry> Graphics() const { return graphics_; }

private:
    /// A scope is its parent's, changed by one component.
    struct Link {
        const DrawScope* parent;
        const DrawModifier* modifier;
        DrawScope scope;
    };

    void Rebuild();
    void Collect(Node& node, const DrawScope* scope);
    const DrawScope* Extend(const DrawScope* scope, const DrawModifier& modifier);

    std::uint64_t version_ = 0;
    DrawScope rootScope_;
    std::deque<Link> links_;
    std::vector<NodeEntry> nodes_;
    std::vector<GraphicEntry> graphics_;
};

}  // namespace quillon

#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"

namespace quillon {

enum class ColorNodeState { NotInit = 0, Empty = 1, Filled = 2, Current = 3 };
enum class ColorNodePosition { First = 0, Middle = 1, Last = 2 };

/// A colour's stop on the slider. Its plate lies apart from it, behind all stops and bars, and follows it.
class ColorNodeView final : public Component {
public:
    /// A plate with a neck toward the bar on its right, or toward both.
    struct Plate {
        Sprite sprite;
        Handle<Graphic> shadow;
    };

    struct Parts {
        Handle<LayoutElement> element;
        Handle<Image> main;
        /// On the node that holds `main` and the shadows.
        Handle<LayoutElement> mainElement;
        Handle<Graphic> colorImage;
        Handle<Graphic> ringImage;
        Handle<Node> filledImage;
        Handle<Node> tickImage;
        Plate bigRight, bigAll, smallRight, smallAll;
        Vec2 idleSize{62};
        Vec2 chosenSize{92};
    };

    explicit ColorNodeView(Parts parts) : parts_(std::move(parts)) {}

    ColorNodeState CurrentNodeState() const { return currentNodeState_; }

    void SetColor(Color color) const { parts_.colorImage->SetColor(color); }
    void SetState(ColorNodeState state, ColorNodePosition position);
    void SetBackgroundParent(Node& backgroundParent) const;
    void UpdateBackgroundSize() const;

private:
    void SetSprite(bool big, ColorNodePosition position) const;

    Parts parts_;
    ColorNodeState currentNodeState_ = ColorNodeState::NotInit;
};

}  // namespace quillon

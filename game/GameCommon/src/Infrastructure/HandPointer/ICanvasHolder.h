#pragma once

namespace quillon {

class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class Node;

/// A view with a canvas of its own, so that it can be lifted above its neighbours and faded.
class ICanvasHolder {
public:
    virtual ~ICanvasHolder() = default;

    virtual Canvas& GetCanvas() const = 0;
    virtual CanvasGroup& GetCanvasGroup() const = 0;
    /// The view's own node.
    virtual Node& Transform() const = 0;
};

/// One whose input can be switched off too.
class IRaycastableCanvasHolder : public ICanvasHolder {
public:
    virtual GraphicRaycaster& GetGraphicRaycaster() const = 0;
};

}  // namespace quillon

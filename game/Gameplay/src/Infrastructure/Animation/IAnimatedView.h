#pragma once

namespace quillon {

class CanvasGroup;
class Node;

/// A view that scales and fades as its screen comes and goes.
class IAnimatedView {
public:
    virtual ~IAnimatedView() = default;

    virtual Node& AnimatedTransform() const = 0;
    virtual CanvasGroup& AnimatedCanvasGroup() const = 0;
};

}  // namespace quillon

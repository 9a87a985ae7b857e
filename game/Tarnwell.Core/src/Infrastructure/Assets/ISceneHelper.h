#pragma once

namespace quillon {

class Node;

class ISceneHelper {
public:
    virtual ~ISceneHelper() = default;

    /// The parent of whatever is to go with the current scene.
    virtual Node& Root() = 0;
};

}  // namespace quillon

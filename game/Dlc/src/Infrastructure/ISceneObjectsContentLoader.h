#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "engine/tasks/Task.h"
#include "game/Dlc/src/Infrastructure/IContentLoader.h"

namespace quillon {

class ISceneObjectsContentLoader : public virtual IContentLoader {
public:
    virtual Task<Template<Node>> LoadSceneObject(std::string key) = 0;
    /// The position is in the world. `UnloadAll` destroys the instance.
    virtual Task<> InstantiateSceneObject(std::string key, Handle<Node> parent, Vec2 position) = 0;
};

}  // namespace quillon

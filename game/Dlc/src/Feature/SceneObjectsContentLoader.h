/*
 * Declares the loader of scene objects, which adds two lists of what it holds to the shared
 * loading and progress code of its base.
 */
#pragma once

#include <vector>

#include "game/Dlc/src/Infrastructure/BaseContentLoader.h"
#include "game/Dlc/src/Infrastructure/ISceneObjectsContentLoader.h"

namespace quillon {

class SceneObjectsContentLoader final : public ISceneObjectsContentLoader, public BaseContentLoader {
public:
    explicit SceneObjectsContentLoader(std::shared_ptr<IDownloadableContent> content)
        : BaseContentLoader(std::move(content)) {}

    Task<Template<Node>> LoadSceneObject(std::string key) override;
    Task<> InstantiateSceneObject(std::string key, Handle<Node> parent, Vec2 position) override;
    void UnloadAll() override;

private:
    // Templates from LoadSceneObject, to be released to the content.
    std::vector<Template<Node>> loadedAssets_;
    // Instances from InstantiateSceneObject, to be destroyed.
    std::vector<Handle<Node>> instantiatedAssets_;
};

}  // namespace quillon

/*
 * Declares the spawner that serves the popup interface's typed templates through two private
 * overrides, plus a function that puts a canvas and its scaler on a node. Later spawns reuse the
 * root task and the layer map that the first one set going.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupsViewsSpawner.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/AssetLoaderBase.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ISceneObjectFactory.h"

namespace quillon {

class Canvas;

inline constexpr auto PopupsCanvasKey = "PopupsCanvas";
Handle<Canvas> BuildPopupsCanvas(Node& root);

/// Makes the layers' canvases at its first spawn.
class PopupsViewsSpawner final : public IPopupsViewsSpawner, public AssetLoaderBase {
public:
    PopupsViewsSpawner(std::shared_ptr<IAssetProvider> assetProvider,
                       std::shared_ptr<ISceneObjectFactory> objectFactory, std::shared_ptr<Resources> resources,
                       std::shared_ptr<Scene> scene);

private:
    Task<Handle<Component>> SpawnByKey(std::string key, PopupLayer layer, CancellationToken token) override;
    Task<Handle<Component>> Spawn(Template<Component> prefab, PopupLayer layer, CancellationToken token) override;
    Task<> RootSpawned();
    Task<> SpawnRoot();

    std::shared_ptr<ISceneObjectFactory> objectFactory_;
    std::shared_ptr<Resources> resources_;
    std::shared_ptr<Scene> scene_;
    // Empty until the first spawn. It is not cleared afterwards, so it also tells that making the
    // canvases has begun.
    std::optional<Task<>> rootSpawn_;
    // Holds one node for Normal and one for Top. Read it only after the root task has ended.
    std::map<PopupLayer, Handle<Node>> popupsRoot_;
};

}  // namespace quillon

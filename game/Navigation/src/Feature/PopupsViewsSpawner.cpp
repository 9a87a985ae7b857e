/*
 * Creates a popup's view from a template and parents it to the canvas node of the requested layer.
 * Both spawn paths wait for one shared root task, which the first spawn starts and which fills the
 * layer map before a view is placed. A spawn by key loads its template and then goes on as a spawn
 * from a template.
 */
#include "game/Navigation/src/Feature/PopupsViewsSpawner.h"

#include <fmt/format.h>

#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasScaler.h"

namespace quillon {

Handle<Canvas> BuildPopupsCanvas(Node& root) {
    root.Add<CanvasScaler>();
    return root.Add<Canvas>(Canvas::Options{.sortingOrder = 500});
}

PopupsViewsSpawner::PopupsViewsSpawner(std::shared_ptr<IAssetProvider> assetProvider,
                                       std::shared_ptr<ISceneObjectFactory> objectFactory,
                                       std::shared_ptr<Resources> resources, std::shared_ptr<Scene> scene)
    : AssetLoaderBase(std::move(assetProvider)),
      objectFactory_(std::move(objectFactory)),
      resources_(std::move(resources)),
      scene_(std::move(scene)) {}

Task<Handle<Component>> PopupsViewsSpawner::SpawnByKey(std::string key, PopupLayer layer, CancellationToken token) {
    co_await RootSpawned();
    const auto prefab = co_await LoadAssetAsync<Template<Component>>(key, token);
    // Tested before the template, so a load cut short by cancellation ends as cancelled and not as
    // a missing template.
    token.ThrowIfCancelled();
    if (!prefab) throw std::runtime_error(fmt::format("There is no popup template \"{}\"", key));
    co_return co_await Spawn(*prefab, layer, token);
}

Task<Handle<Component>> PopupsViewsSpawner::Spawn(Template<Component> prefab, PopupLayer layer,
                                                  CancellationToken token) {
    co_await RootSpawned();
    token.ThrowIfCancelled();
    const auto view = objectFactory_->CreateFromComponentOnPrefab(prefab, false);
    // Throws for a layer that has no canvas in the map.
    view->GetNode().SetParent(*popupsRoot_.at(layer), Keep::LocalPlacement);
    co_return view;
}

Task<> PopupsViewsSpawner::RootSpawned() {
    // Kept for later calls: spawns that overlap wait on the same task, and the canvases are not
    // made twice.
    if (!rootSpawn_) rootSpawn_ = SpawnRoot();
    return *rootSpawn_;
}

Task<> PopupsViewsSpawner::SpawnRoot() {
    for (const PopupLayer layer : {PopupLayer::Normal, PopupLayer::Top}) {
        const auto prefab = co_await resources_->LoadAsync<Template<Canvas>>(PopupsCanvasKey);
        const auto canvas = prefab.value().Instantiate(scene_->Root());
        Node& node = canvas->GetNode();
        // The map keeps this node for later spawns, so it has to outlive the scene in which it was
        // made.
        node.KeepAcrossScenes();
        node.SetName(fmt::format("[{}] Popups layer", ToString(layer)));
        // The layer's numeric value scales the template's own order: from 500, a layer of value 2
        // would get 1000.
        canvas->SetSortingOrder(canvas->SortingOrder() * static_cast<int>(layer));
        popupsRoot_.emplace(layer, node);
    }
}

}  // namespace quillon

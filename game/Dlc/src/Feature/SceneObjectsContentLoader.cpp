/*
 * Loads node templates and places instances of them in a scene, remembering both for UnloadAll.
 */
#include "game/Dlc/src/Feature/SceneObjectsContentLoader.h"

#include "engine/scene/Scene.h"

namespace quillon {

Task<Template<Node>> SceneObjectsContentLoader::LoadSceneObject(std::string key) {
    const auto loaded = co_await LoadAsset<Template<Node>>(key, false);
    // A failed download gives an empty template here and not an exception.
    co_return loadedAssets_.emplace_back(loaded.value_or(Template<Node>()));
}

// Loads straight from the content, so it raises no progress events and a failure reaches the
// caller.
Task<> SceneObjectsContentLoader::InstantiateSceneObject(std::string key, Handle<Node> parent, Vec2 position) {
    const auto recipe = std::any_cast<Template<Node>>(co_await content_->LoadAsync(typeid(Template<Node>), key));
    const auto instance = recipe.Instantiate(parent->GetScene().Root());
    instance->SetWorldPosition(position);
    instance->SetParent(*parent);
    instantiatedAssets_.push_back(instance);
    GetAssetInfo(key).Detach();
}

void SceneObjectsContentLoader::UnloadAll() {
    // The exchange empties the member before the loop starts, so a repeated call finds nothing to
    // release twice.
    for (const auto& recipe : std::exchange(loadedAssets_, {})) content_->Release(recipe);
    for (const auto& instance : std::exchange(instantiatedAssets_, {})) {
        if (!instance) continue;
        instance->SetActive(false);
        instance->Destroy();
    }
    // Sets listeners back to the start.
    InvokeAssetLoadingProgress(0);
}

}  // namespace quillon
